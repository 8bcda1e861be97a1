#include "programs/start_program.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace vardek {

namespace {

StartFailure failureOf(int error) {
  if (error == ENOENT || error == ENOTDIR) return {127, "not found on PATH"};
  std::string reason = std::strerror(error);
  if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return {126, reason};
}

// The error exec would give for the file at `path`, or 0.
int startError(const std::string& path) {
  struct stat found {};
  if (::stat(path.c_str(), &found) != 0) return errno;
  if (S_ISDIR(found.st_mode)) return EACCES;
  return ::access(path.c_str(), X_OK) == 0 ? 0 : errno;
}

}  // namespace

StartFailure startProgram(std::string_view program, std::span<const std::string> arguments) {
  std::string name(program);
  std::vector<std::string> words(arguments.begin(), arguments.end());
  std::vector<char*> argv{name.data()};
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  ::execvp(name.c_str(), argv.data());
  return failureOf(errno);
}

std::optional<StartFailure> cannotStart(std::string_view program) {
  const std::string name(program);
  if (name.empty()) return failureOf(ENOENT);
  if (name.find('/') != std::string::npos) {
    const int error = startError(name);
    return error == 0 ? std::nullopt : std::optional(failureOf(error));
  }
  const char* path = std::getenv("PATH");
  const std::string_view dirs = path != nullptr ? path : "/bin:/usr/bin";  // as exec looks it up
  int found = ENOENT;
  std::string candidate;
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string_view dir = dirs.substr(start, end - start);
    candidate.assign(dir.empty() ? std::string_view(".") : dir);
    candidate.push_back('/');
    candidate.append(name);
    const int error = startError(candidate);
    if (error == 0) return std::nullopt;
    if (error != ENOENT && error != ENOTDIR) found = error;
    if (end == dirs.size()) break;
    start = end + 1;
  }
  return failureOf(found);
}

}  // namespace vardek
