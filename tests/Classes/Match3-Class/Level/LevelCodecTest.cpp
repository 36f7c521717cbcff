/*
 * Checks how a level's cell words are packed into a palette plus bit indexes, and how whole level
 * records are read from and written to bytes. Helpers make word lists with a chosen number of
 * distinct values, and one hand-built record notes where its fields lie, so a test can change one
 * byte and expect a refusal. Decoding fills the global g_level_cfg, which CtlLevelData unpacks for
 * the field checks and level_write writes out again, so the writing tests decode first.
 */
#include "Match3-Class/Level/LevelCodec.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "Match3-Class/Controller/CtlLevelData.h"
#include "engine/base/Log.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Cell 0 gets -1, the same word as the filler, so for 1 to 90 the list holds exactly the requested
// number of different words. With 3 it reads -1, -8, -15 and then -1 to the end.
std::vector<int32_t> wordsWithDistinct(int distinct) {
    std::vector<int32_t> words(LEVEL_CELL_COUNT);
    for (int cell = 0; cell < LEVEL_CELL_COUNT; ++cell) words[cell] = cell < distinct ? -7 * cell - 1 : -1;
    return words;
}

s_map_cfg encoded(const std::vector<int32_t>& words) {
    s_map_cfg map;
    // EXPECT rather than ASSERT, because GoogleTest's ASSERT macros return without a value and do
    // not compile in a function that returns one.
    EXPECT_EQ(map_encode(&map, words.data()), 0);
    return map;
}

std::vector<int32_t> decoded(const s_map_cfg& map) {
    // The filler 12345 makes a cell that the decoder skipped stand out in the comparison.
    std::vector<int32_t> words(LEVEL_CELL_COUNT, 12345);
    EXPECT_EQ(map_decode(&map, words.data()), 0);
    return words;
}

// Lengths are in bytes: four for each palette word, and 90 cells times the index width, rounded
// up. Three words need 2 bits per cell, so 180 bits take 23 bytes.
struct MapCase {
    const char* name;
    int distinct;
    int paletteLen;
    int dataLen;
};

class MapPacking : public testing::TestWithParam<MapCase> {};

// The lengths are checked as well as the round trip, since reading back would also succeed with
// indexes wider than necessary.
TEST_P(MapPacking, PacksToTheWidthOfItsWordCountAndReadsBack) {
    const MapCase& c = GetParam();
    const std::vector<int32_t> words = wordsWithDistinct(c.distinct);
    const s_map_cfg map = encoded(words);
    EXPECT_EQ(map.paletteLen, c.paletteLen);
    EXPECT_EQ(map.dataLen, c.dataLen);
    EXPECT_EQ(decoded(map), words);
}

// The counts 3, 5, 9, 17 and 33 are the first to need one more bit than the width before them, so
// a width that is off by one shows here.
INSTANTIATE_TEST_SUITE_P(Widths, MapPacking,
                         testing::Values(MapCase{"one_word_1_bit", 1, 4, 12}, MapCase{"two_words_1_bit", 2, 8, 12},
                                         MapCase{"three_words_2_bits", 3, 12, 23},
                                         MapCase{"five_words_3_bits", 5, 20, 34},
                                         MapCase{"nine_words_4_bits", 9, 36, 45},
                                         MapCase{"seventeen_words_5_bits", 17, 68, 57},
                                         MapCase{"thirty_three_words_6_bits", 33, 132, 68},
                                         MapCase{"sixty_three_words_6_bits", 63, 252, 68}),
                         [](const testing::TestParamInfo<MapCase>& info) { return std::string(info.param.name); });

// A single word still takes one bit per cell: 90 bits fill 12 bytes, all zero because each cell
// has index 0. The palette word is stored low byte first.
TEST(MapPacking, AllEqualWordsGiveOnePaletteWordAndZeroBits) {
    const s_map_cfg map = encoded(std::vector<int32_t>(LEVEL_CELL_COUNT, 0x00C0FFEE));
    ASSERT_EQ(map.paletteLen, 4);
    EXPECT_EQ(std::vector<uint8_t>(map.palette, map.palette + 4), (std::vector<uint8_t>{0xEE, 0xFF, 0xC0, 0x00}));
    ASSERT_EQ(map.dataLen, 12);
    EXPECT_EQ(std::vector<uint8_t>(map.data, map.data + 12), std::vector<uint8_t>(12, 0));
}

