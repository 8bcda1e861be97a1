#include "console/script_backend.hpp"

#include <utility>

namespace vardek {

ScriptBackend::ScriptBackend(std::vector<Key> keys, bool keepScreens)
    : keys_(std::move(keys)), keepScreens_(keepScreens) {
  if (keepScreens_) screens_.reserve(keys_.size());
}

void ScriptBackend::startUp(int /*mode*/) { ++startUps_; }

void ScriptBackend::selectScreen(int /*mode*/, int /*active*/, int /*visual*/) { ++selections_; }

void ScriptBackend::present(const Screen& screen) { shown_ = screen; }

Key ScriptBackend::takeKey() {
  if (next_ == keys_.size()) return {};
  if (keepScreens_) screens_.push_back(shown_);
  return keys_[next_++];
}

void ScriptBackend::awaitInput() {
  if (next_ == keys_.size()) throw ScriptEnded{};
}

void ScriptBackend::beep() { ++beeps_; }

void ScriptBackend::handOver(std::string_view program) { throw HandedOver{program}; }

}  // namespace vardek
