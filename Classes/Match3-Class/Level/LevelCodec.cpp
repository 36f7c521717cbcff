/*
 * Turns packed level records into g_level_cfg and back. Both level_decode overloads find the
 * record through the index, wrap it in a ByteSource and share readRecord and level_cfg_check.
 * Decoding leaves the two maps packed; map_decode expands one on request. In the other direction
 * packLevel fills the same global record from CtlLevelData, and level_write serialises it and
 * advances g_level_write_offset. Each decode or encode overwrites the record, so a caller must
 * take what it needs before the next one. The field order in readRecord and recordBytes has to
 * stay identical.
 */
#include "Match3-Class/Level/LevelCodec.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "Match3-Class/Common/M3Define.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "engine/base/Log.h"

s_level_cfg g_level_cfg;
uint32_t g_level_write_offset = 0;

namespace {

constexpr const char* kLogTag = "LevelCodec";
constexpr int kBoardColumns = 9;
constexpr int kBoardRows = 10;
constexpr uint32_t kMaxOffset = 0xFFFFFF;  // index entries are 24 bits wide

// ---- reading ------------------------------------------------------------------------------

// Bytes of one record, read in file order. Every read either delivers all bytes or fails.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    virtual bool read(uint8_t* out, size_t count) = 0;

    bool u8(uint8_t& value) { return read(&value, 1); }
    // Low byte first, whatever the host's byte order: 0x34, 0x12 gives 0x1234. A failed read
    // leaves value unchanged.
    bool u16(uint16_t& value) {
        uint8_t bytes[2];
        if (!read(bytes, 2)) return false;
        value = static_cast<uint16_t>(bytes[0] | (bytes[1] << 8));
        return true;
    }
};

class SpanSource : public ByteSource {
public:
    SpanSource(const uint8_t* bytes, size_t size) : next_(bytes), left_(size) {}
    bool read(uint8_t* out, size_t count) override {
        if (count > left_) return false;
        if (count > 0) std::memcpy(out, next_, count);
        next_ += count;
        left_ -= count;
        return true;
    }

private:
    const uint8_t* next_;
    size_t left_;
};

// Borrows the stream: it reads from the current position, so the caller seeks first, and it never
// closes the file.
class FileSource : public ByteSource {
public:
    explicit FileSource(FILE* file) : file_(file) {}
    bool read(uint8_t* out, size_t count) override {
        // A count of 0 succeeds without touching the stream. A short read is a failure, though out
        // may already hold part of the bytes.
        return count == 0 || std::fread(out, 1, count, file_) == count;
    }

private:
    FILE* file_;
};

// Why a record was refused; null when it was read whole.
using Fault = const char*;

// The palette length needs no test: one byte states at most 255 and the buffer has 360. The bit
// data buffer has only 90, so dataLen is tested before the copy. Whether the two lengths agree is
// left to mapWellFormed.
Fault readMap(ByteSource& in, s_map_cfg& map) {
    if (!in.u8(map.paletteLen) || !in.read(map.palette, map.paletteLen)) return "truncated map palette";
    if (!in.u8(map.dataLen)) return "truncated map";
    if (map.dataLen > LEVEL_CFG_MAX_MAP_BYTES) return "map bit data longer than a map";
    if (!in.read(map.data, map.dataLen)) return "truncated map bit data";
    return nullptr;
}