// Palette words are four bytes apart, so bytes 0, 4 and 8 are their low bytes. The second 20, in
// cell 3, reuses index 1 and adds no entry.
TEST(MapPacking, PaletteKeepsFirstAppearanceOrderAndIndexesRunLeastSignificantBitFirst) {
    std::vector<int32_t> words(LEVEL_CELL_COUNT, 10);
    words[1] = 20;
    words[2] = 30;
    words[3] = 20;
    const s_map_cfg map = encoded(words);
    ASSERT_EQ(map.paletteLen, 12);
    EXPECT_EQ(map.palette[0], 10);
    EXPECT_EQ(map.palette[4], 20);
    EXPECT_EQ(map.palette[8], 30);
    // Cells 0..3 hold indexes 0, 1, 2, 1 at two bits each: 0b01'10'01'00.
    EXPECT_EQ(map.data[0], 0x64);
}

TEST(MapPacking, ThreeBitIndexCrossingAByteBoundaryReadsBack) {
    // Six words take three bits each. Cell 2 sits at bits 6 to 8 and cell 5 at bits 15 to 17, so
    // both indexes are split over two bytes, the low bits in the earlier one.
    s_map_cfg map{};
    // 24 bytes are six words, 50 to 55. The map starts zeroed, so the upper bytes of each word and
    // the indexes not set below stay 0.
    map.paletteLen = 24;
    for (int i = 0; i < 6; ++i) map.palette[4 * i] = static_cast<uint8_t>(50 + i);
    map.dataLen = 34;
    map.data[0] = 0b01'000'000;  // cell 2: low bits 0b01
    map.data[1] = 0b1'000'000'1;  // cell 2: high bit 1 (index 5); cell 5: low bit 1
    map.data[2] = 0b10;           // cell 5: high bits 0b10 (index 5)
    // Cell 2 joins 0b01 from byte 0 with the 1 from byte 1 above it, giving 0b101, index 5 and
    // word 55. Cells 0 and 3 must not pick up those bits.
    const std::vector<int32_t> words = decoded(map);
    EXPECT_EQ(words[2], 55);
    EXPECT_EQ(words[5], 55);
    EXPECT_EQ(words[0], 50);
    EXPECT_EQ(words[3], 50);

    // The encoder has to split at the same place: index 5 is 0b101, so its low bit is the top bit
    // of byte 1 and the remaining 0b10 starts byte 2.
    std::vector<int32_t> written(LEVEL_CELL_COUNT, 50);
    for (int cell = 1; cell <= 5; ++cell) written[cell] = 50 + cell;  // cell 5 gets index 5
    const s_map_cfg packed = encoded(written);
    EXPECT_EQ(packed.data[1] >> 7, 1);
    EXPECT_EQ(packed.data[2] & 0b11, 0b10);
    EXPECT_EQ(decoded(packed), written);
}

// 64 words would need 256 palette bytes, one more than the record's one-byte length can express. A
// refused map is left with an empty palette.
TEST(MapPacking, MoreThanSixtyThreeWordsCannotBeStored) {
    s_map_cfg map;
    EXPECT_EQ(map_encode(&map, wordsWithDistinct(64).data()), -1);
    EXPECT_EQ(map.paletteLen, 0);
}

TEST(MapPacking, MalformedMapsDecodeToNothing) {
    struct Case {
        const char* name;
        void (*spoil)(s_map_cfg&);
    };
    const Case cases[] = {
        {"no palette", [](s_map_cfg& m) { m.paletteLen = 0; }},
        {"palette not whole words", [](s_map_cfg& m) { m.paletteLen = 10; }},
        {"bit data too short", [](s_map_cfg& m) { m.dataLen = 22; }},
        {"index past the palette", [](s_map_cfg& m) { m.data[5] = 0xFF; }},  // three words, index 3 exists
    };
    for (const Case& c : cases) {
        s_map_cfg map = encoded(wordsWithDistinct(3));
        c.spoil(map);
        // The filler 9 shows that a failure clears the output. In the last case byte 5 covers
        // cells 20 to 23, so the cells before it have valid indexes and must still come out as 0.
        std::vector<int32_t> words(LEVEL_CELL_COUNT, 9);
        EXPECT_EQ(map_decode(&map, words.data()), -1) << c.name;
        EXPECT_EQ(words, std::vector<int32_t>(LEVEL_CELL_COUNT, 0)) << c.name;
    }
}

