#!/usr/bin/env python3
"""Writes the seed corpus of the layout document fuzz target: a few shipped layouts, skeletons
and atlases, documents that name files outside the asset folder, long bone chains and many
timelines, and broken variants of all of these (cut short, bytes flipped). Deterministic.

Usage: fuzz/layout_document/make_corpus.py [output dir]   (default: corpus next to this script)
"""
import os
import random
import sys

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
    out = sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, 'corpus')
    os.makedirs(out, exist_ok=True)
    rng = random.Random(7)
    seeds = shipped() + hostile()
    variants = []
    for seed in seeds:
        variants.append(seed[:len(seed) // 2])
        flipped = bytearray(seed)
        for _ in range(4):
            flipped[rng.randrange(len(flipped))] = rng.randrange(256)
        variants.append(bytes(flipped))
    for i, data in enumerate(seeds + variants):
        with open(os.path.join(out, 'seed-%03d' % i), 'wb') as f:
            f.write(data)


if __name__ == '__main__':
    main()
