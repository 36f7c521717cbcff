#!/usr/bin/env python3
"""Writes the seed corpus of the base64 fuzz target: encodings of every padding shape, the
URL-safe characters the service layer swaps in, and texts that are not base64 (stray "=", line
breaks, spaces, foreign characters). Deterministic: the same files on every run.

Usage: fuzz/base64/make_corpus.py [output dir]   (default: fuzz/base64/corpus next to this script)
"""
import base64
import os
import sys

SEEDS = [base64.b64encode(text) for text in (b"", b"f", b"fo", b"foo", b"\xfb\xff\x00", bytes(range(256)))]
SEEDS += [b"a$b=", b"Zg=", b"Z===", b"Zg==Zg==", b"Zm9v\n", b" Zg==", b"Zm9v-_8A", b"=", b"\x00\x00\x00\x00"]


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus")
    os.makedirs(out_dir, exist_ok=True)
    for index, data in enumerate(SEEDS):
        with open(os.path.join(out_dir, "seed-%03d.txt" % index), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
