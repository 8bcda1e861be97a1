#!/bin/sh
# Builds the suite and starts it: ./run.sh [PROGRAM [ARGUMENT...]]
# With no program, MENU, the master program. The build's programs come first
# on PATH, so that MENU's letters start these viewers and the viewers hand
# over to this MENU; the arguments go to the program.
# ./run.sh --web [PORT] builds the web page instead and serves its folder on
# 127.0.0.1 (port 8000 unless given).
set -eu
cd "$(dirname "$0")"
# MENU and one viewer per content file.
programs="MENU $(for f in content/*.content; do basename "$f" .content | tr a-z A-Z; done | tr '\n' ' ' | sed 's/ $//')"
usage() {
  cat <<EOF
Usage: ./run.sh [PROGRAM [ARGUMENT...]]
       ./run.sh --web [PORT]

Builds the suite in build/dev and starts PROGRAM with the ARGUMENTs, the
build's programs first on PATH, so that MENU and the viewers start each other.
PROGRAM is one of: $programs
(MENU when none is given). --web builds the web page instead and serves it on
http://127.0.0.1:PORT/ (8000 when none is given).

Examples:
  ./run.sh VARDEKB --page 12
  ./run.sh MENU --find "third party"
  ./run.sh --web 8001
EOF
}
# Says so in one line, with the way out, when the port cannot be served on.
port_free() {
  python3 - "$1" <<'EOF'
import socket, sys
port = int(sys.argv[1])
with socket.socket() as s:
    try:
        s.bind(("127.0.0.1", port))
    except OSError as e:
        sys.exit(f"./run.sh: cannot serve on 127.0.0.1 port {port}: {e.strerror.lower()}; "
                 f"give another port: ./run.sh --web {port % 65535 + 1}")
EOF
}
program="${1:-MENU}"
case "$program" in
  -h|--help)
    if [ $# -gt 1 ]; then
      usage >&2
      exit 2
    fi
    usage
    exit 0
    ;;
  --web)
    port="${2:-8000}"
    if [ $# -gt 2 ] || ! [ "$port" -ge 1 ] 2>/dev/null || ! [ "$port" -le 65535 ]; then
      usage >&2
      exit 2
    fi
    port_free "$port"
    tools/install-needs --web
    cmake --preset web >/dev/null
    cmake --build --preset web
    echo "The suite is at http://127.0.0.1:$port/ (or open build/web/site/index.html from disk); Ctrl-C stops serving."
    exec python3 - "$port" <<'EOF'
import functools, http.server, sys
port = int(sys.argv[1])
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory="build/web/site")
try:
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
except OSError as e:
    sys.exit(f"./run.sh: cannot serve on 127.0.0.1 port {port}: {e.strerror.lower()}; "
             f"give another port: ./run.sh --web {port % 65535 + 1}")
with server:
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
EOF
    ;;
esac
if ! echo " $programs " | grep -q " $program "; then
  echo "./run.sh: no program \"$program\" (PROGRAM is one of: $programs)" >&2
  exit 2
fi
[ $# -eq 0 ] || shift
tools/install-needs
cmake --preset dev >/dev/null
# The build says what it does on standard error: standard output is the
# program's, for a pipe.
cmake --build --preset dev --target $programs >&2
PATH="$PWD/build/dev/bin:$PATH" exec "build/dev/bin/$program" "$@"
