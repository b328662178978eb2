#!/usr/bin/env bash
# Starts Songloom under a virtual X server with a small sample playlist and saves a screenshot:
#   scripts/screenshot.sh OUT.png [WIDTHxHEIGHT]
# or opens each of its five popup menus in turn and saves a picture of each in OUTDIR
# (menu-playlist.png, menu-browser.png with its "Sort by", menu-columns.png, menu-player.png with
# its "MP3 Playlist ", menu-help.png):
#   scripts/screenshot.sh --menus OUTDIR [WIDTHxHEIGHT]
# or makes the README's pictures in OUTDIR (docs/): the window copying a compilation, the library
# searched, the compilation options, the tag editor, and a finished compilation's folder with
# its track list:
#   scripts/screenshot.sh --tour OUTDIR [WIDTHxHEIGHT]
set -euo pipefail
mode=window
case "${1:-}" in --menus) mode=menus; shift ;; --tour) mode=tour; shift ;; esac
out="$(realpath -m "${1:?usage: scripts/screenshot.sh [--menus | --tour] OUT [WIDTHxHEIGHT]}")"
size="${2:-1366x768}"
cd "$(dirname "$0")/.."
root=$(pwd)
build="${SONGLOOM_BUILD_DIR:-$root/build}"

tools=(xvfb xauth imagemagick)
[ "$mode" = tour ] && tools+=(chromium)
for p in "${tools[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" ||
    { [ "$(id -u)" -eq 0 ] && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$p" >/dev/null; }
done
cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target songloom songloom-cli songloom_sample_library \
  songloom_menu_screenshots songloom_tour_screenshots >/dev/null

sample=$(mktemp -d /tmp/songloom-sample-XXXXXX)
trap 'rm -rf "$sample"' EXIT
sizes=()
[ "$mode" = tour ] && sizes=(--real-sizes)
playlist=$("$build/bench/songloom_sample_library" "$sample/Music" 14 "${sizes[@]}")

if [ "$mode" = tour ]; then
  mkdir -p "$out"
  # Each album gets a cover and track numbers, written by songloom-cli itself.
  colours=("#1d3557-#e9c46a" "#5a189a-#f15bb5" "#0b525b-#99e2b4")
  n=0
  for album in "$sample"/Music/*/*/; do
    title=$(basename "$album")
    convert -size 400x400 "gradient:${colours[n % 3]}" -gravity center -fill white \
      -pointsize 40 -annotate 0 "$title" "$sample/cover.jpg"
    files=("$album"*.mp3)
    for i in "${!files[@]}"; do
      "$build/src/cli/songloom-cli" tag "${files[i]}" --track "$((i + 1))/${#files[@]}" \
        --cover "$sample/cover.jpg" >/dev/null
    done
    n=$((n + 1))
  done
  HOME="$sample" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" \
    "$build/bench/songloom_tour_screenshots" "$sample/Music" "$playlist" \
    "$sample/Music/The Lanterns/Night Ferry" "$out"
  # A finished compilation: its folder, and its track list as a browser shows it.
  mkdir -p "$sample/out"
  folder=$("$build/src/cli/songloom-cli" compile "$playlist" "$sample/out" --target data-cd --track-names \
    2>/dev/null | head -n 1)
  # The folder's files beside its track list, as a file manager and a browser show them.
  page="$sample/compilation.html"
  {
    echo "<html><body style='margin:0;display:flex;font:14px sans-serif;background:#f4f4f4'>"
    echo "<div style='width:330px;padding:12px'><b>$(basename "$folder")/</b><ul"
    echo " style='list-style:none;padding-left:8px;line-height:1.6'>"
    (cd "$folder" && ls -1) | sed 's|.*|<li>&</li>|'
    echo "</ul></div><iframe src='file://$folder/tracklist.html'"
    echo " style='flex:1;height:700px;border:0;border-left:1px solid #ccc;background:#fff'>"
    echo "</iframe></body></html>"
  } >"$page"
  chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1200,700 \
    --allow-file-access-from-files --screenshot="$out/compilation-folder.png" "file://$page" \
    >/dev/null 2>&1
  echo "$out/compilation-folder.png"
  exit
fi

if [ "$mode" = menus ]; then
  # HOME in the sample: nothing of the real user's is read or written.
  mkdir -p "$out"
  HOME="$sample" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 ${size}x24" \
    "$build/bench/songloom_menu_screenshots" "$playlist" "$sample/Music/The Lanterns/Night Ferry" \
    "$out"
  exit
fi

# The program restores the playlist kept beside its executable; lend it the sample.
exe="$build/src/app/songloom"
autosave="${exe}.m3u"
[ -f "$autosave" ] && cp "$autosave" "$sample/autosave.bak"
cp "$playlist" "$autosave"
xvfb-run -a -s "-screen 0 ${size}x24" bash -c "
  HOME='$sample' '$exe' & pid=\$!
  sleep 3
  import -window root '$out'
  kill \$pid"
if [ -f "$sample/autosave.bak" ]; then cp "$sample/autosave.bak" "$autosave"; else rm -f "$autosave"; fi
echo "$out"
