#!/usr/bin/env python3
"""Writes the seed corpus of the layout document fuzz target: a few shipped layouts, skeletons
and atlases, documents that name files outside the asset folder, long bone chains and many
timelines, and broken variants of all of these (cut short, bytes flipped). Deterministic.

Usage: fuzz/layout_document/make_corpus.py [output dir]   (default: corpus next to this script)
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import corpus_files  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.join(HERE, '..', '..', 'assets')


def shipped():
    picks = []
    for folder, limit in (('layouts', 6), ('skeletons', 4)):
        names = sorted(os.listdir(os.path.join(ASSETS, folder)))
        for name in names[:limit]:
            with open(os.path.join(ASSETS, folder, name), 'rb') as f:
                picks.append(f.read())
    return picks


def hostile():
    chain = ', '.join('{"name": "b%d", "parent": "b%d"}' % (i, i - 1) for i in range(1, 300))
    timelines = ', '.join('{"name": "t%d", "duration": 1}' % i for i in range(300))
    return [s.encode() for s in (
        '{"format": "skeleton", "version": 1, "bones": [{"name": "b0"}, ' + chain + ']}',
        '{"format": "layout", "version": 1, "timelines": [' + timelines + '], "root": {"class": "Node"}}',
        '{"format": "layout", "version": 1, "root": {"class": "Sprite", "properties": ['
        '{"name": "displayFrame", "type": "spriteFrame", "value": {"sheet": "../x.plist", "frame": "a"}},'
        '{"name": "texture", "type": "texture", "value": "/etc/passwd"}]}}',
        '{"format": "layout", "version": 1, "timelines": [{"name": "in", "duration": 1, "sounds": '
        '[{"time": 0, "file": "a/../../b.mp3"}]}], "root": {"class": "LayoutFile", "properties": '
        '[{"name": "file", "type": "file", "value": "../../up"}], "children": [{"class": "Node"}]}}',
        '{"format": "atlas", "version": 1, "pages": [{"file": "/abs.png"}, {"file": "ok.png", "size": [2, 2]}]}',
    )]


def main():
    out = corpus_files.output_dir(__file__)
    seeds = shipped() + hostile()
    variants = corpus_files.cut_and_replaced(random.Random(7), seeds, 4)
    corpus_files.write_seeds(out, seeds + variants)


if __name__ == '__main__':
    main()
