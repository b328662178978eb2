# Sourced by the side-by-side scripts: runs the benchmarks whose names match $filter (the
# program named by SONGLOOM_BENCH_BIN, else a release build by scripts/songloom.sh bench), with
# the script's own arguments, into the JSON report $json (removed when the script ends).
root=$(cd "$(dirname "$0")/.." && pwd)
if [ -n "${SONGLOOM_BENCH_BIN:-}" ]; then
  run=("$SONGLOOM_BENCH_BIN")
else
  run=(bash "$root/scripts/songloom.sh" bench)
fi
json=$(mktemp)
trap 'rm -f "$json"' EXIT
"${run[@]}" --benchmark_filter="$filter" --benchmark_out="$json" --benchmark_out_format=json "$@"
