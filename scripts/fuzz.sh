#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 20), the corpus
# seeded from the shipped configurations and designs and from the test files. Any finding
# (a crash, a sanitizer report, a broken property) ends the run with a non-zero status;
# the input that caused it is kept in the build folder's fuzz-findings.
#   scripts/fuzz.sh [SECONDS]        BUILD_DIR overrides the build folder (default build-fuzz)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-20}"
build="${BUILD_DIR:-$here/build-fuzz}"
jobs="$(nproc 2>/dev/null || echo 2)"
targets=(fuzz_design_file fuzz_config_file fuzz_ini_file fuzz_analysis)

generator=()
if command -v ninja >/dev/null 2>&1; then generator=(-G Ninja); fi
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$here" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ \
    -DVANU_FUZZ=ON -DVANU_GUI=OFF -DVANU_BENCH=OFF -DVANU_SANITIZE=OFF
fi
cmake --build "$build" --target "${targets[@]}" -j "$jobs"

export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
findings="$build/fuzz-findings"
mkdir -p "$findings"
status=0
for target in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  # Seeds: every shipped and test file; the reader targets learn the text form from them.
  for seed in "$here"/data/* "$here"/tests/data/*; do
    [ -f "$seed" ] && cp -f "$seed" "$corpus/"
  done
  if [ "$target" = fuzz_ini_file ]; then
    printf '[Main]\r\nTop= 1500\r\nOneToOne=-1\r\n\r\n[Other]\r\nKey=1\r\n' > "$corpus/vanu.ini"
  fi
  echo "== $target, $seconds s"
  if ! "$build/bin/$target" "$corpus" -max_total_time="$seconds" -max_len=4096 \
       -artifact_prefix="$findings/$target-" -print_final_stats=0 2> "$build/$target.log"; then
    tail -n 60 "$build/$target.log" >&2
    echo "$target: FINDING (input kept in $findings, log in $build/$target.log)" >&2
    status=1
  else
    grep -E '^(#[0-9]+ +DONE|Done)' "$build/$target.log" | tail -n 1 || true
  fi
done
exit "$status"
