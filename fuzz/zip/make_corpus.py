#!/usr/bin/env python3
"""Writes the seed corpus of the zip fuzz target: small archives of the shapes the unpacker
meets (stored and deflated files, directories, a link, a long name, names the path guard
refuses, a traditional-PKWARE entry with the password "password") and broken variants of them
(cut short, bytes flipped). Deterministic: the same files on every run.

Usage: fuzz/zip/make_corpus.py [output dir]   (default: fuzz/zip/corpus next to this script)
"""
import base64
import io
import os
import random
import struct
import sys
import zipfile
import zlib

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import corpus_files  # noqa: E402

DATE = (2020, 1, 1, 0, 0, 0)


def archive(entries, comment=b""):
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as out:
        out.comment = comment
        for name, content, method, mode in entries:
            info = zipfile.ZipInfo(name, DATE)
            info.compress_type = method
            if mode is not None:
                info.create_system = 3
                info.external_attr = mode << 16
            out.writestr(info, content)
    return buffer.getvalue()


class ZipCrypto:
    """The traditional PKWARE stream cipher, for one encrypted seed."""

    def __init__(self, password):
        self.keys = [0x12345678, 0x23456789, 0x34567890]
        for byte in password:
            self.update(byte)

    @staticmethod
    def crc(value, byte):
        return zlib.crc32(bytes([byte]), value ^ 0xFFFFFFFF) ^ 0xFFFFFFFF

    def update(self, byte):
        self.keys[0] = self.crc(self.keys[0], byte)
        self.keys[1] = (self.keys[1] + (self.keys[0] & 0xFF)) & 0xFFFFFFFF
        self.keys[1] = (self.keys[1] * 134775813 + 1) & 0xFFFFFFFF
        self.keys[2] = self.crc(self.keys[2], self.keys[1] >> 24)

    def encrypt(self, data):
        out = bytearray()
        for byte in data:
            temp = (self.keys[2] | 2) & 0xFFFF
            out.append(byte ^ (((temp * (temp ^ 1)) >> 8) & 0xFF))
            self.update(byte)
        return bytes(out)


def encrypted_archive(name, content, password):
    crc = zlib.crc32(content)
    compressor = zlib.compressobj(9, zlib.DEFLATED, -15)
    packed = compressor.compress(content) + compressor.flush()
    header = bytes(range(11)) + bytes([crc >> 24])
    body = ZipCrypto(password).encrypt(header + packed)
    name = name.encode()
    dostime, dosdate = 0, (40 << 9) | (1 << 5) | 1
    local = struct.pack("<IHHHHHIIIHH", 0x04034B50, 20, 1, 8, dostime, dosdate, crc, len(body), len(content),
                        len(name), 0) + name
    central = struct.pack("<IHHHHHHIIIHHHHHII", 0x02014B50, 20, 20, 1, 8, dostime, dosdate, crc, len(body),
                          len(content), len(name), 0, 0, 0, 0, 0, 0) + name
    end = struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, 1, 1, len(central), len(local) + len(body), 0)
    return local + body + central + end


# Found by the fuzzer: flags and methods all ones in the central record, which made libzip leak
# when such an entry was opened without a password.
UNKNOWN_METHOD = base64.b64decode(
    "UEsDBBQAAAAAAAAAAVAL+UNWBgAAAAYAAAAFAAAAYC50eHRzdG9yZWRQSwECFAMUAP////8AACFQC/lDVgYAAAAGAAAABQAAAAAAAAAAAAAAgAEAAAIAYS50eHRQSwUGAAAAAAEAAQAzAAAAKQAAAAAA")


def seeds():
    yield UNKNOWN_METHOD
    text = b"level pack contents " * 20
    yield archive([])
    yield archive([("a.txt", b"stored", zipfile.ZIP_STORED, None)])
    yield archive([("dir/", b"", zipfile.ZIP_STORED, 0o40755), ("dir/a.txt", text, zipfile.ZIP_DEFLATED, None)])
    yield archive([("link", b"/etc/passwd", zipfile.ZIP_STORED, 0o120777)])
    yield archive([("n" * 1100, b"long name", zipfile.ZIP_DEFLATED, None)])
    yield archive([("../x", b"x", zipfile.ZIP_STORED, None), ("/abs", b"y", zipfile.ZIP_STORED, None),
                   ("a\\..\\x", b"z", zipfile.ZIP_STORED, None), ("C:x", b"w", zipfile.ZIP_STORED, None)])
    yield archive([("zero.bin", bytes(5000), zipfile.ZIP_DEFLATED, None)], comment=b"comment")
    yield encrypted_archive("secret.txt", text, b"password")


def main():
    out_dir = corpus_files.output_dir(__file__)
    rng = random.Random(1234)
    files = []
    for seed in seeds():
        files.append(seed)
        files.append(seed[: len(seed) // 2])
        flipped = bytearray(seed)
        for _ in range(3):
            flipped[rng.randrange(len(flipped))] ^= 1 << rng.randrange(8)
        files.append(bytes(flipped))
    corpus_files.write_seeds(out_dir, files, ".zip")


if __name__ == "__main__":
    main()