// Each count is tested against its array before the loop that uses it, so a broken count cannot
// index past the buffer. Reading stops at the first fault and leaves the record half filled, which
// is why decodeFrom passes the fault to failDecode.
Fault readRecord(ByteSource& in, s_level_cfg& cfg) {
    if (!in.u16(cfg.header)) return "truncated header";
    for (uint16_t& target : cfg.scoreTargets) {
        if (!in.u16(target)) return "truncated score targets";
    }

    if (!in.u8(cfg.paramCount)) return "truncated parameter count";
    if (cfg.paramCount > LEVEL_CFG_MAX_PARAMS) return "too many parameter records";
    for (int i = 0; i < cfg.paramCount; ++i) {
        if (!in.u16(cfg.params[i].id) || !in.u16(cfg.params[i].value)) return "truncated parameter records";
    }

    if (Fault fault = readMap(in, cfg.tileMap)) return fault;
    if (Fault fault = readMap(in, cfg.candyMap)) return fault;

    if (!in.u8(cfg.portalCount)) return "truncated portal count";
    if (cfg.portalCount > LEVEL_CFG_MAX_PORTALS) return "too many portals";
    if (cfg.portalCount > 0) {
        for (int i = 0; i < cfg.portalCount; ++i) {
            if (!in.u16(cfg.portals[i])) return "truncated portals";
        }
        // One bit per portal, rounded up to whole bytes: 8 portals take 1 byte, 9 take 2, the
        // limit of 50 takes 7.
        if (!in.read(cfg.portalFlags, (cfg.portalCount + 7) / 8)) return "truncated portal flags";
    }

    if (!in.u8(cfg.ruleCount)) return "truncated rule count";
    if (cfg.ruleCount > LEVEL_CFG_MAX_RULES) return "too many rule definitions";
    for (int i = 0; i < cfg.ruleCount; ++i) {
        s_rule_cfg& rule = cfg.rules[i];
        if (!in.u8(rule.head)) return "truncated rule definitions";
        // The high nibble is at most 15, exactly what the array holds. A head of 0x32 means three
        // entries, 12 bytes, for rule number 2.
        if (!in.read(&rule.entries[0][0], 4u * (rule.head >> 4))) return "truncated rule entries";
    }

    if (!in.u8(cfg.spawnCount)) return "truncated spawn-tile count";
    if (cfg.spawnCount > LEVEL_CFG_MAX_SPAWN_TILES) return "too many spawn tiles";
    for (int i = 0; i < cfg.spawnCount; ++i) {
        s_spawn_cfg& spawn = cfg.spawns[i];
        if (!in.u8(spawn.row) || !in.u8(spawn.column) || !in.u16(spawn.rule)) return "truncated spawn tiles";
    }

    if (!in.u8(cfg.moveLimit)) return "truncated move limit";
    if (!in.read(cfg.goals, LEVEL_CFG_GOAL_BYTES)) return "truncated goals";
    return nullptr;
}

// Clearing the record keeps a half-read or earlier level from being taken for the requested one. A
// cleared record also fails level_cfg_check, because its palettes are empty.
int failDecode(uint16_t lvId, const char* why) {
    std::memset(&g_level_cfg, 0, sizeof g_level_cfg);
    engine::Log::format(engine::LogLevel::Error, kLogTag, "level %u not loaded: %s", lvId, why);
    return -1;
}

// Expects g_level_cfg zeroed by the caller, so that slots beyond the counts hold nothing of an
// earlier level. Reading settles the lengths, level_cfg_check then the values.
int decodeFrom(uint16_t lvId, ByteSource& record) {
    if (Fault fault = readRecord(record, g_level_cfg)) return failDecode(lvId, fault);
    if (!level_cfg_check(g_level_cfg)) return failDecode(lvId, "record out of bounds");
    return 0;
}

// Lowest byte first: 0x10, 0x02, 0x01 gives 0x010210, or 66064.
uint32_t offsetFromEntry(const uint8_t entry[3]) {
    return static_cast<uint32_t>(entry[0]) | (static_cast<uint32_t>(entry[1]) << 8) |
           (static_cast<uint32_t>(entry[2]) << 16);
}

// ---- maps ---------------------------------------------------------------------------------

// Index width as the reader takes it: from the palette length alone.
int widthFromPaletteLen(int paletteLen) {
    // A palette of n words has 4n bytes: 8 bytes are 2 words and fit 1 bit, 12 are 3 words and
    // need 2, 128 are 32 words and still fit 5. For whole words this must agree with
    // widthFromWordCount, or written maps would be read back with the wrong width.
    if (paletteLen < 12) return 1;
    if (paletteLen < 20) return 2;
    if (paletteLen < 36) return 3;
    if (paletteLen < 68) return 4;
    if (paletteLen <= 131) return 5;
    return 6;
}

// Index width as the writer chooses it: the fewest bits, at least 1, that hold count values.
int widthFromWordCount(int count) {
    // Starts at 1 so that a map with a single word still stores an index per cell. 5 words give 3
    // bits, 33 give 6.
    int width = 1;
    while ((1 << width) < count) ++width;
    return width;
}

int bitDataLen(int width) { return (LEVEL_CELL_COUNT * width + 7) / 8; }

// The bit data buffer is longer than the longest bit data (68 bytes), so the byte after the
// one an index starts in is always inside the buffer.
uint32_t readIndex(const s_map_cfg& map, int cell, int width) {
    // An index can straddle two bytes, so a 16-bit window is read. Cell 5 at width 3 starts at bit
    // 15: bit 7 of byte 1, then bits 0 and 1 of byte 2. A shift of at most 7 plus 6 index bits
    // fits the window.
    const int bit = cell * width;
    const uint32_t window = map.data[bit / 8] | (static_cast<uint32_t>(map.data[bit / 8 + 1]) << 8);
    return (window >> (bit % 8)) & ((1u << width) - 1);
}

