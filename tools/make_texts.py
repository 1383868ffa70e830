"""Turns content/texts/*.json into the language table, and into one header of text ids for each topic.

usage: make_texts.py SOURCE_FOLDER HEADER_FOLDER TABLE...
"""
import json
import re
import sys
from pathlib import Path

LANGUAGES = ("English", "Russian", "Vietnamese", "Indonesian", "Portuguese")


def check(topic, name, row, table, names):
    def fail(reason):
        sys.exit(f"{topic}: {name}: {reason}")

    if name in names:
        fail(f"the name is taken in {names[name]}")
    if row["id"] in table:
        fail(f"id {row['id']} is taken")
    arguments = set(re.findall(r"\{\d+\}", row.get("English", "")))
    for language in LANGUAGES:
        if not row.get(language):
            fail(f"no {language} text")
        if set(re.findall(r"\{\d+\}", row[language])) != arguments:
            fail(f"the {language} text has other arguments than the English one")


def write_header(path, topic, rows):
    ids = "".join(f"inline constexpr int {name} = {row['id']};\n" for name, row in rows.items())
    text = f"// Made from content/texts/{topic.name}.\n#pragma once\n\nnamespace qv::Text {{\n{ids}}}\n"
    if not path.exists() or path.read_text() != text:  # An untouched header rebuilds nothing.
        path.write_text(text)


def main(sources, headers, *outputs):
    Path(headers).mkdir(parents=True, exist_ok=True)
    table, names = {}, {}
    for topic in sorted(Path(sources).glob("*.json")):
        rows = json.loads(topic.read_text(encoding="utf-8"))
        for name, row in rows.items():
            check(topic, name, row, table, names)
            names[name] = topic.name
            table[row["id"]] = {"Chinese": "", **row}
        write_header(Path(headers, topic.stem + ".h"), topic, rows)
    for output in outputs:
        Path(output).write_text(json.dumps(table, ensure_ascii=False, indent=1, sort_keys=True), encoding="utf-8")


if __name__ == "__main__":
    main(*sys.argv[1:])
