#!/usr/bin/env python3
"""Builds the seed corpus of the level_decode fuzz target from the shipped sample level set.

Each input is: level id (2 bytes, little-endian), index entry count k (1 byte), 3 * k index bytes,
then the data file. The corpus holds every sample level as it ships and hostile variants of one
of them: counts past every buffer, offsets past the data, truncated records, palette indexes past
the palette, rule numbers past the rule slots and cells off the board.

Run from the repository root: python3 fuzz/level_decode/make_corpus.py
"""
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "fuzz", "level_decode", "corpus")


def frame(level_id, index, data):
    assert len(index) % 3 == 0 and len(index) // 3 < 256
    return struct.pack("<HB", level_id, len(index) // 3) + bytes(index) + bytes(data)


def fields(record):
    """Offsets of the fields of one record, by name."""
    at = {}
    pos = 8
    at["param_count"] = pos
    pos += 1 + 4 * record[pos]
    for name in ("tile", "candy"):
        at[name + "_palette_len"] = pos
        pos += 1 + record[pos]
        at[name + "_data_len"] = pos
        at[name + "_data"] = pos + 1
        pos += 1 + record[pos]
    at["portal_count"] = pos
    portals = record[pos]
    pos += 1
    at["portal_words"] = pos
    if portals:
        pos += 2 * portals + (portals + 7) // 8
    at["rule_count"] = pos
    rules = record[pos]
    pos += 1
    at["rule_head"] = pos
    for _ in range(rules):
        pos += 1 + 4 * (record[pos] >> 4)
    at["spawn_count"] = pos
    at["spawn_row"] = pos + 1
    at["spawn_rule"] = pos + 3
    pos += 1 + 4 * record[pos]
    at["move_limit"] = pos
    at["end"] = pos + 9
    return at


def main():
    data = open(os.path.join(ROOT, "assets", "levels24.png"), "rb").read()
    index = open(os.path.join(ROOT, "assets", "levelsIndex24.png"), "rb").read()
    os.makedirs(OUT, exist_ok=True)
    count = len(index) // 3

    def write(name, blob):
        with open(os.path.join(OUT, name), "wb") as f:
            f.write(blob)

    for level in range(1, count + 1):
        write("sample_level_%02d" % level, frame(level, index, data))

    # Hostile variants of level 5 (it has portals, rules and spawn tiles), alone in its own set.
    start = struct.unpack("<I", index[12:15] + b"\0")[0]
    end = struct.unpack("<I", index[15:18] + b"\0")[0]
    record = bytearray(data[start:end])
    at = fields(record)
    assert at["end"] == len(record), "record layout not understood"
    one = [0, 0, 0]

    def spoiled(name, offset, value):
        changed = bytearray(record)
        changed[offset] = value
        write("hostile_" + name, frame(1, one, changed))

    spoiled("param_count_past_buffer", at["param_count"], 21)
    spoiled("palette_len_zero", at["tile_palette_len"], 0)
    spoiled("palette_len_not_words", at["tile_palette_len"], 7)
    spoiled("palette_len_past_record", at["candy_palette_len"], 255)
    spoiled("map_data_len_past_buffer", at["tile_data_len"], 91)
    spoiled("map_data_len_short", at["tile_data_len"], 3)
    spoiled("palette_index_past_palette", at["tile_data"], 0xFF)
    spoiled("portal_count_past_buffer", at["portal_count"], 51)
    spoiled("portal_count_past_record", at["portal_count"], 50)
    spoiled("portal_off_board", at["portal_words"] + 1, 0xFF)
    spoiled("rule_count_past_buffer", at["rule_count"], 21)
    spoiled("rule_entries_past_record", at["rule_head"], 0xF0)
    spoiled("rule_name_past_slots", at["rule_head"], (record[at["rule_head"]] & 0xF0) | 0x0F)
    spoiled("spawn_count_past_buffer", at["spawn_count"], 51)
    spoiled("spawn_off_board", at["spawn_row"], 200)
    spoiled("spawn_rule_past_slots", at["spawn_rule"], 31)
    for cut in (1, 9, at["portal_count"], at["move_limit"], len(record) - 1):
        write("hostile_truncated_at_%d" % cut, frame(1, one, record[:cut]))
    write("hostile_offset_past_data", frame(1, list(struct.pack("<I", len(record))[:3]), record))
    write("hostile_offset_max", frame(1, [0xFF, 0xFF, 0xFF], record))
    write("hostile_level_zero", frame(0, one, record))
    write("hostile_level_past_index", frame(2, one, record))
    write("hostile_index_cut_short", frame(1, [], record) + b"")
    write("hostile_empty_data", frame(1, one, b""))


if __name__ == "__main__":
    main()
