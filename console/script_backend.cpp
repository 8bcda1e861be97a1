#include "console/script_backend.hpp"

#include <utility>

namespace vardek {

ScriptBackend::ScriptBackend(std::vector<Key> keys, bool keepScreens)
    : keys_(std::move(keys)), keepScreens_(keepScreens) {
  if (keepScreens_) {
    screens_.reserve(keys_.size());
    offeredAtKeys_.reserve(keys_.size());
  }
}

void ScriptBackend::present(const Screen& screen) { shown_ = screen; }

void ScriptBackend::offerKeys(const ScreenKeys& keys) { offered_ = keys; }

Key ScriptBackend::takeKey() {
  if (next_ == keys_.size()) return {};
  if (keepScreens_) {
    screens_.push_back(shown_);
    offeredAtKeys_.push_back(offered_);
  }
  return keys_[next_++];
}

bool ScriptBackend::awaitInput() { return next_ < keys_.size(); }

void ScriptBackend::beep() { ++beeps_; }

}  // namespace vardek
