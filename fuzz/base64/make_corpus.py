#!/usr/bin/env python3
"""Writes the seed corpus of the base64 fuzz target: encodings of every padding shape, the
URL-safe characters the service layer swaps in, and texts that are not base64 (stray "=", line
breaks, spaces, foreign characters). Deterministic: the same files on every run.

Usage: fuzz/base64/make_corpus.py [output dir]   (default: fuzz/base64/corpus next to this script)
"""
import base64
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import corpus_files  # noqa: E402

SEEDS = [base64.b64encode(text) for text in (b"", b"f", b"fo", b"foo", b"\xfb\xff\x00", bytes(range(256)))]
SEEDS += [b"a$b=", b"Zg=", b"Z===", b"Zg==Zg==", b"Zm9v\n", b" Zg==", b"Zm9v-_8A", b"=", b"\x00\x00\x00\x00"]


def main():
    out_dir = corpus_files.output_dir(__file__)
    corpus_files.write_seeds(out_dir, SEEDS, ".txt")


if __name__ == "__main__":
    main()
