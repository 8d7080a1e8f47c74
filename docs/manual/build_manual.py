#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Builds the manual's HTML pages from its Markdown pages, in English and in each translation.

Usage: build_manual.py SOURCE_DIR OUT_DIR

Every SOURCE_DIR/*.md becomes OUT_DIR/*.html in one frame (the program's name, a way back to
the contents, the page), and every SOURCE_DIR/LANG/*.md of a translation becomes
OUT_DIR/LANG/*.html, in that language's frame. Links between pages point at the HTML pages of
the same language; a translation shows the English pictures (images/NAME.png) unless it has a
picture of its own by that name. A link to a page, a heading or a picture that does not exist,
or a link out of the page's language, stops the build, so the manual never ships a dead link.
"""
import html
import os
import re
import shutil
import sys

import markdown

# The languages the manual is written in: the folder of each translation, and the name of the
# manual in it (English is SOURCE_DIR itself).
LANGUAGES = {"en": "Vanu manual", "de": "Vanu-Handbuch", "fr": "Manuel de Vanu", "es": "Manual de Vanu"}
IMAGES = "images"

STYLE = """body { font-family: sans-serif; max-width: 46em; margin: 1em auto; padding: 0 1em;
       line-height: 1.45; color: #1a1a1a; background: #ffffff; }
nav { font-size: 90%; border-bottom: 1px solid #999999; padding-bottom: 0.3em; }
img { max-width: 100%; border: 1px solid #999999; }
table { border-collapse: collapse; }
th, td { border: 1px solid #999999; padding: 0.2em 0.5em; vertical-align: top; text-align: left; }
code, pre { font-family: monospace; background: #f0f0f0; }
pre { padding: 0.5em; overflow-x: auto; }
@media (prefers-color-scheme: dark) {
  body { color: #e6e6e6; background: #1e1e1e; }
  code, pre { background: #2d2d2d; }
  a { color: #8ab4f8; }
}
"""

PAGE = """<!DOCTYPE html>
<html lang="{lang}">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title} - {manual}</title>
<link rel="stylesheet" href="{root}style.css">
</head>
<body>
<nav><a href="index.html">{manual}</a>{up}</nav>
{body}
</body>
</html>
"""

LINK = re.compile(r"\]\(([^)\s]+)\)")


def title_of(text, fallback):
    match = re.search(r"^# (.+)$", text, re.M)
    return match.group(1).strip() if match else fallback


def read_pages(folder):
    """The folder's pages, name (without .md) to Markdown text without its comments."""
    pages = {}
    for page in sorted(f for f in os.listdir(folder) if f.endswith(".md")):
        with open(os.path.join(folder, page), encoding="utf-8") as f:
            pages[page[:-3]] = re.sub(r"<!--.*?-->\n?", "", f.read(), flags=re.S)
    return pages


def build_language(source, out, lang, english_source):
    """Builds one language's pages from source into out; returns the problems found."""
    pages = read_pages(source)
    problems = []
    bodies = {}
    for name, text in pages.items():
        page = name + ".md"

        def to_html(match):
            target = match.group(1)
            if re.match(r"[a-z]+:", target):
                return match.group(0)
            path, _, anchor = target.partition("#")
            if path.startswith(IMAGES + "/"):
                if os.path.exists(os.path.join(source, path)):
                    return match.group(0)
                if english_source != source and os.path.exists(os.path.join(english_source, path)):
                    return "](../" + target + ")"
                problems.append(f"{page}: the picture {target} does not exist")
            elif path and ("/" in path or not path.endswith(".md") or path[:-3] not in pages):
                problems.append(f"{page}: the link {target} leads to no page of this manual's language")
            else:
                links.append((path[:-3] if path else name, anchor, target))
                return "](" + (path[:-3] + ".html" if path else "") + ("#" + anchor if anchor else "") + ")"
            return match.group(0)

        links = []
        text = LINK.sub(to_html, text)
        body = markdown.markdown(text, extensions=["tables", "fenced_code", "toc"], output_format="html")
        bodies[name] = (text, body, links)
    # a link to a heading needs the heading on its page
    ids = {name: set(re.findall(r' id="([^"]+)"', body)) for name, (_, body, _) in bodies.items()}
    for name, (_, _, links) in bodies.items():
        for target_page, anchor, target in links:
            if anchor and anchor not in ids[target_page]:
                problems.append(f"{name}.md: the link {target} names no heading of {target_page}.md")
    if problems:
        return problems
    os.makedirs(out, exist_ok=True)
    root = "" if english_source == source else "../"
    for name, (text, body, _) in bodies.items():
        title = title_of(text, name)
        up = "" if name == "index" else " &rsaquo; " + html.escape(title)
        with open(os.path.join(out, name + ".html"), "w", encoding="utf-8") as f:
            f.write(PAGE.format(lang=lang, title=html.escape(title), manual=html.escape(LANGUAGES[lang]),
                                root=root, up=up, body=body))
    images = os.path.join(source, IMAGES)
    if os.path.isdir(images):
        shutil.copytree(images, os.path.join(out, IMAGES), dirs_exist_ok=True)
    return []


def main(source, out):
    problems = build_language(source, out, "en", source)
    for folder in sorted(os.listdir(source)):
        path = os.path.join(source, folder)
        if folder not in LANGUAGES and os.path.isdir(path) and any(f.endswith(".md") for f in os.listdir(path)):
            problems.append(f"{folder}/: a translation this build does not know (add it to LANGUAGES)")
    for lang in LANGUAGES:
        folder = os.path.join(source, lang)
        if lang != "en" and os.path.isdir(folder):
            problems += [f"{lang}/{p}" for p in build_language(folder, os.path.join(out, lang), lang, source)]
    if problems:
        sys.stderr.write("\n".join(problems) + "\n")
        return 1
    with open(os.path.join(out, "style.css"), "w", encoding="utf-8") as f:
        f.write(STYLE)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.stderr.write("usage: build_manual.py SOURCE_DIR OUT_DIR\n")
        sys.exit(2)
    sys.exit(main(sys.argv[1], sys.argv[2]))
