#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The manual's translations follow the English manual and the window they describe.

Usage: manual_translations_test.py SOURCE_DIR [LANG...]

For each language (by default every docs/manual/LANG folder):
- the same pages as the English manual, none missing and none added;
- on each page the same headings at the same levels, in the same order, and the same pictures;
- every fenced block that shows a vanu-cli command line as in English (vanu-cli speaks English);
- every text in **bold** is a text the window shows in that language, as it shows it: the
  translation of an entry of translations/*_LANG.ts, the window's and the plans' (without its
  access key's &, an ending "..." or ":" may be left out, %1..%9 stand for any words), or, for
  a text the window still shows in English, that English text as the program's sources write
  it. A menu path
  "**Datei > Neuer Entwurf**" is checked item by item. So a changed translation fails here
  until the manual follows it.
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

PROGRAM_SOURCES = ("ui", "app", "analysis", "model", "plans")
QUOTES = "\"'„“”«»‘’‚ \u00a0\u202f"


def read_pages(folder):
    pages = {}
    for name in sorted(f for f in os.listdir(folder) if f.endswith(".md")):
        with open(os.path.join(folder, name), encoding="utf-8") as f:
            pages[name] = re.sub(r"<!--.*?-->", "", f.read(), flags=re.S)
    return pages


def fenced_blocks(text):
    return re.findall(r"^```[^\n]*\n(.*?)^```", text, flags=re.S | re.M)


def prose(text):
    """The page without its fenced blocks and code spans."""
    text = re.sub(r"^```[^\n]*\n.*?^```", "", text, flags=re.S | re.M)
    return re.sub(r"`[^`\n]*`", "", text)


def headings(text):
    return [len(m.group(1)) for m in re.finditer(r"^(#+) ", prose(text), flags=re.M)]


def pictures(text):
    return re.findall(r"\]\((?:\.\./)?(images/[^)\s]+)\)", text)


def bold_texts(text):
    return [re.sub(r"\s+", " ", b).strip() for b in re.findall(r"\*\*(.+?)\*\*", prose(text), flags=re.S)]


def shown(text):
    """A window text as it appears: without its access key, blanks at its ends."""
    return re.sub(r"\s+", " ", text.replace("&&", "\0").replace("&", "").replace("\0", "&")).strip()


def forms(text):
    """The forms a manual may quote a window text in: whole, or without its ending ... or :."""
    text = shown(text)
    result = {text}
    for ending in ("...", "…", ":"):
        if text.endswith(ending):
            result.add(text[: -len(ending)].rstrip())
    return result


class WindowTexts:
    def __init__(self, source, lang):
        folder = os.path.join(source, "translations")
        messages = []
        for name in sorted(os.listdir(folder)):
            if name.endswith(f"_{lang}.ts"):
                messages += ET.parse(os.path.join(folder, name)).getroot().iter("message")
        self.translations = {}
        self.patterns = []
        self.sources = set()
        for message in messages:
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("vanished", "obsolete", "unfinished"):
                continue
            english = message.findtext("source") or ""
            texts = [translation.text or ""] + [n.text or "" for n in translation.iter("numerusform")]
            self.sources |= forms(english)
            for text in texts:
                for form in forms(text):
                    self.translations.setdefault(form, english)
                    words = re.sub(r"%\d", "", form)
                    if "%" in form and len(re.findall(r"\w", words)) >= 3:
                        self.patterns.append((re.compile(
                            "^" + re.sub(r"%\d", ".+", re.escape(form).replace(r"\%", "%")) + "$"), english))
        self.literals = set()
        for folder in PROGRAM_SOURCES:
            for base, _, files in os.walk(os.path.join(source, folder)):
                for name in files:
                    if name.endswith((".h", ".cpp")):
                        with open(os.path.join(base, name), encoding="utf-8") as f:
                            for literal in re.findall(r'"((?:[^"\\\n]|\\.)*)"', f.read()):
                                self.literals |= forms(literal.replace('\\"', '"'))

    def problem(self, text):
        """None when the window shows this text in the language, else what is wrong with it."""
        if text in self.translations or any(p.match(text) for p, _ in self.patterns):
            return None
        if text in self.sources:
            return "the window shows this text translated"
        if text in self.literals:
            return None
        return "no window text reads so in this language"


def check_language(source, lang, english):
    problems = []
    folder = os.path.join(source, "docs", "manual", lang)
    pages = read_pages(folder) if os.path.isdir(folder) else {}
    for name in sorted(set(english) - set(pages)):
        problems.append(f"{lang}/{name}: missing (the English manual has it)")
    for name in sorted(set(pages) - set(english)):
        problems.append(f"{lang}/{name}: the English manual has no such page")
    window = WindowTexts(source, lang)
    for name in sorted(set(pages) & set(english)):
        page, original = pages[name], english[name]
        if headings(page) != headings(original):
            problems.append(f"{lang}/{name}: headings at levels {headings(page)}, in English {headings(original)}")
        if pictures(page) != pictures(original):
            problems.append(f"{lang}/{name}: pictures {pictures(page)}, in English {pictures(original)}")
        commands = [b for b in fenced_blocks(original) if "vanu-cli" in b]
        for block in commands:
            if block not in fenced_blocks(page):
                problems.append(f"{lang}/{name}: lacks the block as in English:\n{block}")
        for bold in bold_texts(page):
            for item in bold.split(" > "):
                item = item.strip(QUOTES)
                why = window.problem(item)
                if why:
                    problems.append(f"{lang}/{name}: **{item}**: {why}")
    return problems


def main(source, langs):
    english = read_pages(os.path.join(source, "docs", "manual"))
    if not langs:
        manual = os.path.join(source, "docs", "manual")
        langs = sorted(d for d in os.listdir(manual) if re.fullmatch(r"[a-z][a-z]", d))
    problems = []
    for lang in langs:
        problems += check_language(source, lang, english)
    if problems:
        print("\n".join(problems))
        return 1
    print(f"the manual in {', '.join(langs)} has the English pages and headings and quotes the window's texts")
    return 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.stderr.write("usage: manual_translations_test.py SOURCE_DIR [LANG...]\n")
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2:]))
