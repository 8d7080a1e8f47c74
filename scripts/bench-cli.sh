#!/usr/bin/env bash
# Times `vanu-cli analyze` over many generated design files against `cat` of the same files,
# side by side in one run, and prints both and their ratio (the target is at most 3).
# Usage: scripts/bench-cli.sh [BUILD_DIR] [COUNT]     (defaults: build/, 10000)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)  # absolute: the timing runs from another folder
count=${2:-10000}
cli="$build/bin/vanu-cli"
[ -x "$cli" ] || { echo "no $cli: build first (scripts/build)" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/designs" "$work/program"
cp "$root"/data/*.cfg "$work/program/"

# Varied designs: every value drawn around the default design, some beyond its limits, all
# three sweep types, tails and canards. Deterministic, so runs compare.
awk -v n="$count" -v dir="$work/designs" 'BEGIN {
    srand(1996)
    split("Glider Name|1 Piece of Wood|Fuselage Length (cm)|Wing X Location (cm)|" \
          "Stabilizer X Location (cm)|Vertical Tail X Location (cm)|Mass at the nose (g)|" \
          "Throwing Velocity (km/hr)|Wing Span (cm)|Wing Root Chord (cm)|Wing Taper Ratio|" \
          "Wing LE Angle (deg.)|Wing Sweep Type|Stabilizer Span (cm)|Stabilizer Root Chord (cm)|" \
          "Stabilizer Taper Ratio|Stabilizer LE Angle (deg.)|Stabilizer Sweep Type|" \
          "Vertical Tail Height (cm)|Vertical Tail Root Chord (cm)|Vertical Tail Taper Ratio|" \
          "Vertical Tail LE Angle (deg.)|Vertical Tail Sweep Type", label, "|")
    cfg = "\"configuration filename\",\"default.cfg\"\r\n\"configuration name\",\"Default Balsa\"\r\n" \
          "\"maximum wing span (cm)\",100\r\n\"maximum wing width (cm)\",15\r\n" \
          "\"wing thickness (cm)\",0.16\r\n\"wing density (kg/m^3)\",160\r\n" \
          "\"max fuselage length (cm)\",100\r\n\"fuselage mass/length (kg/m)\",0.01\r\n" \
          "\"fuselage width (top) (cm)\",0.6\r\n\"fuselage depth (side) (cm)\",1.2\r\n" \
          "\"max nose mass (grams)\",30\r\n\"airfoil section lift coefficient\",6\r\n" \
          "\"air density (kg/m^3)\",1.225\r\n"
    for (i = 0; i < n; i++) {
        canard = rand() < 0.2
        v[1] = "\"Glider " i "\""
        v[2] = rand() < 0.1 ? -1 : 0
        v[3] = sprintf("%.2f", 50 + rand() * 40)
        v[4] = sprintf("%.2f", canard ? 35 + rand() * 10 : 22 + rand() * 12)
        v[5] = sprintf("%.2f", canard ? rand() * 6 : 50 + rand() * 12)
        v[6] = sprintf("%.2f", 48 + rand() * 14)
        v[7] = sprintf("%.2f", rand() * 16)
        v[8] = sprintf("%.2f", 12 + rand() * 20)
        v[9] = sprintf("%.2f", 60 + rand() * 35); v[10] = sprintf("%.2f", 7 + rand() * 6)
        v[11] = sprintf("%.3f", 0.4 + rand() * 0.6); v[12] = sprintf("%.2f", rand() * 10)
        v[13] = int(rand() * 3)
        v[14] = sprintf("%.2f", 25 + rand() * 20); v[15] = sprintf("%.2f", 5 + rand() * 5)
        v[16] = sprintf("%.3f", 0.4 + rand() * 0.6); v[17] = sprintf("%.2f", rand() * 10)
        v[18] = int(rand() * 3)
        v[19] = sprintf("%.2f", 12 + rand() * 12); v[20] = sprintf("%.2f", 5 + rand() * 5)
        v[21] = sprintf("%.3f", 0.4 + rand() * 0.6); v[22] = sprintf("%.2f", rand() * 20)
        v[23] = int(rand() * 3)
        file = sprintf("%s/g%05d.vn", dir, i)
        text = ""
        for (k = 1; k <= 23; k++) text = text "\"" label[k] "\"," v[k] "\r\n"
        printf "%s%s", text, cfg > file
        close(file)
    }
}'

cd "$work/designs"
files=(g*.vn)
echo "${#files[@]} design files, $(du -sh . | cut -f1) in $work/designs"
status=0
"$cli" analyze --program-dir "$work/program" "${files[@]}" > "$work/reports.txt" || status=$?
reports=$(grep -c '^==> ' "$work/reports.txt" || true)
echo "reports: $reports ($(grep -c '^It will fly!' "$work/reports.txt" || true) fly)"
# Status 1 only says that some designs do not fly; anything else, or a missing report,
# means the timing below would measure a failure.
if [ "$status" -gt 1 ] || [ "$reports" -ne "${#files[@]}" ]; then
    echo "vanu-cli analyze failed (status $status, $reports reports)" >&2
    exit 1
fi

# Both commands get the same file list through xargs-free globbing, run from this folder.
cat_cmd="cat g*.vn > /dev/null"
cli_cmd="'$cli' analyze --program-dir '$work/program' g*.vn > /dev/null || true"

if command -v hyperfine > /dev/null; then
    hyperfine --warmup 3 --runs 15 -N --export-json "$work/times.json" \
        "bash -c \"$cat_cmd\"" "bash -c \"$cli_cmd\"" > "$work/hyperfine.txt" 2>&1 || {
        cat "$work/hyperfine.txt"; exit 1; }
    cat "$work/hyperfine.txt"
    read -r cat_s cli_s < <(awk '
        /"median"/ { gsub(/[",]/, ""); m[++k] = $2 }
        END { print m[1], m[2] }' "$work/times.json")
else
    best() {
        local cmd=$1 best=999999 t0 t1 ms
        for _ in 1 2 3 4 5 6 7 8 9 10; do
            t0=$(date +%s%N); bash -c "$cmd"; t1=$(date +%s%N)
            ms=$(( (t1 - t0) / 1000 ))
            (( ms < best )) && best=$ms
        done
        echo "$best"
    }
    cat_s=$(awk -v u="$(best "$cat_cmd")" 'BEGIN { print u / 1e6 }')
    cli_s=$(awk -v u="$(best "$cli_cmd")" 'BEGIN { print u / 1e6 }')
fi

awk -v c="$cat_s" -v v="$cli_s" -v n="${#files[@]}" 'BEGIN {
    printf "cat:              %8.1f ms\n", c * 1000
    printf "vanu-cli analyze: %8.1f ms  (%.2f us per file)\n", v * 1000, v * 1e6 / n
    printf "ratio:            %8.2f  (target: at most 3)\n", v / c
    exit (v / c <= 3) ? 0 : 1
}'
