#!/usr/bin/env python3
"""Writes every character the game can show: printable ASCII, and every other character of
the sheets, scenes, prefabs and C++ sources given. The browser build subsets its font to these.

Usage: font_characters.py OUTPUT FILE_OR_FOLDER...
Folders are searched for .csv, .json, .cpp and .h files.
"""
import pathlib
import sys

SUFFIXES = {".csv", ".json", ".cpp", ".h"}


def files(paths):
    for path in map(pathlib.Path, paths):
        if path.is_dir():
            yield from sorted(p for p in path.rglob("*") if p.suffix in SUFFIXES and p.is_file())
        else:
            yield path


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for path in files(argv[2:]):
        try:
            chars.update(path.read_text(encoding="utf-8"))
        except (OSError, UnicodeDecodeError) as e:
            sys.exit(f"{path}: {e}")
    # Line ends and other controls are never drawn.
    text = "".join(sorted(c for c in chars if c.isprintable() or c == "\u3000"))
    pathlib.Path(argv[1]).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv)
