#!/usr/bin/env python3
"""Writes the seed corpus of the JSON fuzz target: valid documents of the shapes the game
reads, numbers on either side of the int/double split, escapes, deep nesting, and broken
variants of all of these (cut short, bytes flipped, bytes inserted). Deterministic: the same
files on every run.

Usage: fuzz/json/make_corpus.py [output dir]   (default: fuzz/json/corpus next to this script)
"""
import json
import os
import random
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
import corpus_files  # noqa: E402

SEEDS = [
    b'{}', b'[]', b'null', b'true', b'false', b'0', b'-0', b'"x"', b' \t\r\n[ ]\n',
    b'{"a": 1, "b": [1, 2]}',
    b'{"b": 1, "a": 2, "b": 3}',
    b'{"main_sheet": [{"id": 1, "name": "guide", "steps": [3, 4]}, {"id": 2}]}',
    b'{"m1_task_1": {"finish": 0, "curStage": 2, "animState": "idle"}}',
    b'{"emitter": {"duration": -1.0, "speed": 12.5, "color": [1, 0.5, 0.25, 1]}}',
    b'[123456789, -12345678, 1234567890, -123456789, 2147483648, -2147483649]',
    b'[18446744073709551615, 18446744073709551616, 99999999999999999999999]',
    b'[0.1, 1e2, 1E-2, -0.0, 5e-324, 1.7976931348623157e308, 1e400, -1e400]',
    b'["\\u00e9", "\\ud83d\\ude00", "a\\u0000b", "\\/\\"\\\\\\b\\f\\n\\r\\t", "\\u2028"]',
    b'["\\ud800", "\\udc00x", "\\u12", "\\x41"]',
    b'"\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80"',
    b'"\xff\xfe bad utf8 \xc3"',
    b'// comment\n{"a": /* inline */ 1}\n',
    b'/* unterminated {"a": 1}',
    b'{"a": 1} trailing', b'[1] [2]', b'[1,]', b'{"a":1,}', b"{'a': 1}", b'{a: 1}',
    b'01', b'1.', b'.5', b'+1', b'-', b'NaN', b'Infinity', b'nul', b'"unterminated',
    b'[1]\x00garbage', b'"raw\ncontrol"', b'\xef\xbb\xbf{}',
]


def random_value(rng, depth):
    kind = rng.randrange(8 if depth < 5 else 5)
    if kind == 0:
        return None
    if kind == 1:
        return rng.random() < 0.5
    if kind == 2:
        return rng.choice([0, 1, -1, 7, 123456789, -12345678, 2**31 - 1, -2**31, 2**31, 10**12, 2**64])
    if kind == 3:
        return rng.choice([0.5, -2.25, 1e-7, 3.141592653589793, 1e21, 123456.789, 0.1])
    if kind == 4:
        alphabet = 'abcXYZ09 _-"\\/\n\t\u00e9\u2028\U0001f600\x00\x1f'
        return ''.join(rng.choice(alphabet) for _ in range(rng.randrange(6)))
    if kind in (5, 6):
        return [random_value(rng, depth + 1) for _ in range(rng.randrange(4))]
    keys = ['a', 'b', 'id', 'name', 'A', 'aa', '', '\u00e9']
    return {rng.choice(keys): random_value(rng, depth + 1) for _ in range(rng.randrange(4))}


def mutate(rng, data):
    data = bytearray(data)
    for _ in range(rng.randrange(1, 4)):
        op = rng.randrange(3)
        if op == 0 and data:
            del data[rng.randrange(len(data)):]
        elif op == 1 and data:
            data[rng.randrange(len(data))] = rng.randrange(256)
        else:
            data.insert(rng.randrange(len(data) + 1), rng.choice(b'{}[]",:\\0123456789eE.-+ \x00\xff'))
    return bytes(data)


def main():
    out_dir = corpus_files.output_dir(__file__)
    rng = random.Random(20240601)
    docs = list(SEEDS)
    for depth in (199, 200, 201, 1000):
        docs.append(b'[' * depth + b']' * depth)
        docs.append(b'{"k":' * depth + b'1' + b'}' * depth)
    docs.append(b'[' * 100000)
    for _ in range(120):
        value = random_value(rng, 0)
        compact = rng.random() < 0.5
        text = json.dumps(value, ensure_ascii=rng.random() < 0.5,
                          separators=(',', ':') if compact else (', ', ': '))
        docs.append(text.encode('utf-8', 'surrogatepass'))
    for _ in range(200):
        docs.append(mutate(rng, rng.choice(docs[:len(SEEDS) + 128])))
    corpus_files.write_seeds(out_dir, docs, '.json')
    print('wrote %d files to %s' % (len(docs), out_dir))


if __name__ == '__main__':
    main()
