#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text the code marks for translation is translated in German, French and Spanish, the
# window's (vanu_*.ts) and the printed plans' (plans_*.ts): copies of the .ts files are brought
# up to the tree's texts by lupdate, then no entry may be unfinished or empty. A new text in the code without its translations fails here.
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$source_dir"/translations/vanu_*.ts "$source_dir"/translations/plans_*.ts "$work/"
VANU_TS_DIR="$work" "$source_dir/scripts/update-translations"
status=0
for name in vanu_de vanu_fr vanu_es plans_de plans_fr plans_es; do
    file="$work/$name.ts"
    [ -f "$file" ] || { echo "missing: translations/$name.ts"; status=1; continue; }
    # entries of texts no longer in the code are not shown, whatever their state
    current="$(grep -v -e 'type="vanished"' -e 'type="obsolete"' "$file")"
    unfinished="$(grep -B1 -e 'type="unfinished"' -e '<translation></translation>' -e '<translation/>' <<<"$current" | grep '<source>' || true)"
    if [ -n "$unfinished" ]; then
        echo "translations/$name.ts lacks:"
        echo "$unfinished"
        status=1
    fi
done
exit $status
