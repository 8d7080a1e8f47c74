#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package cpack makes of this build: what it holds, that its programs are
# stripped, that it depends on the packages of the libraries they link and open, and that it
# carries its licence, changelog and compressed manual pages as Debian packages do.
set -euo pipefail
build="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >/dev/null || fail "cpack"
deb="$(ls "$out"/vanu_*.deb)"
info="$(dpkg-deb -I "$deb")"
depends="$(printf '%s\n' "$info" | sed -n 's/^ Depends: //p')"
for needed in libqt6widgets6 libqt6printsupport6 libcairo2 libc6 libstdc++6 libcups2 fonts-liberation; do
  case "$depends" in *"$needed"*) ;; *) fail "Depends lacks $needed: $depends" ;; esac
done
contents="$(dpkg-deb -c "$deb")"
for path in usr/bin/vanu usr/bin/vanu-cli usr/share/applications/org.vanu.Vanu.desktop \
            usr/share/metainfo/org.vanu.Vanu.metainfo.xml usr/share/mime/packages/org.vanu.Vanu.xml \
            usr/share/icons/hicolor/scalable/apps/org.vanu.Vanu.svg usr/share/man/man1/vanu.1.gz \
            usr/share/man/man1/vanu-cli.1.gz usr/share/doc/vanu/copyright usr/share/doc/vanu/changelog.gz \
            usr/share/doc/vanu/manual/index.html usr/share/doc/vanu/manual/tutorial.html \
            usr/share/doc/vanu/manual/de/index.html usr/share/doc-base/vanu-manual-de \
            usr/share/doc/vanu/manual/fr/index.html usr/share/doc-base/vanu-manual-fr \
            usr/share/doc/vanu/manual/es/index.html usr/share/doc-base/vanu-manual-es \
            usr/share/bash-completion/completions/vanu-cli usr/share/zsh/vendor-completions/_vanu-cli \
            usr/share/fish/vendor_completions.d/vanu-cli.fish usr/share/doc-base/vanu-manual \
            usr/share/vanu/default.cfg usr/share/vanu/samples/dart.vn; do
  printf '%s\n' "$contents" | grep -q " \./$path\$" || fail "the package holds no $path"
done
for module in libvanu_pages.so libvanu_print.so; do
  printf '%s\n' "$contents" | grep -q " \./usr/lib/\(.*/\)\?vanu/$module\$" || fail "the package holds no $module"
done
dpkg-deb -x "$deb" "$out/root"
grep -q '^License: GPL-3.0-or-later$' "$out/root/usr/share/doc/vanu/copyright" || fail "the copyright file names no licence"
zcat "$out/root/usr/share/doc/vanu/changelog.gz" | head -1 | grep -q "^vanu ($(dpkg-deb -f "$deb" Version)) " ||
  fail "the changelog does not start with this version"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$out/root/usr/share/metainfo/org.vanu.Vanu.metainfo.xml" ||
  fail "the metainfo names no project licence"
if grep -q 'example\.' "$out/root/usr/share/metainfo/org.vanu.Vanu.metainfo.xml"; then
  fail "the metainfo names an address made up for it"
fi
for program in vanu vanu-cli; do
  file -b "$out/root/usr/bin/$program" | grep -q ', stripped' || fail "$program is not stripped"
done
# lintian, as a distribution checks a package: no error, no warning. This package is made of
# the test build, configured for /usr/local, whose modules sit in lib/ where cpack adds an
# ldconfig call; scripts/package builds for /usr (lib/<triplet>/vanu) and has none.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning --suppress-tags maintscript-calls-ldconfig "$deb" 2>/dev/null ||
    fail "lintian: $(lintian --suppress-tags maintscript-calls-ldconfig "$deb" 2>/dev/null | tr '\n' ' ')"
else
  fail "lintian is not installed (scripts/setup installs it)"
fi
echo "package $(basename "$deb"): fine"