// The count bounds the search: 9 sits at position 3, so it is found with a count of 4 but not with
// 3. An empty range gives -1.
TEST(MatchInArray, FindsTheFirstPositionWithinTheCount) {
    const int32_t words[] = {5, 7, 5, 9};
    EXPECT_EQ(match_in_array(words, 4, 5), 0);
    EXPECT_EQ(match_in_array(words, 4, 9), 3);
    EXPECT_EQ(match_in_array(words, 3, 9), -1);
    EXPECT_EQ(match_in_array(words, 0, 5), -1);
}

// ---- whole records ------------------------------------------------------------------------

// A small valid record built field by field, remembering where each field lies so that tests can
// spoil one of them.
struct Record {
    Bytes bytes;
    // Offsets into bytes. Zero can mean "not noted yet" because the level word comes first, so
    // none of these fields lies at 0.
    size_t paramCount = 0, tilePaletteLen = 0, tileDataLen = 0, tileData = 0, portalCount = 0, portalWord = 0,
           ruleCount = 0, ruleHead = 0, spawnCount = 0, spawnRow = 0, spawnRule = 0, moveLimit = 0;

    void u8(uint8_t v) { bytes.push_back(v); }
    void u16(uint16_t v) {
        u8(static_cast<uint8_t>(v));
        u8(static_cast<uint8_t>(v >> 8));
    }
    // The offsets are noted on the first call only, so in valid() they point into the three-word
    // tile map and the second map leaves them alone.
    void map(int distinct) {
        const s_map_cfg m = encoded(wordsWithDistinct(distinct));
        tilePaletteLen = tilePaletteLen ? tilePaletteLen : bytes.size();
        u8(m.paletteLen);
        bytes.insert(bytes.end(), m.palette, m.palette + m.paletteLen);
        tileDataLen = tileDataLen ? tileDataLen : bytes.size();
        u8(m.dataLen);
        tileData = tileData ? tileData : bytes.size();
        bytes.insert(bytes.end(), m.data, m.data + m.dataLen);
    }

    // The fields carry no tags, so their order is fixed and each count or length decides where the
    // next field starts. The finished record is 100 bytes long.
    static Record valid() {
        Record r;
        r.u16(42 | (1 << 13));  // level 42, drop level
        r.u16(100);
        r.u16(200);
        r.u16(300);
        r.paramCount = r.bytes.size();
        // Two parameters follow, each a 16-bit key and a 16-bit value that packs smaller numbers
        // from bit 0 up in steps of five bits.
        r.u8(2);
        r.u16(0);
        r.u16(3 | (25 << 5));  // ginger: 3 at most, born rate 0.25
        r.u16(1);
        r.u16(1 | (2 << 5) | (4 << 10));  // filbert: 1, 2, every 4 moves
        r.map(3);
        r.map(1);
        r.portalCount = r.bytes.size();
        r.u8(1);
        r.portalWord = r.bytes.size();
        // Four nibbles from the low end: begin column, begin row, end column, end row.
        r.u16(0x8 | (0x2 << 4) | (0x1 << 8) | (0x9 << 12));  // (2, 8) -> (9, 1)
        // One flag bit per portal, starting at bit 0; set means that the portal teleports.
        r.u8(0x01);
        r.ruleCount = r.bytes.size();
        r.u8(1);
        r.ruleHead = r.bytes.size();
        // The high nibble counts the entries and the low one numbers the rule. Each entry is four
        // bytes: type, colour, data, weight.
        r.u8((2 << 4) | 1);  // two entries of "Initialization1"
        for (uint8_t b : {1, 2, 0, 60, 2, 3, 1, 40}) r.u8(b);
        r.spawnCount = r.bytes.size();
        r.u8(1);
        r.spawnRow = r.bytes.size();
        r.u8(0);
        r.u8(4);
        r.spawnRule = r.bytes.size();
        // The spawn tile names its rule by the same number as the low nibble of the rule head,
        // here 1.
        r.u16(1);
        r.moveLimit = r.bytes.size();
        r.u8(25);
        // Four goal pairs of kind and count.
        for (uint8_t b : {3, 10, 7, 0, 0, 0, 5, 2}) r.u8(b);
        return r;
    }
};

// An index entry is a three-byte offset, low byte first, so 0xFFFFFF is the largest it can hold.
Bytes indexFor(std::initializer_list<uint32_t> offsets) {
    Bytes index;
    for (uint32_t offset : offsets) {
        index.push_back(static_cast<uint8_t>(offset));
        index.push_back(static_cast<uint8_t>(offset >> 8));
        index.push_back(static_cast<uint8_t>(offset >> 16));
    }
    return index;
}

