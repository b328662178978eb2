#!/usr/bin/env bash
# Measures the loudness of ten 3-minute stereo MP3 files (made by lame at the start of the run)
# beside decoding them alone and beside loudgain -O on the same files, in one run, and prints
# the two ratios the measure is held to:
#   ours on every core / loudgain -O                        (goal <= 0.25)
#   ours on every core / (decoding on one core / cores)     (goal <= 1.5)
# both also by processor time, which a loaded machine does not skew (it shows what the work costs;
# the wall times show what the cores the machine could spare gave).
# Extra arguments go to the benchmark program (e.g. --benchmark_repetitions=3).
set -euo pipefail
filter='TenFilesOn|LoudgainTenFiles|MeasureTurns'
source "$(dirname "$0")/run-filtered.sh"
# The JSON report holds one "key": value per line; each run starts with its name.
awk '
  {
    line = $0
    gsub(/[",]/, "", line)
    split(line, kv, ": ")
    key = kv[1]; sub(/^ +/, "", key); value = kv[2]
  }
  key == "name" { name = value; next }
  name ~ /^BM_DecodeTenFilesOnOneCore/ && key == "real_time" { decode = value }
  name ~ /^BM_DecodeTenFilesOnOneCore/ && key == "cpu_time" { decodeCpu = value }
  name ~ /^BM_MeasureTenFilesOnOneCore/ && key == "real_time" { one = value }
  name ~ /^BM_MeasureTenFilesOnOneCore/ && key == "cpu_time" { oneCpu = value }
  name ~ /^BM_MeasureTenFilesOnEveryCore/ && key == "real_time" { every = value }
  name ~ /^BM_MeasureTenFilesOnEveryCore/ && key == "cores" { cores = value + 0 }
  name ~ /^BM_MeasureTenFilesOnEveryCore/ && key == "cpu_ms_all_threads" { everyCpu = value }
  name ~ /^BM_LoudgainTenFiles/ && key == "real_time" { loudgain = value }
  name ~ /^BM_LoudgainTenFiles/ && key == "cpu_ms_loudgain" { loudgainCpu = value }
  name ~ /^BM_MeasureTurns/ && key == "longest_turn_ms" { turn = value }
  END {
    printf "\n%-36s %10s %10s\n", "ten files of 3 minutes", "wall ms", "cpu ms"
    printf "%-36s %10.0f %10.0f\n", "our measure, every core (" cores ")", every, everyCpu
    printf "%-36s %10.0f %10.0f\n", "our measure, one core", one, oneCpu
    printf "%-36s %10.0f %10.0f\n", "decoding alone, one core", decode, decodeCpu
    if (loudgain) printf "%-36s %10.0f %10.0f\n", "loudgain -O", loudgain, loudgainCpu
    else printf "%-36s %10s\n", "loudgain -O", "absent"
    if (loudgain) {
      printf "ours / loudgain -O: %.3f by wall time, %.3f by processor time (goal <= 0.25)\n",
             every / loudgain, everyCpu / loudgainCpu
    }
    if (decode && cores) {
      printf "ours / (decoding / cores): %.2f by wall time, %.2f by processor time (goal <= 1.5)\n",
             every / (decode / cores), everyCpu / decodeCpu
    }
    printf "longest event-loop turn while measuring: %.2f ms (goal <= 50)\n", turn
  }' "$json"
