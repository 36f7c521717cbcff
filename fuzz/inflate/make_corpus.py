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

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import corpus_files  # noqa: E402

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
    out_dir = corpus_files.output_dir(__file__)
    corpus_files.write_seeds(out_dir, streams(), ".bin")


if __name__ == "__main__":
    main()