// Mirror of readIndex. It only ORs bits in, so the data must be zero beforehand, and index must
// fit in width bits or it would spill into the next cell.
void writeIndex(s_map_cfg& map, int cell, int width, uint32_t index) {
    const int bit = cell * width;
    const uint32_t shifted = index << (bit % 8);
    map.data[bit / 8] |= static_cast<uint8_t>(shifted);
    map.data[bit / 8 + 1] |= static_cast<uint8_t>(shifted >> 8);
}

// index must be below paletteLen / 4, which mapWellFormed has tested for the cells map_decode
// looks up.
int32_t paletteWord(const s_map_cfg& map, uint32_t index) {
    const uint8_t* bytes = map.palette + 4 * index;
    return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                                (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24));
}

// Settles what the lookups rely on. A 12-byte palette has 3 words and 2-bit indexes, so it needs
// 23 data bytes, and a cell holding index 3 is refused. Data longer than needed is accepted;
// shorter data would make cells out of bytes the record did not supply.
bool mapWellFormed(const s_map_cfg& map) {
    if (map.paletteLen == 0 || map.paletteLen % 4 != 0) return false;
    if (map.dataLen > LEVEL_CFG_MAX_MAP_BYTES) return false;
    const int width = widthFromPaletteLen(map.paletteLen);
    if (map.dataLen < bitDataLen(width)) return false;
    const uint32_t words = map.paletteLen / 4u;
    for (int cell = 0; cell < LEVEL_CELL_COUNT; ++cell) {
        if (readIndex(map, cell, width) >= words) return false;
    }
    return true;
}

bool onBoard(int row, int column) { return row >= 0 && row < kBoardRows && column >= 0 && column < kBoardColumns; }

// The low byte is the entrance, the high byte the exit, each with its row in the upper nibble:
// 0x9432 joins row 3, column 2 to row 9, column 4. A nibble reaches 15, so both ends need the
// test.
bool portalOnBoard(uint16_t word) {
    return onBoard((word >> 4) & 0xF, word & 0xF) && onBoard((word >> 12) & 0xF, (word >> 8) & 0xF);
}

// ---- writing ------------------------------------------------------------------------------

void putU8(std::vector<uint8_t>& out, uint8_t value) { out.push_back(value); }
void putU16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void putMap(std::vector<uint8_t>& out, const s_map_cfg& map) {
    putU8(out, map.paletteLen);
    out.insert(out.end(), map.palette, map.palette + map.paletteLen);
    putU8(out, map.dataLen);
    out.insert(out.end(), map.data, map.data + map.dataLen);
}

// The record's bytes in file order; the record must have passed level_cfg_check.
std::vector<uint8_t> recordBytes(const s_level_cfg& cfg) {
    // Builds the whole record in memory, so level_write knows its size. Only used slots are
    // stored, and the record's own counts bound the copies.
    std::vector<uint8_t> out;
    putU16(out, cfg.header);
    for (uint16_t target : cfg.scoreTargets) putU16(out, target);
    putU8(out, cfg.paramCount);
    for (int i = 0; i < cfg.paramCount; ++i) {
        putU16(out, cfg.params[i].id);
        putU16(out, cfg.params[i].value);
    }
    putMap(out, cfg.tileMap);
    putMap(out, cfg.candyMap);
    putU8(out, cfg.portalCount);
    if (cfg.portalCount > 0) {
        for (int i = 0; i < cfg.portalCount; ++i) putU16(out, cfg.portals[i]);
        out.insert(out.end(), cfg.portalFlags, cfg.portalFlags + (cfg.portalCount + 7) / 8);
    }
    putU8(out, cfg.ruleCount);
    for (int i = 0; i < cfg.ruleCount; ++i) {
        const s_rule_cfg& rule = cfg.rules[i];
        putU8(out, rule.head);
        out.insert(out.end(), &rule.entries[0][0], &rule.entries[0][0] + 4 * (rule.head >> 4));
    }
    putU8(out, cfg.spawnCount);
    for (int i = 0; i < cfg.spawnCount; ++i) {
        putU8(out, cfg.spawns[i].row);
        putU8(out, cfg.spawns[i].column);
        putU16(out, cfg.spawns[i].rule);
    }
    putU8(out, cfg.moveLimit);
    out.insert(out.end(), cfg.goals, cfg.goals + LEVEL_CFG_GOAL_BYTES);
    return out;
}

