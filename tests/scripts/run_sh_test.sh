#!/bin/sh
# ./run.sh: its help, a name it does not know, the arguments it passes on to
# the program and a port it cannot serve on. The checkout's ./run.sh answers
# what needs no build; a copy of it beside stand-ins for the build tools
# and the programs shows what it starts, and with what.
set -u
root="$(cd "$(dirname "$0")/../.." && pwd)"
fail=0
check() {  # what, expected status, actual status, output, wanted text
  if [ "$2" != "$3" ] || ! printf '%s' "$4" | grep -q -- "$5"; then
    echo "FAIL: $1: status $3 (wanted $2), output: $4"
    fail=1
  fi
}

for help in --help -h; do
  out="$("$root/run.sh" $help 2>/dev/null)"; status=$?
  check "$help" 0 "$status" "$out" "VARDEKA VARDEKB VARDEKC VARDEKD VARDEKE VARDEKF VARDEKG"
  check "$help: an example" 0 "$status" "$out" "./run.sh VARDEKB --page 12"
  wide="$(printf '%s\n' "$out" | awk 'length($0) > 80')"
  check "$help: 80 columns" 0 "$status" "${wide:-narrow}" "^narrow$"
done
err="$("$root/run.sh" --help more 2>&1 >/dev/null)"; status=$?
check "--help more" 2 "$status" "$err" "Usage: ./run.sh"
for wrong in vardeka VARDEKH --bogus; do
  err="$("$root/run.sh" $wrong 2>&1 >/dev/null)"; status=$?
  check "$wrong" 2 "$status" "$err" "MENU VARDEKA VARDEKB"
  lines="$(printf '%s\n' "$err" | wc -l)"
  check "$wrong: one line" 2 "$status" "$lines" "^1$"
done

# The copy: content files for the names, tools that build nothing, and
# programs that say how they were started.
tree="$(mktemp -d)"
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/content" "$tree/tools" "$tree/stubs" "$tree/build/dev/bin"
cp "$root/run.sh" "$tree/"
touch "$tree/content/vardeka.content" "$tree/content/vardekb.content"
printf '#!/bin/sh\n' >"$tree/tools/install-needs"
printf '#!/bin/sh\necho "cmake $*" >>"%s/built"\necho "building"\n' "$tree" >"$tree/stubs/cmake"
for program in MENU VARDEKA VARDEKB; do
  printf '#!/bin/sh\necho "%s started, MENU from $(command -v MENU)"\nfor a in "$@"; do echo "[$a]"; done\n' \
    "$program" >"$tree/build/dev/bin/$program"
done
chmod +x "$tree/tools/install-needs" "$tree/stubs/cmake" "$tree"/build/dev/bin/*
runs() { PATH="$tree/stubs:$PATH" "$tree/run.sh" "$@"; }

out="$(runs VARDEKB --page 12 2>/dev/null)"; status=$?
check "VARDEKB --page 12" 0 "$status" "$out" "^VARDEKB started, MENU from $tree/build/dev/bin/MENU"
check "VARDEKB --page 12: its arguments" 0 "$status" "$(printf '%s' "$out" | tail -n +2 | tr '\n' ' ')" "^\[--page\] \[12\]$"
out="$(runs MENU --find "third party" 2>/dev/null)"; status=$?
check "MENU --find \"third party\": one argument" 0 "$status" "$(printf '%s' "$out" | tail -n +2 | tr '\n' ' ')" \
  "^\[--find\] \[third party\]$"
out="$(runs 2>/dev/null)"; status=$?
check "no program: MENU" 0 "$status" "$out" "^MENU started"
check "no program: no arguments" 0 "$status" "$(printf '%s\n' "$out" | wc -l)" "^1$"
case "$out" in *building*) leak=yes ;; *) leak=no ;; esac
check "the build says what it does on standard error" 0 "$status" "$leak" "^no$"

# A port in use: one line, and nothing built.
rm -f "$tree/built"
port="$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')"
python3 -c 'import socket, sys, time
s = socket.socket(); s.bind(("127.0.0.1", int(sys.argv[1]))); s.listen(); time.sleep(30)' "$port" &
holder=$!
sleep 0.3
err="$(runs --web "$port" 2>&1 >/dev/null)"; status=$?
kill "$holder"
check "--web on a port in use" 1 "$status" "$err" "^./run.sh: cannot serve on 127.0.0.1 port $port: .*; give another port: ./run.sh --web $((port + 1))$"
lines="$(printf '%s\n' "$err" | wc -l)"
check "--web on a port in use: one line" 1 "$status" "$lines" "^1$"
if [ -e "$tree/built" ]; then built=yes; else built=no; fi
check "--web on a port in use: nothing built" 1 "$status" "$built" "^no$"
exit $fail
