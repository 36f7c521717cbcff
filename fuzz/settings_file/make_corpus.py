#!/usr/bin/env python3
"""Writes the seed corpus of the settings file fuzz target: the shipped marlowen.ini, files with
values of every type in and out of range, lines that are no INI, bytes that are no UTF-8, and
broken variants (cut short, bytes flipped). Deterministic.

Usage: fuzz/settings_file/make_corpus.py [output dir]   (default: corpus next to this script)
"""
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import corpus_files  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
SHIPPED = os.path.join(HERE, '..', '..', 'assets', 'marlowen.ini')

SEEDS = [
    b'',
    b'[http]\nconnectTimeout = 500\nproxy =\n',
    b'[http]\nconnectTimeout = abc\ntotalTimeout = -1\nstallTimeout = 99999999999999999999\n',
    b'[a]\nflag = true\nnumber = 1.5e3\nnan = nan\ninf = inf\n[a]\nflag = false\n',
    b'key before any section = 1\n[s]\n = empty key\n[]\nx=1\n',
    b'[s]\nthis line is no setting\n',
    b'[s]\nvalue = \xff\xfe\n',
    b'\xef\xbb\xbf[bom]\nk = v\n',
    b'; comment\n# comment\n[s] ; trailing\nk = v ; not a comment\n',
    b'[s]\nk = ' + b'x' * 4000 + b'\n',
]


def main():
    out = corpus_files.output_dir(__file__)
    with open(SHIPPED, 'rb') as f:
        seeds = [f.read()] + SEEDS
    variants = corpus_files.cut_and_replaced(random.Random(11), seeds, 3)
    corpus_files.write_seeds(out, seeds + variants)


if __name__ == '__main__':
    main()
