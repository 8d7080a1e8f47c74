#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Each translation keeps what the program fills in or acts on in its English text.

Usage: translation_forms_test.py SOURCE_DIR

For every current entry of translations/*.ts:
- the same places %1..%9, each as often as in the English (a translation may reorder them);
- an access key ("&" before a letter; "&&" shows an "&") where the English has one, and only
  one; a text printed on the plans has none, so there an "&" is only shown;
- the blank a piece of a sentence starts or ends with, where the figures are glued to it
  (" degrees" after a number);
- in French, a no-break space (not a plain one) before : ; ! ? and » and after «, so that a
  wrapped line never starts with one of them.
"""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

PLACE = re.compile(r"%[1-9]")
ACCESS_KEY = re.compile(r"(?<!&)(?:&&)*&(?=[^&\s])")
FRENCH_BREAK = re.compile(r"(?<=\S) [:;!?»]|« ")


def faults_of(path):
    faults = []
    printed = os.path.basename(path).startswith("plans_")
    french = path.endswith("_fr.ts")
    for message in ET.parse(path).getroot().iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        if translation.get("type") in ("vanished", "obsolete"):
            continue
        forms = [n.text or "" for n in translation.iter("numerusform")] or [translation.text or ""]
        for text in forms:
            if sorted(PLACE.findall(source)) != sorted(PLACE.findall(text)):
                faults.append(f"places differ: {source!r} -> {text!r}")
            if not printed and len(ACCESS_KEY.findall(source)) != len(ACCESS_KEY.findall(text)):
                faults.append(f"access keys differ: {source!r} -> {text!r}")
            if (source[:1] == " " and text[:1] != " ") or (source[-1:] == " " and text[-1:] != " "):
                faults.append(f"blank at an end lost: {source!r} -> {text!r}")
            if french and FRENCH_BREAK.search(text):
                faults.append(f"a plain space where French wants a no-break one: {text!r}")
    return faults


def main():
    files = sorted(glob.glob(os.path.join(sys.argv[1], "translations", "*.ts")))
    if not files:
        print("no translations found")
        return 1
    status = 0
    for path in files:
        for fault in faults_of(path):
            print(f"{os.path.relpath(path, sys.argv[1])}: {fault}")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())