// Compares raw bytes, padding included, so a failed decode has to zero the whole struct and not
// just its fields.
bool cfgIsCleared() {
    static const s_level_cfg zero{};
    return std::memcmp(&g_level_cfg, &zero, sizeof zero) == 0;
}

// Ids count from 1: level 1 uses the first index entry. The result is 0 or -1, and the record
// lands in g_level_cfg.
int decodeBytes(uint16_t id, const Bytes& data, const Bytes& index) {
    return level_decode(id, data.data(), data.size(), index.data(), index.size());
}

TEST(LevelDecode, ReadsEveryFieldOfARecordAtItsIndexOffset) {
    const Record record = Record::valid();
    Bytes data(5, 0xAA);  // some other record first
    data.insert(data.end(), record.bytes.begin(), record.bytes.end());
    // Id 2 picks the second entry, offset 5, so a decoder that ignored the index would read the
    // filler bytes instead.
    ASSERT_EQ(decodeBytes(2, data, indexFor({0, 5})), 0);

    CtlLevelData* level = CtlLevelData::getInstance();
    ASSERT_EQ(level->setLevelData(&g_level_cfg), 1);
    EXPECT_EQ(level->getLvId(), 42);
    EXPECT_TRUE(level->isDropLevel());
    EXPECT_FALSE(level->isTimeLevel());
    EXPECT_EQ(level->getMoveLimit(), 25);
    EXPECT_EQ(*level->getScoreTargets(), (std::vector<float>{100, 200, 300}));
    EXPECT_EQ(level->getGingerMes()->maxExist, 3);
    EXPECT_FLOAT_EQ(level->getGingerMes()->bornRate, 0.25f);
    EXPECT_EQ(level->getFilbertMes()->minExist, 1);
    EXPECT_EQ(level->getFilbertMes()->maxExist, 2);
    EXPECT_EQ(level->getFilbertMes()->minStep, 4);
    EXPECT_EQ(std::vector<int32_t>(level->getTileMap(), level->getTileMap() + 90), wordsWithDistinct(3));
    EXPECT_EQ(std::vector<int32_t>(level->getTileCandy(), level->getTileCandy() + 90), wordsWithDistinct(1));

    ASSERT_EQ(level->getPortals()->size(), 1u);
    const s_portal& portal = level->getPortals()->front();
    EXPECT_EQ(portal.beginRow, 2);
    EXPECT_EQ(portal.beginColumn, 8);
    EXPECT_EQ(portal.endRow, 9);
    EXPECT_EQ(portal.endColumn, 1);
    EXPECT_TRUE(portal.teleport);

    // The count is asserted first because at() throws for a missing key.
    ASSERT_EQ(level->getAllRules()->count("Initialization1"), 1u);
    const auto& rule = level->getAllRules()->at("Initialization1");
    ASSERT_EQ(rule.size(), 2u);
    EXPECT_EQ(rule[1].type, 2);
    EXPECT_EQ(rule[1].color, 3);
    EXPECT_EQ(rule[1].data, 1);
    EXPECT_EQ(rule[1].weight, 40);
    ASSERT_EQ(level->getSpawnTiles()->size(), 1u);
    EXPECT_EQ(level->getSpawnTiles()->front().column, 4);
    EXPECT_EQ(level->getSpawnTiles()->front().rule, "Initialization1");

    // The pair (7, 0) is no goal although its kind is set.
    ASSERT_EQ(level->getWinCondition()->size(), 2u);
    EXPECT_EQ((*level->getWinCondition())[0].kind, 3);
    EXPECT_EQ((*level->getWinCondition())[0].count, 10);
    EXPECT_EQ((*level->getWinCondition())[1].kind, 5);
    EXPECT_EQ((*level->getWinCondition())[1].count, 2);
}

