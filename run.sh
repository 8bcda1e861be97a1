#!/bin/sh
# Builds the suite and starts it: ./run.sh [PROGRAM]
# With no program, MENU, the master program, with the build's programs first
# on PATH so that its letters start these viewers; else that one program.
# ./run.sh --web [PORT] builds the web page instead and serves its folder on
# 127.0.0.1 (port 8000 unless given).
set -eu
cd "$(dirname "$0")"
# MENU and one viewer per content file.
programs="MENU $(for f in content/*.content; do basename "$f" .content | tr a-z A-Z; done | tr '\n' ' ' | sed 's/ $//')"
usage() {
  echo "usage: ./run.sh [PROGRAM]   PROGRAM is one of: $programs (MENU when none is given)"
  echo "       ./run.sh --web [PORT]   serves the suite's web page on 127.0.0.1 (port 8000 when none is given)"
}
program="${1:-MENU}"
case "$program" in
  -h|--help) usage; exit 0 ;;
  --web)
    port="${2:-8000}"
    if [ $# -gt 2 ] || ! [ "$port" -ge 1 ] 2>/dev/null || ! [ "$port" -le 65535 ]; then
      usage >&2
      exit 2
    fi
    tools/install-needs --web
    cmake --preset web >/dev/null
    cmake --build --preset web
    echo "The suite is at http://127.0.0.1:$port/ (or open build/web/site/index.html from disk); Ctrl-C stops serving."
    exec python3 -m http.server --bind 127.0.0.1 --directory build/web/site "$port"
    ;;
esac
if [ $# -gt 1 ] || ! echo " $programs " | grep -q " $program "; then
  echo "./run.sh: no program \"$program\"" >&2
  usage >&2
  exit 2
fi
tools/install-needs
cmake --preset dev >/dev/null
cmake --build --preset dev --target $programs
PATH="$PWD/build/dev/bin:$PATH" exec "build/dev/bin/$program"
