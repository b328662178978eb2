#!/usr/bin/env bash
# A folder compilation of 200 files of 2 MB beside cp of the same files to the same disk, in one
# run, without and with verify, and prints the ratios the copy is held to:
#   compilation / cp            (goal <= 1.0)
#   compilation with verify / cp (goal <= 2.0)
# by the medians and by the fastest runs, and the file system the copies went to.
# Extra arguments go to the benchmark program (e.g. --benchmark_repetitions=3).
set -euo pipefail
filter='CopyLoopVsCp'
source "$(dirname "$0")/run-filtered.sh"
echo "copies went to: $(df -T "${TMPDIR:-/tmp}" | awk 'NR == 2 { print $2 " (" $7 ")" }')"
# The JSON report holds one "key": value per line; each run starts with its name.
awk '
  {
    line = $0
    gsub(/[",]/, "", line)
    split(line, kv, ": ")
    key = kv[1]; sub(/^ +/, "", key); value = kv[2]
  }
  key == "name" { name = value; verify = name ~ /verify:1/; next }
  key == "cp_median_ms" { cp[verify] = value }
  key == "cp_sync_median_ms" { cpSync[verify] = value }
  key == "loop_median_ms" { loop[verify] = value }
  key == "median_ratio" { median[verify] = value }
  key == "best_ratio" { best[verify] = value }
  END {
    printf "\n%-32s %10s %10s %10s\n", "200 files of 2 MB", "ours ms", "cp ms", "cp+sync ms"
    printf "%-32s %10.0f %10.0f %10.0f\n", "compilation", loop[0], cp[0], cpSync[0]
    printf "%-32s %10.0f %10.0f %10.0f\n", "compilation with verify", loop[1], cp[1], cpSync[1]
    printf "compilation / cp: %.2f by medians, %.2f by the fastest runs (goal <= 1.0)\n",
           median[0], best[0]
    printf "with verify / cp: %.2f by medians, %.2f by the fastest runs (goal <= 2.0)\n",
           median[1], best[1]
  }' "$json"
