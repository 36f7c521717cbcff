#pragma once
// Packed level files: every level of a level set in one data file, with an index file of 3-byte
// little-endian offsets (the entry of level n at byte 3 * (n - 1)). A record is decoded into the
// shared record g_level_cfg, from which CtlLevelData::setLevelData builds the level record.
//
// The files come with downloaded level packs, so the decoder trusts nothing: every count, length,
// offset, palette index, rule number and board cell is checked against its buffer, the board and
// the bytes at hand. A record that breaks any of them fails the decode with a log line and leaves
// g_level_cfg cleared. The format itself is the shipped one.
#include <cstddef>
#include <cstdint>
#include <cstdio>

inline constexpr int LEVEL_CELL_COUNT = 90;  // 9 columns by 10 rows, row-major
inline constexpr int LEVEL_MAX_ID = 1600;    // levels the writer packs into one set

// Buffer sizes of the decoded record; larger counts are outside the format.
inline constexpr int LEVEL_CFG_MAX_PARAMS = 20;
inline constexpr int LEVEL_CFG_MAX_PALETTE_BYTES = 360;
inline constexpr int LEVEL_CFG_MAX_MAP_BYTES = 90;
inline constexpr int LEVEL_CFG_MAX_PORTALS = 50;
inline constexpr int LEVEL_CFG_MAX_PORTAL_FLAG_BYTES = 10;
inline constexpr int LEVEL_CFG_MAX_RULES = 20;
inline constexpr int LEVEL_CFG_MAX_RULE_ENTRIES = 15;
inline constexpr int LEVEL_CFG_MAX_SPAWN_TILES = 50;
inline constexpr int LEVEL_CFG_GOAL_BYTES = 8;  // four pairs (goal kind, count)
inline constexpr int LEVEL_MAP_MAX_WORDS = 63;  // distinct words a packed map can hold

// One packed map: a palette of distinct 32-bit words in order of first appearance and the
// palette index of every cell, w bits each, least significant bit first.
struct s_map_cfg {
    uint8_t paletteLen;  // bytes of palette: 4 per distinct word
    uint8_t palette[LEVEL_CFG_MAX_PALETTE_BYTES];
    uint8_t dataLen;  // bytes of bit data
    uint8_t data[LEVEL_CFG_MAX_MAP_BYTES];
};

// A parameter record; record 0 is the ginger record, record 1 the filbert record.
struct s_param_cfg {
    uint16_t id;
    uint16_t value;
};

// A spawn-rule definition: header byte (high 4 bits entry count, low 4 bits rule-name number),
// then its entries of kind, colour, data and weight.
struct s_rule_cfg {
    uint8_t head;
    uint8_t entries[LEVEL_CFG_MAX_RULE_ENTRIES][4];
};

// A spawn tile; the low 5 bits of the rule word are the rule-name number.
struct s_spawn_cfg {
    uint8_t row;
    uint8_t column;
    uint16_t rule;
};

struct s_level_cfg {
    uint16_t header;  // bits 0-12 level id, bit 13 drop level, bit 14 timed level
    uint16_t scoreTargets[3];
    uint8_t paramCount;
    s_param_cfg params[LEVEL_CFG_MAX_PARAMS];
    s_map_cfg tileMap;
    s_map_cfg candyMap;
    uint8_t portalCount;
    uint16_t portals[LEVEL_CFG_MAX_PORTALS];  // entrance column, row, exit column, row: 4 bits each
    uint8_t portalFlags[LEVEL_CFG_MAX_PORTAL_FLAG_BYTES];  // flag i in bit i % 8 of byte i / 8
    uint8_t ruleCount;
    s_rule_cfg rules[LEVEL_CFG_MAX_RULES];
    uint8_t spawnCount;
    s_spawn_cfg spawns[LEVEL_CFG_MAX_SPAWN_TILES];
    uint8_t moveLimit;
    uint8_t goals[LEVEL_CFG_GOAL_BYTES];  // a pair with count 0 is unused
};

// The one decoded record, reused by every decode and by the writer.
extern s_level_cfg g_level_cfg;

// Offset in the data file of the next record the writer appends; 0 at the start of a run.
extern uint32_t g_level_write_offset;

// Decodes level lvId from the two files held in memory into g_level_cfg. Returns 0, or -1 (with a
// log line and g_level_cfg cleared) for id 0, an id the index does not cover, or a broken record.
int level_decode(uint16_t lvId, const uint8_t* data, size_t dataSize, const uint8_t* index, size_t indexSize);
// The same from two open streams: reads the index entry, then the record at its offset.
int level_decode(uint16_t lvId, FILE* data, FILE* index);

// Unpacks a map into its 90 words. Returns 0, or -1 (all words 0) when the map is not well formed.
int map_decode(const s_map_cfg* map, int32_t* words);
// Packs 90 words into the map and sets both lengths. Returns 0, or -1 (map cleared) when the
// words hold more distinct values than a map can store.
int map_encode(s_map_cfg* map, const int32_t* words);
// Position of word among the first count words, or -1.
int match_in_array(const int32_t* words, int count, int32_t word);

// True when every count of the record fits its buffer, both maps are well formed, every rule
// number names a rule slot and every cell lies on the board.
bool level_cfg_check(const s_level_cfg& cfg);

// Packs the loaded level record (CtlLevelData) into g_level_cfg and appends it with level_write.
// The id argument is not used: the record's own id is written. Returns 0, or -1 when the record
// cannot be stored (nothing is written then).
int level_encode(int lvId, FILE* data, FILE* index);
// Appends the index entry (the running offset) and g_level_cfg's record. Returns 0, or -1 when
// the offset no longer fits 24 bits or a write fails.
int level_write(FILE* data, FILE* index);
// Kept for the file interface; reads nothing.
int level_read();