TEST(LevelDecode, StreamFormReadsTheSameRecord) {
    const Record record = Record::valid();
    const Bytes index = indexFor({0});
    ASSERT_EQ(decodeBytes(1, record.bytes, index), 0);
    // The copy is needed because the stream call below fills the same global.
    s_level_cfg fromBytes;
    std::memcpy(&fromBytes, &g_level_cfg, sizeof fromBytes);  // padding included, for memcmp

    FILE* data = std::tmpfile();
    FILE* indexFile = std::tmpfile();
    ASSERT_TRUE(data && indexFile);
    std::fwrite(record.bytes.data(), 1, record.bytes.size(), data);
    std::fwrite(index.data(), 1, index.size(), indexFile);
    // Both streams stand at their end after the writes, so the decoder has to position them
    // itself.
    EXPECT_EQ(level_decode(1, data, indexFile), 0);
    EXPECT_EQ(std::memcmp(&g_level_cfg, &fromBytes, sizeof fromBytes), 0);
    EXPECT_EQ(level_decode(2, data, indexFile), -1);
    std::fclose(data);
    std::fclose(indexFile);
}

struct HostileCase {
    const char* name;
    void (*spoil)(Record&);
};

TEST(LevelDecode, HostileRecordsFailCleanly) {
    // Each case changes one byte of a sound record. In the last one the rule head claims 15
    // entries, 60 bytes, while only 22 bytes follow it.
    const HostileCase cases[] = {
        {"parameter count past its buffer", [](Record& r) { r.bytes[r.paramCount] = 21; }},
        {"map bit data longer than a map", [](Record& r) { r.bytes[r.tileDataLen] = 91; }},
        {"palette of no whole words", [](Record& r) { r.bytes[r.tilePaletteLen] = 11; }},
        {"palette index past the palette", [](Record& r) { r.bytes[r.tileData] = 0xFF; }},
        {"portal count past its buffer", [](Record& r) { r.bytes[r.portalCount] = 51; }},
        {"portal off the board", [](Record& r) { r.bytes[r.portalWord] = 0xF9; }},
        {"rule count past its buffer", [](Record& r) { r.bytes[r.ruleCount] = 21; }},
        {"rule name past the slots", [](Record& r) { r.bytes[r.ruleHead] = (2 << 4) | 8; }},
        {"spawn count past its buffer", [](Record& r) { r.bytes[r.spawnCount] = 51; }},
        {"spawn tile off the board", [](Record& r) { r.bytes[r.spawnRow] = 10; }},
        {"spawn rule past the slots", [](Record& r) { r.bytes[r.spawnRule] = 9; }},
        {"counts running past the data", [](Record& r) { r.bytes[r.ruleHead] = (15 << 4) | 1; }},
    };
    engine::CapturingLog log;
    for (const HostileCase& c : cases) {
        // Built anew for each case, so that one spoiled byte does not carry over into the next.
        Record record = Record::valid();
        c.spoil(record);
        EXPECT_EQ(decodeBytes(1, record.bytes, indexFor({0})), -1) << c.name;
        EXPECT_TRUE(cfgIsCleared()) << c.name;
    }
    // Exactly one error per refused record: a second message for the same failure would break the
    // count too.
    EXPECT_EQ(log.count("level 1 not loaded", engine::LogLevel::Error), std::size(cases));
}

TEST(LevelDecode, EveryTruncationOfARecordFails) {
    const Record record = Record::valid();
    engine::CapturingLog log;
    // Lengths 1 to 99 cut the record at each byte, inside fields as well as between them.
    for (size_t length = 1; length < record.bytes.size(); ++length) {
        const Bytes cut(record.bytes.begin(), record.bytes.begin() + length);
        EXPECT_EQ(decodeBytes(1, cut, indexFor({0})), -1) << "length " << length;
        EXPECT_TRUE(cfgIsCleared()) << "length " << length;
    }
    // The full length must still load, which shows that the failures above came from the cut
    // alone.
    EXPECT_EQ(decodeBytes(1, record.bytes, indexFor({0})), 0);
}

TEST(LevelDecode, IdsTheIndexDoesNotCoverFail) {
    const Record record = Record::valid();
    engine::CapturingLog log;
    // Id 0 lies before the first entry and id 2 behind the last one.
    EXPECT_EQ(decodeBytes(0, record.bytes, indexFor({0})), -1);
    EXPECT_EQ(decodeBytes(2, record.bytes, indexFor({0})), -1);
    EXPECT_EQ(decodeBytes(1, record.bytes, Bytes{0, 0}), -1);                          // entry cut short
    // An offset equal to the data size points just behind the last byte, the nearest one that must
    // fail.
    EXPECT_EQ(decodeBytes(1, record.bytes, indexFor({static_cast<uint32_t>(record.bytes.size())})), -1);
    EXPECT_EQ(decodeBytes(1, record.bytes, indexFor({0xFFFFFF})), -1);
    EXPECT_EQ(level_decode(1, nullptr, 0, nullptr, 0), -1);
    EXPECT_TRUE(cfgIsCleared());
    EXPECT_TRUE(log.contains("there is no level 0"));
}

