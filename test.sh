#!/bin/sh
# Builds everything and runs every test. With --sanitize, the same under
# AddressSanitizer and UndefinedBehaviorSanitizer; with --clang, the same
# built by clang++; with --web, the web page, tested in headless Chromium.
# With --fuzz SECONDS, runs each fuzz target that long instead (fuzz/run).
set -eu
cd "$(dirname "$0")"

case "${1:-}" in
  -h|--help)
    cat <<'EOF'
Usage: ./test.sh [--sanitize | --clang | --web | --fuzz SECONDS]

Installs what the build and the tests need where the machine lacks it, builds
everything and runs every test (ctest). With --sanitize, the same under
AddressSanitizer and UndefinedBehaviorSanitizer; with --clang, built by
clang++; with --web, the web page, tested in headless Chromium; with --fuzz
SECONDS, each fuzz target that long instead.
EOF
    exit 0
    ;;
esac

preset=dev
case "${1:-}" in
  "") ;;
  --fuzz) exec fuzz/run "${2:?usage: ./test.sh --fuzz SECONDS}" ;;
  --sanitize) preset=sanitize ;;
  --web) preset=web ;;
  --clang)
    preset=clang
    if ! command -v clang++ >/dev/null 2>&1; then
      echo "./test.sh: --clang needs clang++ (the Debian package clang)" >&2
      exit 1
    fi
    ;;
  *)
    echo "usage: ./test.sh [--sanitize | --clang | --web | --fuzz SECONDS]" >&2
    exit 2
    ;;
esac

if [ "$preset" = web ]; then tools/install-needs --web; else tools/install-needs; fi

cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
# The tests run side by side: twice as many at once as the machine has cores,
# and never fewer than eight, for most of the end-to-end tests wait on a
# terminal rather than compute.
jobs=$(($(nproc) * 2))
[ "$jobs" -ge 8 ] || jobs=8
ctest --preset "$preset" --parallel "$jobs"
