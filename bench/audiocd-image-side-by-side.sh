#!/usr/bin/env bash
# Writes the Audio CD image (BIN/CUE/TOC) of about 80 minutes of 44.1 kHz MP3 (twenty 4-minute
# files, made by lame at the start of the run) with songloom-cli, decoding on every core, beside
# ffmpeg decoding the same files to one WAV, in one run, and prints the ratio the image is held to:
#   ours / ffmpeg   (goal <= 0.5)
# The ffmpeg side is skipped where ffmpeg is not installed. SONGLOOM_CLI names the program
# (build/src/cli/songloom-cli by default); SONGLOOM_BENCH_TRACKS the number of files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli="${SONGLOOM_CLI:-$root/build/src/cli/songloom-cli}"
tracks="${SONGLOOM_BENCH_TRACKS:-20}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
command -v lame >/dev/null || { echo "lame is needed to make the MP3 files" >&2; exit 1; }

# Four minutes of noise, 44.1 kHz 16-bit stereo, each file its own, encoded on every core.
mkdir -p "$work/mp3"
seq -w 1 "$tracks" | xargs -P "$(nproc)" -I{} sh -c \
  "head -c $((240 * 44100 * 4)) /dev/urandom | lame --quiet -r -s 44.1 --bitwidth 16 \
   --signed --little-endian -b 192 - '$work/mp3/{}.mp3' 2>/dev/null"
(cd "$work/mp3" && ls ./*.mp3) > "$work/mp3/Bench.m3u"
mkdir -p "$work/out"

now() { date +%s%N; }
ms() { echo $(( ($2 - $1) / 1000000 )); }

start=$(now)
"$cli" compile "$work/mp3/Bench.m3u" "$work/out" --target audio-cd --image --split >/dev/null
ours=$(ms "$start" "$(now)")
bin=$(ls "$work"/out/*.bin | head -n 1)
echo "audio CD image of $tracks files of 4 minutes: ${ours} ms ($(stat -c %s "$bin") bytes of BIN)"

if command -v ffmpeg >/dev/null; then
  args=()
  for f in "$work"/mp3/*.mp3; do args+=(-i "$f"); done
  start=$(now)
  ffmpeg -loglevel error -y "${args[@]}" \
    -filter_complex "concat=n=$tracks:v=0:a=1" "$work/all.wav"
  ffmpeg_ms=$(ms "$start" "$(now)")
  echo "ffmpeg decoding them to one WAV: ${ffmpeg_ms} ms"
  awk -v a="$ours" -v b="$ffmpeg_ms" 'BEGIN { printf "ours / ffmpeg: %.2f (goal <= 0.5)\n", a / b }'
else
  echo "ffmpeg: absent, no ratio"
fi