// ---- writing ------------------------------------------------------------------------------

Bytes fileBytes(FILE* file) {
    // Flushing and rewinding are required by the C library when a stream switches from writing to
    // reading.
    std::fflush(file);
    std::rewind(file);
    Bytes bytes;
    // An int, so that a data byte of 0xFF stays distinct from EOF.
    int c;
    while ((c = std::fgetc(file)) != EOF) bytes.push_back(static_cast<uint8_t>(c));
    return bytes;
}

TEST(LevelWrite, AppendsRecordsAndTheirRunningOffsets) {
    const Record record = Record::valid();
    ASSERT_EQ(decodeBytes(1, record.bytes, indexFor({0})), 0);
    FILE* data = std::tmpfile();
    FILE* index = std::tmpfile();
    // The running offset is a global that outlives a test, so it is reset before the first record.
    g_level_write_offset = 0;
    ASSERT_EQ(level_write(data, index), 0);
    ASSERT_EQ(level_write(data, index), 0);
    // Each index entry holds the offset before its record was added: 0, then 100, with the counter
    // ending at 200.
    EXPECT_EQ(g_level_write_offset, 2 * record.bytes.size());

    Bytes twice = record.bytes;
    twice.insert(twice.end(), record.bytes.begin(), record.bytes.end());
    EXPECT_EQ(fileBytes(data), twice);
    EXPECT_EQ(fileBytes(index), indexFor({0, static_cast<uint32_t>(record.bytes.size())}));
    std::fclose(data);
    std::fclose(index);
}

TEST(LevelWrite, NinePortalsTakeEighteenWordBytesAndTwoFlagBytes) {
    const Record base = Record::valid();
    ASSERT_EQ(decodeBytes(1, base.bytes, indexFor({0})), 0);
    g_level_cfg.portalCount = 9;
    // Portal i begins at row i, column i and ends at (0, 0), so all nine stay on the board and the
    // record can be decoded again below.
    for (int i = 0; i < 9; ++i) g_level_cfg.portals[i] = static_cast<uint16_t>(i % 9 | (i % 10) << 4);
    g_level_cfg.portalFlags[0] = 0;
    g_level_cfg.portalFlags[1] = 0x01;  // only portal 8
    FILE* data = std::tmpfile();
    FILE* index = std::tmpfile();
    g_level_write_offset = 0;
    ASSERT_EQ(level_write(data, index), 0);
    const Bytes bytes = fileBytes(data);
    // One portal (2 + 1 bytes) became nine (18 + 2 bytes).
    ASSERT_EQ(bytes.size(), base.bytes.size() - 3 + 20);
    // Nothing before the portals changed size, so the offset noted in the base record is still
    // valid here.
    EXPECT_EQ(bytes[base.portalCount], 9);
    EXPECT_EQ(bytes[base.portalCount + 1 + 18], 0x00);
    EXPECT_EQ(bytes[base.portalCount + 1 + 19], 0x01);

    ASSERT_EQ(decodeBytes(1, bytes, indexFor({0})), 0);
    CtlLevelData* level = CtlLevelData::getInstance();
    level->setLevelData(&g_level_cfg);
    ASSERT_EQ(level->getPortals()->size(), 9u);
    // Portal 8 takes bit 0 of the second flag byte, so a reader that looked only at the first byte
    // would miss it.
    for (int i = 0; i < 9; ++i) EXPECT_EQ((*level->getPortals())[i].teleport, i == 8) << "portal " << i;
    std::fclose(data);
    std::fclose(index);
}

TEST(LevelWrite, RefusesARecordOutOfBounds) {
    const Record record = Record::valid();
    ASSERT_EQ(decodeBytes(1, record.bytes, indexFor({0})), 0);
    // The count is spoiled after decoding, because the decoder itself would refuse it.
    g_level_cfg.spawnCount = 200;
    FILE* data = std::tmpfile();
    FILE* index = std::tmpfile();
    engine::CapturingLog log;
    EXPECT_EQ(level_write(data, index), -1);
    // The refusal must come before the first byte is written, otherwise data and index would no
    // longer match for later records.
    EXPECT_TRUE(fileBytes(data).empty());
    EXPECT_TRUE(fileBytes(index).empty());
    std::fclose(data);
    std::fclose(index);
}

}  // namespace
