#!/usr/bin/env bash
# Opens each of the five popup menus of Songloom under a virtual X server, over a small sample
# playlist, and saves a picture of each:  scripts/menu-screenshots.sh OUTDIR [WIDTHxHEIGHT]
# (menu-playlist.png, menu-browser.png with its "Sort by", menu-columns.png, menu-player.png with
# its "MP3 Playlist ", menu-help.png).
set -euo pipefail
out="$(realpath -m "${1:?usage: scripts/menu-screenshots.sh OUTDIR [WIDTHxHEIGHT]}")"
size="${2:-1366x768}"
cd "$(dirname "$0")/.."
root=$(pwd)
build="${SONGLOOM_BUILD_DIR:-$root/build}"

for p in xvfb xauth; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    { [ "$(id -u)" -eq 0 ] && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$p" >/dev/null; }
done
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target songloom_menu_screenshots songloom_sample_library >/dev/null

sample=$(mktemp -d /tmp/songloom-sample-XXXXXX)
trap 'rm -rf "$sample"' EXIT
playlist=$("$build/bench/songloom_sample_library" "$sample/Music" 14)
mkdir -p "$out"
# HOME in the sample: nothing of the real user's is read or written.
HOME="$sample" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" \
  "$build/bench/songloom_menu_screenshots" "$playlist" "$sample/Music/The Lanterns/Night Ferry" "$out"
