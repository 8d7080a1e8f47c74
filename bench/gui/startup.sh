#!/bin/bash
# Start-up time (until the main window is mapped) and peak memory of vanu against a minimal
# Qt 6 QMainWindow with a menu bar, side by side in one Xvfb session.
# Usage: bench/gui/startup.sh [BUILD_DIR] [RUNS]   (defaults: build/, 15)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build}
runs=${2:-15}

if [ -z "${VANU_STARTUP_INNER:-}" ]; then
    cmake --build "$build" --target vanu minimal_window launch_timer >/dev/null
    VANU_STARTUP_INNER=1 exec xvfb-run -a -s "-screen 0 1920x1200x24" "$0" "$build" "$runs"
fi

bin=$build/bin
program_dir=$(mktemp -d)
trap 'rm -rf "$program_dir"' EXIT
cp "$bin/vanu" "$program_dir/"
cp "$root"/data/*.cfg "$program_dir/"
unset QT_QPA_PLATFORM

measure() {  # prints "ms kb"
    "$bin/launch_timer" --settle 300 "$@" | sed -E 's/shown_ms=([0-9.]+) peak_rss_kb=([0-9]+)/\1 \2/'
}
median() { sort -n | awk '{v[NR]=$1} END {print (NR % 2) ? v[(NR+1)/2] : (v[NR/2] + v[NR/2+1]) / 2}'; }

# One warm-up each, so both start from a filled file cache.
measure "$program_dir/vanu" >/dev/null
measure "$bin/minimal_window" >/dev/null
: >"$program_dir/vanu.times"; : >"$program_dir/minimal.times"
for _ in $(seq "$runs"); do
    measure "$program_dir/vanu" >>"$program_dir/vanu.times"
    measure "$bin/minimal_window" >>"$program_dir/minimal.times"
done

vanu_ms=$(cut -d' ' -f1 "$program_dir/vanu.times" | median)
base_ms=$(cut -d' ' -f1 "$program_dir/minimal.times" | median)
vanu_kb=$(cut -d' ' -f2 "$program_dir/vanu.times" | median)
base_kb=$(cut -d' ' -f2 "$program_dir/minimal.times" | median)
echo "runs: $runs each, alternating"
awk -v v="$vanu_ms" -v b="$base_ms" 'BEGIN {
    printf "start-up to window shown (median): vanu %.1f ms, minimal QMainWindow %.1f ms, ratio %.2f\n", v, b, v / b }'
awk -v v="$vanu_kb" -v b="$base_kb" 'BEGIN {
    printf "peak resident memory (median):     vanu %d kB, minimal QMainWindow %d kB, ratio %.2f\n", v, b, v / b }'
