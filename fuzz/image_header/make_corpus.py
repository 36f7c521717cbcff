#!/usr/bin/env python3
"""Writes the seed corpus of the picture-header fuzz target: small valid PNG files (with and
without alpha, with a tRNS chunk), JPEG and WebP headers of each kind, and cut or bent copies.
Deterministic: the same files on every run.

Usage: fuzz/image_header/make_corpus.py [output dir]   (default: fuzz/image_header/corpus)
"""
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import corpus_files  # noqa: E402


def chunk(kind, data):
    return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)


def png(width, height, colour_type, extra=b""):
    channels = 4 if colour_type == 6 else 3
    rows = b"".join(b"\x00" + b"\x00" * (width * channels) for _ in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + extra + chunk(b"IDAT", zlib.compress(rows))
            + chunk(b"IEND", b""))


def riff(kind, data):
    body = b"WEBP" + kind + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


SEEDS = [
    png(3, 6, 6),
    png(9, 3, 2),
    png(3, 3, 2, chunk(b"tRNS", b"\x00\x00")),
    b"\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x0b\x08\x00\xc8\x01\x2c\x01\x01\x11\x00",
    riff(b"VP8 ", b"\x00\x00\x00\x9d\x01\x2a\x2c\x01\x96\x00" + b"\x00" * 10),
    riff(b"VP8L", b"\x2f\x08\x40\x00\x10" + b"\x00" * 15),
    riff(b"VP8X", b"\x10\x00\x00\x00\x1f\x00\x00\x3b\x00\x00" + b"\x00" * 10),
    png(3, 3, 6)[:30],
    png(3, 3, 2)[:33] + b"\xff\xff\xff\xff",
    b"\x89PNG\r\n\x1a\n",
]


def main():
    out_dir = corpus_files.output_dir(__file__)
    corpus_files.write_seeds(out_dir, SEEDS, ".bin")


if __name__ == "__main__":
    main()
