#!/bin/sh
# Builds everything and runs every test. With --sanitize, the same under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -eu
cd "$(dirname "$0")"

# What the build and the tests need; a fresh machine of this kind has them,
# but install what is missing.
need=""
command -v cmake >/dev/null 2>&1 || need="$need cmake"
command -v tmux >/dev/null 2>&1 || need="$need tmux"
command -v python3 >/dev/null 2>&1 || need="$need python3"
pkg-config --exists ncursesw 2>/dev/null || need="$need libncurses-dev pkg-config"
[ -f /usr/include/gtest/gtest.h ] || need="$need libgtest-dev"
if [ -n "$need" ]; then
  echo "test.sh: installing$need" >&2
  sudo=""; [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq && $sudo apt-get install -y -qq $need
fi

preset=dev
[ "${1:-}" = "--sanitize" ] && preset=sanitize
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset"
