#!/usr/bin/env bash
# Sets up a fresh Debian 12 machine for Songloom, builds it, and then either
# starts the program or runs every test.
#   scripts/songloom.sh run [FOLDER]   build and start
#   scripts/songloom.sh test           build and run all tests
#   scripts/songloom.sh bench          build and run the benchmarks
#   scripts/songloom.sh package        build a release and make songloom_<version>_amd64.deb
#   scripts/songloom.sh fuzz [SECONDS]  build the fuzz targets with clang, run each for SECONDS
#                                       (default 60); fails when one of them crashes
set -euo pipefail

cd "$(dirname "$0")/.."
root=$(pwd)
build="${SONGLOOM_BUILD_DIR:-$root/build}"

packages=(g++ cmake ninja-build pkg-config libgtest-dev libbenchmark-dev libsqlite3-dev
          qt6-base-dev qt6-multimedia-dev gstreamer1.0-plugins-good fonts-wine
          libmpg123-dev libsoxr-dev libebur128-dev libisofs-dev)
# The tests also check the desktop entry and the metainfo file with these validators, encode
# test signals with lame, and master data disc plans with genisoimage (which brings isoinfo).
test_packages=(desktop-file-utils appstream lame python3-mutagen genisoimage)
# They read the manual pages (man, groff) and try the bash completion; the package test makes
# the Debian package (dpkg-shlibdeps of dpkg-dev, which needs file).
test_packages+=(man-db groff-base bash-completion dpkg-dev file)
package_packages=(dpkg-dev file)
# The fuzz build needs clang and its sanitizer runtimes (a recommendation, so named here), no Qt.
fuzz_packages=(cmake ninja-build clang libclang-rt-14-dev pkg-config libmpg123-dev libsoxr-dev
               libebur128-dev libisofs-dev)

install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {
  local flags=()
  [ "${CI:-}" = "true" ] && flags+=(-DSONGLOOM_WERROR=ON)
  cmake -S "$root" -B "$build" -G Ninja "${flags[@]}" "$@" >/dev/null
}

configure_and_build() {
  configure "$@"
  cmake --build "$build" -j "$(nproc)"
}

# Each fuzz target, the seed folder it starts from (as songloom_fuzz_seeds writes them) and the
# number of inputs a repeatable run tries (about half a minute each on a small machine; the name
# rules and the compilation's lists about 15 seconds).
fuzz_targets=(track_info:mp3:400000 id3v2:id3v2:900000 playlist:playlist:70000
              tag_round_trip:mp3:60000 global_gain:gain:50000 name_rules:names:6000
              compilation_lists:names:4000 disc_plan:plan:200000)

# Runs every fuzz target for $1 seconds from its seeds and the corpus of earlier runs; crash
# inputs are kept in $build/fuzz-runs/crashes. Fails when a target crashed.
# With SONGLOOM_FUZZ_SEED set, a run is repeatable: it starts from the seeds alone, with that
# seed, and tries the target's number of inputs ($1 seconds stay the limit), so that a landing
# does not hang on what a fuzzer happened to try; search for new faults without it.
run_fuzzers() {
  local seconds="$1" out="$build/fuzz-runs" failed=()
  rm -rf "$out/seeds"
  "$build/fuzz/songloom_fuzz_seeds" "$out/seeds"
  mkdir -p "$out/crashes"
  for entry in "${fuzz_targets[@]}"; do
    local target kind runs extra=()
    IFS=: read -r target kind runs <<<"$entry"
    local corpus="$out/corpus/$target"
    if [ -n "${SONGLOOM_FUZZ_SEED:-}" ]; then
      extra+=(-seed="$SONGLOOM_FUZZ_SEED" -runs="$runs")
      corpus="$out/repeatable/$target"
      rm -rf "$corpus"
    fi
    # Real files made by other programs, when the shared test data lies beside the clone, for
    # the targets that read MP3 files and tags.
    local testdata="$root/../shared/testdata"
    local data=()
    case "$kind" in mp3 | id3v2 | gain) [ -d "$testdata" ] && data+=("$testdata") ;; esac
    mkdir -p "$corpus"
    echo "== fuzz_$target: ${seconds}s ${extra[*]}"
    if "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=25 -print_final_stats=1 \
        "${extra[@]}" -artifact_prefix="$out/crashes/$target-" "$corpus" "$out/seeds/$kind" \
        "${data[@]}" 2>"$out/$target.log"; then
      grep -E "DONE|number_of_executed_units" "$out/$target.log" || true
    else
      failed+=("$target")
      grep -vE "^(INFO|#[0-9]+[[:space:]])" "$out/$target.log" | head -n 60 || true
      sed -n "s|.*Test unit written to |reproduce: $build/fuzz/fuzz_$target |p" "$out/$target.log"
    fi
  done
  if [ ${#failed[@]} -gt 0 ]; then
    echo "fuzz: crashed: ${failed[*]} (inputs in $out/crashes)" >&2
    return 1
  fi
}

cmd="${1:-run}"
shift || true
if [ "$cmd" = fuzz ]; then
  install_missing "${fuzz_packages[@]}"
elif [ "$cmd" = test ]; then
  install_missing "${packages[@]}" "${test_packages[@]}"
elif [ "$cmd" = package ]; then
  install_missing "${packages[@]}" "${package_packages[@]}"
else
  install_missing "${packages[@]}"
fi
case "$cmd" in
  run)
    configure_and_build
    if [ -x "$build/src/app/songloom" ]; then
      exec "$build/src/app/songloom" "$@"
    fi
    # No window yet: show what the metadata reader sees in a folder.
    folder="${1:-$HOME/Music}"
    shopt -s nullglob nocaseglob
    files=("$folder"/*.mp3)
    if [ ${#files[@]} -eq 0 ]; then
      echo "No MP3 files in $folder; pass a folder: scripts/songloom.sh run FOLDER" >&2
      exit 1
    fi
    exec "$build/src/cli/songloom-cli" info "${files[@]}"
    ;;
  test)
    configure_and_build
    cd "$build"
    ctest --output-on-failure -j "$(nproc)"
    ;;
  bench)
    build="${SONGLOOM_BENCH_DIR:-$root/build-release}"
    configure_and_build -DCMAKE_BUILD_TYPE=Release
    exec "$build/bench/songloom_bench" "$@"
    ;;
  package)
    build="${SONGLOOM_PACKAGE_DIR:-$root/build-package}"
    configure_and_build -DCMAKE_BUILD_TYPE=Release -DSONGLOOM_BUILD_TESTS=OFF \
      -DSONGLOOM_BUILD_BENCH=OFF
    (cd "$build" && cpack -G DEB -B "$build/package" >/dev/null)
    deb=$(ls "$build"/package/songloom_*_amd64.deb)
    cp "$deb" "$root/"
    echo "$root/$(basename "$deb")"
    ;;
  fuzz)
    build="${SONGLOOM_FUZZ_DIR:-$root/build-fuzz}"
    configure -DCMAKE_CXX_COMPILER=clang++ -DSONGLOOM_FUZZ=ON -DSONGLOOM_BUILD_GUI=OFF \
      -DSONGLOOM_BUILD_TESTS=OFF -DSONGLOOM_BUILD_BENCH=OFF
    cmake --build "$build" -j "$(nproc)" --target songloom_fuzz
    run_fuzzers "${1:-60}"
    ;;
  *)
    echo "usage: scripts/songloom.sh run [FOLDER] | test | bench | package | fuzz [SECONDS]" >&2
    exit 2
    ;;
esac
