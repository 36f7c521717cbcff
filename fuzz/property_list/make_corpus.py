#!/usr/bin/env python3
"""Writes the seed corpus of the property-list fuzz target: a sprite sheet, a language table, an
array list, every value kind, and broken documents (cut short, keys without values, bad numbers,
bad base64, deep nesting). Deterministic: the same files on every run.

Usage: fuzz/property_list/make_corpus.py [output dir]   (default: fuzz/property_list/corpus)
"""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import corpus_files  # noqa: E402

HEAD = b'<?xml version="1.0" encoding="UTF-8"?>\n<plist version="1.0">'
TAIL = b"</plist>"

SEEDS = [
    b"<dict><key>frames</key><dict><key>a.png</key><dict><key>frame</key><string>{{0,0},{3,6}}</string>"
    b"<key>offset</key><string>{0,0}</string><key>rotated</key><true/><key>sourceSize</key>"
    b"<string>{3,6}</string></dict></dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
    b"<key>textureFileName</key><string>a.png</string></dict></dict>",
    b"<dict><key>hello</key><string>Hello &amp; welcome</string><key>n</key><integer>3</integer></dict>",
    b"<array><string>v1.mp4</string><string>v2.mp4</string></array>",
    b"<dict><key>r</key><real>-1.5e3</real><key>f</key><false/><key>d</key><date>2026-01-01T00:00:00Z</date>"
    b"<key>b</key><data>aGVs bG8=</data><key>big</key><integer>99999999999</integer></dict>",
    b"<dict><key>a</key><string>b</string>",
    b"<dict><key>a</key><key>b</key><string>c</string><string>lost</string></dict>",
    b"<dict><key>n</key><integer>12x</integer><key>d</key><data>**</data><key>u</key><color/></dict>",
    b"<array>" * 300 + b"</array>" * 300,
    b"not xml at all",
]


def main():
    out_dir = corpus_files.output_dir(__file__)
    documents = [body if body.startswith(b"not") else HEAD + body + TAIL for body in SEEDS]
    corpus_files.write_seeds(out_dir, documents, ".plist")


if __name__ == "__main__":
    main()