// The integer part of a stored number, kept to 32 bits (the fields then take their low bits).
int32_t wholePart(double value) {
    // Casting NaN or a double outside the int32_t range is undefined behaviour, so those cases are
    // settled first. The cast drops the fraction: 2.9 gives 2, -2.9 gives -2.
    if (!std::isfinite(value)) return 0;
    if (value >= 2147483647.0) return INT32_MAX;
    if (value <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(value);
}

// Slot of a rule name; the last match counts, a name outside the slots files under slot 0.
int ruleNumber(const std::string& name) {
    int number = 0;
    for (int i = 0; i < RULE_NAME_COUNT; ++i) {
        if (RULE_NAME[i] == name) number = i;
    }
    return number;
}

uint8_t lowByte(int32_t value) { return static_cast<uint8_t>(value & 0xFF); }
uint16_t nibble(int32_t value, int shift) { return static_cast<uint16_t>((value & 0xF) << shift); }

// Clears the global record that level_encode has packLevel fill, so a later level_write refuses it
// instead of storing a half-packed level.
bool failEncode(int lvId, const char* why) {
    std::memset(&g_level_cfg, 0, sizeof g_level_cfg);
    engine::Log::format(engine::LogLevel::Error, kLogTag, "level %d not packed: %s", lvId, why);
    return false;
}

bool packLevel(const CtlLevelData& level, s_level_cfg& cfg) {
    // Zeroing comes first because the portal flags are only ORed in and goal pairs past the last
    // condition must keep count 0.
    std::memset(&cfg, 0, sizeof cfg);
    const int id = level.getLvId();
    // A drop level with id 5 gives 5 + 8192, or 0x2005.
    cfg.header = static_cast<uint16_t>((id & 0x1FFF) | (level.isDropLevel() ? 1 << 13 : 0) |
                                       (level.isTimeLevel() ? 1 << 14 : 0));
    cfg.moveLimit = lowByte(level.getMoveLimit());

    const std::vector<float>& targets = *level.getScoreTargets();
    static constexpr uint16_t kDefaultTargets[3] = {3000, 5000, 8000};
    for (int i = 0; i < 3; ++i) {
        // Missing targets are filled singly: a level with just a first target of 1000 gets 1000,
        // 5000, 8000.
        cfg.scoreTargets[i] = i < static_cast<int>(targets.size())
                                  ? static_cast<uint16_t>(wholePart(targets[i]) & 0xFFFF)
                                  : kDefaultTargets[i];
    }

    const std::vector<s_win_condition>& goals = *level.getWinCondition();
    for (size_t i = 0; i < goals.size() && i < LEVEL_CFG_GOAL_BYTES / 2; ++i) {
        cfg.goals[2 * i] = lowByte(goals[i].kind);
        cfg.goals[2 * i + 1] = lowByte(goals[i].count);
    }

    if (map_encode(&cfg.tileMap, level.getTileMap()) != 0) return failEncode(id, "tile map has more than 63 words");
    if (map_encode(&cfg.candyMap, level.getTileCandy()) != 0) return failEncode(id, "candy map has more than 63 words");

    const std::vector<s_portal>& portals = *level.getPortals();
    if (portals.size() > LEVEL_CFG_MAX_PORTALS) return failEncode(id, "too many portals");
    cfg.portalCount = static_cast<uint8_t>(portals.size());
    for (size_t i = 0; i < portals.size(); ++i) {
        const s_portal& portal = portals[i];
        cfg.portals[i] = nibble(portal.beginColumn, 0) | nibble(portal.beginRow, 4) | nibble(portal.endColumn, 8) |
                         nibble(portal.endRow, 12);
        if (portal.teleport) cfg.portalFlags[i / 8] |= static_cast<uint8_t>(1 << (i % 8));
    }

    const auto& rules = *level.getAllRules();
    if (rules.size() > LEVEL_CFG_MAX_RULES) return failEncode(id, "too many rule definitions");
    int ruleIndex = 0;
    for (const auto& [name, entries] : rules) {
        s_rule_cfg& rule = cfg.rules[ruleIndex++];
        // The count has to fit the high nibble of head, so entries past the fifteenth are left
        // out.
        const int count = std::min<int>(static_cast<int>(entries.size()), LEVEL_CFG_MAX_RULE_ENTRIES);
        rule.head = static_cast<uint8_t>((count << 4) | ruleNumber(name));
        for (int e = 0; e < count; ++e) {
            rule.entries[e][0] = lowByte(entries[e].type);
            rule.entries[e][1] = lowByte(entries[e].color);
            rule.entries[e][2] = lowByte(entries[e].data);
            rule.entries[e][3] = lowByte(entries[e].weight);
        }
    }
    cfg.ruleCount = static_cast<uint8_t>(ruleIndex);

    const std::vector<s_spawn_tile>& spawns = *level.getSpawnTiles();
    if (spawns.size() > LEVEL_CFG_MAX_SPAWN_TILES) return failEncode(id, "too many spawn tiles");
    cfg.spawnCount = static_cast<uint8_t>(spawns.size());
    for (size_t i = 0; i < spawns.size(); ++i) {
        cfg.spawns[i] = {lowByte(spawns[i].row), lowByte(spawns[i].column),
                         static_cast<uint16_t>(ruleNumber(spawns[i].rule) & 0x1F)};
    }

    const s_ginger_mes& ginger = *level.getGingerMes();
    const s_filbert_mes& filbert = *level.getFilbertMes();
    cfg.paramCount = 2;
    // maxExist takes bits 0-4, bornRate in hundredths bits 5-15: 3 and 0.5 give 3 + 50 * 32 =
    // 1603.
    cfg.params[0] = {0, static_cast<uint16_t>((ginger.maxExist & 0x1F) |
                                              ((wholePart(ginger.bornRate * 100.0f) & 0x7FF) << 5))};
    // minExist takes bits 0-4, maxExist bits 5-9, minStep bits 10-15: 1, 4 and 2 give 1 + 128 +
    // 2048 = 2177.
    cfg.params[1] = {1, static_cast<uint16_t>((filbert.minExist & 0x1F) | ((filbert.maxExist & 0x1F) << 5) |
                                              ((filbert.minStep & 0x3F) << 10))};
    // Coordinates were cut to nibbles or bytes above without a test; this refuses stored cells off
    // the board, such as a portal row of 12.
    if (!level_cfg_check(cfg)) return failEncode(id, "cells outside the board");
    return true;
}

}  // namespace

