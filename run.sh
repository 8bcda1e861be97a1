#!/bin/sh
# Builds the viewers and starts one: ./run.sh [VARDEKA ... VARDEKG]
set -eu
cd "$(dirname "$0")"
program="${1:-VARDEKA}"
tools/install-needs
cmake --preset dev >/dev/null
cmake --build --preset dev --target "$program"
exec "build/dev/bin/$program"
