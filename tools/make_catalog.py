#!/usr/bin/env python3
"""Writes catalog.json and catalog.sha256 for a folder of the content server: see docs/content-server.md.

usage: make_catalog.py FOLDER
"""
import hashlib
import json
import sys
from pathlib import Path


def describe(file):
    content = file.read_bytes()
    entry = {"size": len(content), "sha256": hashlib.sha256(content).hexdigest()}
    if file.suffix == ".asset":
        entry["needs"] = [json.loads(content)["songTrack"]["audio"]]
    return entry


def main(folder):
    files = sorted(file for file in folder.rglob("*") if file.is_file() and file.parent != folder)
    catalog = json.dumps({file.relative_to(folder).as_posix(): describe(file) for file in files}, indent=1).encode()
    (folder / "catalog.json").write_bytes(catalog)
    (folder / "catalog.sha256").write_text(hashlib.sha256(catalog).hexdigest() + "\n")


if __name__ == "__main__":
    main(Path(sys.argv[1])) if len(sys.argv) == 2 else sys.exit(__doc__)