int level_decode(uint16_t lvId, const uint8_t* data, size_t dataSize, const uint8_t* index, size_t indexSize) {
    // Must come before the entry is computed, since lvId - 1u would wrap round for 0.
    if (lvId == 0) return failDecode(lvId, "there is no level 0");
    const size_t entry = 3u * (lvId - 1u);
    if (index == nullptr || indexSize < entry + 3) return failDecode(lvId, "the index has no entry for it");
    const uint32_t offset = offsetFromEntry(index + entry);
    if (data == nullptr || offset >= dataSize) return failDecode(lvId, "its offset lies past the data");
    std::memset(&g_level_cfg, 0, sizeof g_level_cfg);
    SpanSource record(data + offset, dataSize - offset);
    return decodeFrom(lvId, record);
}

int level_decode(uint16_t lvId, FILE* data, FILE* index) {
    if (lvId == 0) return failDecode(lvId, "there is no level 0");
    if (data == nullptr || index == nullptr) return failDecode(lvId, "no level files");
    uint8_t entry[3];
    if (std::fseek(index, 3L * (lvId - 1L), SEEK_SET) != 0 || std::fread(entry, 1, 3, index) != 3) {
        return failDecode(lvId, "the index has no entry for it");
    }
    // A seek past the end of the file may succeed; the first read then fails and the record is
    // refused as truncated.
    if (std::fseek(data, static_cast<long>(offsetFromEntry(entry)), SEEK_SET) != 0) {
        return failDecode(lvId, "its offset lies past the data");
    }
    std::memset(&g_level_cfg, 0, sizeof g_level_cfg);
    FileSource record(data);
    return decodeFrom(lvId, record);
}

// words needs room for 90 values. The whole map is tested before any word is unpacked, so a
// refused map gives zeros and not a partial result.
int map_decode(const s_map_cfg* map, int32_t* words) {
    std::memset(words, 0, sizeof(int32_t) * LEVEL_CELL_COUNT);
    if (!mapWellFormed(*map)) return -1;
    const int width = widthFromPaletteLen(map->paletteLen);
    for (int cell = 0; cell < LEVEL_CELL_COUNT; ++cell) words[cell] = paletteWord(*map, readIndex(*map, cell, width));
    return 0;
}

