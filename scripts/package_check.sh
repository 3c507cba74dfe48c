#!/usr/bin/env bash
# Builds the Debian package and tries it the way a family's computer would get it: installs it
# with apt into a clean Debian 12 system (a debootstrap chroot), starts the installed program from
# its installed path on a virtual screen and photographs its start window, then removes it and
# checks that nothing of it is left behind.
#   scripts/package_check.sh [build-dir]     (default build/; needs root)
# Writes docs/screenshots/package_start.png. The clean base system is made once and kept in
# $KELO_CHROOT_CACHE (default /var/tmp/kelo-package-check); every run starts from a fresh copy.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD
build=${1:-build}
cache=${KELO_CHROOT_CACHE:-/var/tmp/kelo-package-check}
out=docs/screenshots
package_name=kelorazeruvovidozuzod
program=/usr/bin/KelorazerUVOvidozuzod

[ "$(id -u)" -eq 0 ] || { echo "run as root: the check builds a chroot" >&2; exit 1; }
for tool in debootstrap dpkg-shlibdeps; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: apt-get install debootstrap dpkg-dev" >&2; exit 1; }
done
source scripts/virtual_screen.sh
require_screen_tools

step() { printf '\n== %s\n' "$*"; }

# ---- the package ----
step "building the package in $build"
scripts/install-deps.sh
# Only the program goes into the package: the tests and benchmarks need not be built for it.
if [ -f "$build/CMakeCache.txt" ]; then cmake -S . -B "$build" >/dev/null; else cmake -S . -B "$build" -G Ninja >/dev/null; fi
cmake --build "$build" --target KelorazerUVOvidozuzod
rm -f "$build"/${package_name}_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/${package_name}_*.deb)
echo "package: $deb ($(du -k "$deb" | cut -f1) KiB)"
dpkg-deb --field "$deb" Package Version Installed-Size Depends

# ---- a clean Debian 12 ----
base=$cache/base-root
if [ ! -e "$base/.kelo-base-complete" ]; then
  step "making the clean base system (once) in $base"
  rm -rf "$base"
  mkdir -p "$cache"
  debootstrap --variant=minbase bookworm "$base" http://deb.debian.org/debian >"$cache/debootstrap.log"
  touch "$base/.kelo-base-complete"
fi
root=$(mktemp -d "$cache/run.XXXXXX")
mounted=()
cleanup() {
  stop_virtual_screen
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" 2>/dev/null || true; done
  # Never delete through a mount that is still there (/dev is bound in).
  if grep -q " $root/" /proc/mounts; then
    echo "mounts remain under $root; not deleting it" >&2
  else
    rm -rf --one-file-system "$root"
  fi
}
trap cleanup EXIT
step "fresh copy of the base system in $root"
cp -a "$base/." "$root/"
rm -f "$root/.kelo-base-complete"
# The machine's own package sources, so the chroot reaches the same mirror.
rm -f "$root/etc/apt/sources.list"
cp /etc/apt/sources.list.d/*.sources "$root/etc/apt/sources.list.d/"
cp /etc/resolv.conf "$root/etc/resolv.conf"
bind() {
  mkdir -p "$root$1"
  mount --bind "$1" "$root$1"
  mounted+=("$root$1")
}
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
bind /dev
bind /dev/pts
mkdir -p /tmp/.X11-unix && bind /tmp/.X11-unix
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
in_root apt-get update -qq

# Everything on disk but what changes by itself (logs, apt's caches and lists, dpkg's records) and
# the user's home: what a program run leaves there is the user's, and no package removal touches
# it (it is listed below all the same).
snapshot() {
  (cd "$root" && find . -xdev \( -path ./proc -o -path ./dev -o -path ./sys -o -path ./tmp -o -path ./run -o -path ./root \
      -o -path ./var/log -o -path ./var/cache -o -path ./var/lib/apt -o -path ./var/lib/dpkg \) -prune \
      -o -print | sort)
}
snapshot >"$root/../before.$$"
in_root dpkg --get-selections >"$root/../selections-before.$$"

# ---- install ----
step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
install_log=$(in_root apt-get install -y --no-install-recommends "/tmp/$(basename "$deb")" 2>&1)
echo "$install_log" | grep -E "newly installed|Need to get|additional disk space" || true
installed_kib=$(in_root dpkg-query -W -f='${Installed-Size}' $package_name)
echo "installed size of the package itself: $installed_kib KiB"
in_root dpkg -L $package_name | grep -E "^/usr/(bin|share/(applications|metainfo|icons/hicolor/(48x48|256x256)))/." 
test -x "$root$program"

# ---- run the installed program ----
step "starting $program on a virtual screen"
start_virtual_screen
trap cleanup EXIT  # start_virtual_screen set its own
touch "$root/tmp/launch-stamp"
started=$(date +%s%N)
chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME=/root LANG=C.UTF-8 \
  "$program" >"$cache/program-output.$$" 2>&1 &
program_pid=$!
shown=
for _ in $(seq 1000); do
  if xdotool search --onlyvisible --name KelorazerUVOvidozuzod >/dev/null 2>&1; then
    shown=$(date +%s%N)
    break
  fi
  sleep 0.02
done
[ -n "$shown" ] || { echo "the start window did not appear" >&2; cat "$cache/program-output.$$"; exit 1; }
echo "launch to start window on the screen: $(( (shown - started) / 1000000 )) ms"
sleep 2  # pictures decoded, banner moving
mkdir -p "$out"
shoot package_start.png
echo "photographed: $out/package_start.png"
kill -0 "$program_pid" || { echo "the program ended by itself" >&2; exit 1; }
kill "$program_pid"
wait_for_program_end
echo "what the program printed:"
grep -v "XDG_RUNTIME_DIR" "$cache/program-output.$$" | sed 's/^/  | /' || true
rm -f "$cache/program-output.$$"
echo "what the run left in the user's home:"
(cd "$root/root" && find . -mindepth 1 -newer "$root/tmp/launch-stamp" | sed 's/^/  | /')
stop_virtual_screen

# ---- remove ----
step "apt-get purge $package_name, then autoremove what it brought"
in_root apt-get purge -y -qq $package_name >/dev/null
in_root apt-get autoremove --purge -y -qq >/dev/null
snapshot >"$root/../after.$$"
in_root dpkg --get-selections >"$root/../selections-after.$$"
left=$(diff "$root/../before.$$" "$root/../after.$$" || true)
packages_left=$(diff "$root/../selections-before.$$" "$root/../selections-after.$$" || true)
own=$(cd "$root" && find . -xdev -iname "*kelorazer*" -not -path "./tmp/*" -not -path "./var/cache/*" -print)
rm -f "$root"/../{before,after,selections-before,selections-after}.$$
if [ -n "$left$packages_left$own" ]; then
  echo "left behind after removal:" >&2
  printf '%s\n' "$left" "$packages_left" "$own" >&2
  exit 1
fi
echo "nothing left behind: the file system and the package list are as before the install"
step "package check passed"
