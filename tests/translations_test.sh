#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Every text the code marks for translation is translated in German, French and Spanish, the
# window's (vanu_*.ts), the printed plans' (plans_*.ts) and the web page's own (web_*.ts): copies
# of the .ts files are brought up to the tree's texts by lupdate, then no entry may be
# unfinished or empty. A new text in the code without its translations fails here. The texts
# the web page shares with the window (Window_Text in web/src/texts.ts) must be translated texts
# of the window.
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$source_dir"/translations/vanu_*.ts "$source_dir"/translations/plans_*.ts "$source_dir"/translations/web_*.ts "$work/"
VANU_TS_DIR="$work" "$source_dir/scripts/update-translations"
status=0
for name in vanu_de vanu_fr vanu_es plans_de plans_fr plans_es web_de web_fr web_es; do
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
# the window's texts the page shows: each a finished entry of the window's translations
page_texts="$(grep -o 'Window_Text("\([^"\\]\|\\.\)*")' "$source_dir/web/src/texts.ts" |
              sed -e 's/^Window_Text("//' -e 's/")$//' -e 's/\\"/"/g' | sort -u)"
[ -n "$page_texts" ] || { echo "no Window_Text found in web/src/texts.ts"; status=1; }
for language in de fr es; do
    file="$work/vanu_$language.ts"
    while IFS= read -r text; do
        source="$(sed -e 's/&/\&amp;/g' -e 's/</\&lt;/g' -e 's/>/\&gt;/g' -e "s/'/\&apos;/g" -e 's/"/\&quot;/g' <<<"$text")"
        if ! grep -A1 -F "<source>$source</source>" "$file" | grep -q '<translation>.'; then
            echo "web/src/texts.ts: \"$text\" is no translated text of the window in translations/vanu_$language.ts"
            status=1
        fi
    done <<<"$page_texts"
done
exit $status