// The first pass collects the distinct words, the second looks up each cell's word to get its
// index. The index width depends on the final count, so no index can be written during the first
// pass. A map of 90 equal words ends with a 4-byte palette, 1-bit indexes and 12 data bytes.
int map_encode(s_map_cfg* map, const int32_t* words) {
    std::memset(map, 0, sizeof *map);
    int32_t palette[LEVEL_CELL_COUNT];
    int count = 0;
    for (int cell = 0; cell < LEVEL_CELL_COUNT; ++cell) {
        if (match_in_array(palette, count, words[cell]) < 0) palette[count++] = words[cell];
    }
    // 64 words would need 256 palette bytes, one more than the paletteLen byte can state.
    if (count > LEVEL_MAP_MAX_WORDS) {
        std::memset(map, 0, sizeof *map);
        return -1;
    }
    for (int i = 0; i < count; ++i) {
        const uint32_t word = static_cast<uint32_t>(palette[i]);
        for (int b = 0; b < 4; ++b) map->palette[4 * i + b] = static_cast<uint8_t>(word >> (8 * b));
    }
    map->paletteLen = static_cast<uint8_t>(4 * count);
    const int width = widthFromWordCount(count);
    for (int cell = 0; cell < LEVEL_CELL_COUNT; ++cell) {
        writeIndex(*map, cell, width, static_cast<uint32_t>(match_in_array(palette, count, words[cell])));
    }
    map->dataLen = static_cast<uint8_t>(bitDataLen(width));
    return 0;
}

int match_in_array(const int32_t* words, int count, int32_t word) {
    for (int i = 0; i < count; ++i) {
        if (words[i] == word) return i;
    }
    return -1;
}

bool level_cfg_check(const s_level_cfg& cfg) {
    // Counts are tested first because the loops below index by them.
    if (cfg.paramCount > LEVEL_CFG_MAX_PARAMS || cfg.portalCount > LEVEL_CFG_MAX_PORTALS ||
        cfg.ruleCount > LEVEL_CFG_MAX_RULES || cfg.spawnCount > LEVEL_CFG_MAX_SPAWN_TILES) {
        return false;
    }
    if (!mapWellFormed(cfg.tileMap) || !mapWellFormed(cfg.candyMap)) return false;
    for (int i = 0; i < cfg.portalCount; ++i) {
        if (!portalOnBoard(cfg.portals[i])) return false;
    }
    for (int i = 0; i < cfg.ruleCount; ++i) {
        if ((cfg.rules[i].head & 0xF) >= RULE_NAME_COUNT) return false;
    }
    for (int i = 0; i < cfg.spawnCount; ++i) {
        const s_spawn_cfg& spawn = cfg.spawns[i];
        if ((spawn.rule & 0x1F) >= RULE_NAME_COUNT || !onBoard(spawn.row, spawn.column)) return false;
    }
    return true;
}

int level_encode(int lvId, FILE* data, FILE* index) {
    (void)lvId;  // the record carries its own id
    // Packing finishes before level_write runs, so a level that cannot be packed leaves both files
    // and the offset untouched.
    if (!packLevel(*CtlLevelData::getInstance(), g_level_cfg)) return -1;
    return level_write(data, index);
}

int level_write(FILE* data, FILE* index) {
    // The record is global and may have been changed or cleared since it was packed, and
    // recordBytes copies by its counts.
    if (!level_cfg_check(g_level_cfg)) {
        engine::Log::write(engine::LogLevel::Error, kLogTag, "record not written: out of bounds");
        return -1;
    }
    if (g_level_write_offset > kMaxOffset) {
        engine::Log::write(engine::LogLevel::Error, kLogTag, "record not written: the data file is full");
        return -1;
    }
    const std::vector<uint8_t> record = recordBytes(g_level_cfg);
    const uint8_t entry[3] = {static_cast<uint8_t>(g_level_write_offset), static_cast<uint8_t>(g_level_write_offset >> 8),
                              static_cast<uint8_t>(g_level_write_offset >> 16)};
    // Neither stream is positioned here: index must stand at this level's entry and data at
    // g_level_write_offset. Writing levels 1, 2, 3 and so on into empty files keeps both in step.
    if (std::fwrite(entry, 1, 3, index) != 3 || std::fwrite(record.data(), 1, record.size(), data) != record.size()) {
        engine::Log::write(engine::LogLevel::Error, kLogTag, "record not written: write failed");
        return -1;
    }
    g_level_write_offset += static_cast<uint32_t>(record.size());
    return 0;
}

int level_read() { return 0; }
