#!/bin/sh
# Builds the Debian package of the viewers, installs it (with dpkg where this
# runs as root, else unpacked into a scratch root), checks that the tree holds
# the seven programs and the manual page, and starts a viewer from it in a
# terminal. Also checks `cmake --install` into a prefix of our own.
set -eu
cd "$(dirname "$0")/../.."
build=build/dev
# Every viewer whose content is in the tree.
programs=$(for f in content/*.content; do basename "$f" .content | tr a-z A-Z; done)
scratch=$(mktemp -d)
trap 'tmux -L vardek-package kill-server 2>/dev/null || true; rm -rf "$scratch"' EXIT

fail() { echo "check_package: $*" >&2; exit 1; }

# An install into a prefix of the user's choice.
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
for p in $programs; do
  [ -x "$scratch/prefix/bin/$p" ] || fail "cmake --install left out bin/$p"
  [ -f "$scratch/prefix/share/man/man1/$p.1" ] || fail "cmake --install left out the manual page of $p"
done
[ -f "$scratch/prefix/share/man/man1/vardek.1" ] || fail "cmake --install left out share/man/man1/vardek.1"

# The package.
(cd "$build" && cpack -G DEB -B "$scratch/deb" >/dev/null)
deb=$(ls "$scratch"/deb/vardek_*.deb)
dpkg-deb -f "$deb" Depends | grep -q ncurses || fail "the package does not depend on the ncurses library"
if [ "$(id -u)" -eq 0 ] && command -v dpkg >/dev/null; then
  dpkg -i "$deb" >/dev/null
  root=""
  installed=yes
else
  dpkg-deb -x "$deb" "$scratch/root"
  root="$scratch/root"
  installed=no
fi
for p in $programs; do
  [ -x "$root/usr/bin/$p" ] || fail "the package has no /usr/bin/$p"
done
[ -f "$root/usr/share/man/man1/vardek.1" ] || [ -f "$root/usr/share/man/man1/vardek.1.gz" ] ||
  fail "the package has no manual page"
man -l "$root/usr/share/man/man1/vardek.1"* 2>/dev/null | grep -q "VARDEKA" || fail "the manual page does not show"

# A viewer from the package starts on a terminal and hands over to MENU.
mkdir "$scratch/path"
printf '#!/bin/sh\necho MENU-STARTED\nsleep 5\n' > "$scratch/path/MENU"
chmod +x "$scratch/path/MENU"
tmux -L vardek-package -f /dev/null new-session -d -x 80 -y 25 \
  "env PATH=$scratch/path:/usr/bin:/bin TERM=xterm-256color $root/usr/bin/VARDEKB"
sleep 1
tmux -L vardek-package capture-pane -p | grep -q "STATION OPERATION STANDARDS" || fail "VARDEKB from the package shows no menu"
tmux -L vardek-package send-keys q
sleep 1
tmux -L vardek-package capture-pane -p | grep -q "MENU-STARTED" || fail "VARDEKB from the package did not start MENU"
if [ "$installed" = yes ]; then dpkg -r vardek >/dev/null; fi
echo "check_package: package $(basename "$deb") installs, holds" $programs "and the manual page, and starts"
