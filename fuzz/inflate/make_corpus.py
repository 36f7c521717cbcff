#!/usr/bin/env python3
"""Writes the seed corpus of the inflate fuzz target: zlib and gzip streams of short texts, of
zero bytes and of a text that expands far, and broken variants (cut short, a damaged trailer,
bytes after the end). Deterministic: the same files on every run.

Usage: fuzz/inflate/make_corpus.py [output dir]   (default: fuzz/inflate/corpus next to this script)
"""
import gzip
import os
import sys
import zlib

TEXTS = [b"", b"status", b'{"status": 1, "data": "x"}', bytes(64), b"a" * 4000]


def streams():
    for text in TEXTS:
        zlib_stream = zlib.compress(text)
        gzip_stream = gzip.compress(text, mtime=0)
        for stream in (zlib_stream, gzip_stream):
            yield stream
            yield stream[:-1]
            yield stream[:-4] + bytes(4)
            yield stream + b"x"
    yield b"not compressed"


def main():
    out_dir = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "corpus")
    os.makedirs(out_dir, exist_ok=True)
    for index, data in enumerate(streams()):
        with open(os.path.join(out_dir, "seed-%03d.bin" % index), "wb") as f:
            f.write(data)


if __name__ == "__main__":
    main()
