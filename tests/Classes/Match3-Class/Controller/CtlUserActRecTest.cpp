/*
 * Checks the recorder that stores the moves and random draws of a level and gives them back for a
 * replay. During a level the record calls append to queues, saveFile() turns these into bytes and
 * then into a text of signed 32-bit decimal numbers ending in ">", and readDataFromString() or
 * readFile() loads such a text again. Queues begin with their own count, which also comes out as
 * the first pop. The recorder is a single shared instance, so levelStart() has to run between
 * recording and reading back to begin with an empty record.
 */
#include "Match3-Class/Controller/CtlUserActRec.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/GameStoreFixture.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/ReplayText.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace game_test {
namespace {

using engine::Vec2;

class CtlUserActRecTest : public GameStoreFixture {
protected:
    // The mode, the script folder and the record live in shared state that outlasts a test, so
    // each test begins from recorded mode, no folder and an empty level 1.
    void SetUp() override {
        GameStoreFixture::SetUp();
        savedLevel_ = M3GVar::_lvId;
        savedType_ = M3GVar::_levelType;
        rec()->setLevelMode(false);
        CtlUserActRec::setScriptFolder("");
        startLevel(1);
    }
    void TearDown() override {
        M3GVar::_lvId = savedLevel_;
        M3GVar::_levelType = savedType_;
        rec()->setLevelMode(false);
        CtlUserActRec::setScriptFolder("");
        startLevel(1);
        GameStoreFixture::TearDown();
    }

    static CtlUserActRec* rec() { return CtlUserActRec::getInstance(); }
    static void startLevel(int id) {
        // The id has to be set first, because levelStart() uses it to decide whether this level is
        // recorded.
        M3GVar::_lvId = id;
        rec()->levelStart();
    }
    static std::vector<uint8_t> savedBytes() {
        // Saving fills the write buffer and sets the write position, so both are read after it.
        // The bytes are copied out, which lets two saves be compared.
        rec()->saveFile();
        const uint8_t* bytes = rec()->getWriteBuffer();
        return {bytes, bytes + rec()->getWritePosition()};
    }
    // The numbers of a record text, without the final ">".
    static std::vector<long long> numbers(const std::string& text) {
        std::vector<long long> out;
        std::istringstream in(text);
        std::string token;
        while (std::getline(in, token, ',')) {
            // The closing mark is skipped. Any other token must be a number, since stoll throws on
            // text it cannot convert.
            if (token != ">") out.push_back(std::stoll(token));
        }
        return out;
    }
    // The text of an empty record with some of its numbers replaced (by index).
    static std::string emptyRecordTextWith(const std::map<size_t, long long>& replaced) {
        // This starts level 1 anew, so the record being built or replayed is lost. Callers make
        // their texts before they load or record anything they still need.
        startLevel(1);
        rec()->saveFile();
        std::vector<long long> all = numbers(rec()->getSavedStr());
        // at() throws on an index past the 105 numbers, so a wrong index ends the test instead of
        // writing outside the vector.
        for (const auto& [index, value] : replaced) all.at(index) = value;
        std::string text;
        for (long long n : all) text += std::to_string(n) + ",";
        return text + ">";
    }

    int savedLevel_ = 0;
    int savedType_ = 0;
};

TEST_F(CtlUserActRecTest, LevelsUpToAHundredAreRecordedAndLaterOnesAreNot) {
    // 100 is the last level with recording, 101 the first without.
    startLevel(100);
    EXPECT_TRUE(rec()->isRecording());
    rec()->recordOneReroll(3);
    EXPECT_EQ(rec()->getRecord().reshuffles.entries(), 1u);

    startLevel(101);
    // Starting level 101 leaves the previous record in place. Its single reshuffle entry is used
    // below to show that nothing was added or cleared.
    EXPECT_FALSE(rec()->isRecording());
    // Off: every record operation does nothing, every pop gives its default.
    const std::vector<std::function<void()>> records = {
        [] { rec()->recordCandyOkAction({1, 1}, {2, 1}); },
        [] { rec()->recordCandyUnlessAction({1, 1}, {2, 1}); },
        [] { rec()->recordOneInBoostAction({1, 1}); },
        [] { rec()->recordMoveTime(CtlUserActRec::kActSwapMatch); },
        [] { rec()->recordLoopEndActNum(); },
        [] { rec()->recordOneOutBoost(2, {1, 1}); },
        [] { rec()->recordOneInBoost(2); },
        [] { rec()->recordRainBowNormal(2); },
        [] { rec()->recordRainBowSpeData(2); },
        [] { rec()->recordRainBowSpePos({1, 1}); },
        [] { rec()->recordIceEatPos({1, 1}); },
        [] { rec()->recordOneReroll(2); },
        [] { rec()->recordGingerRandomNum(2); },
        [] { rec()->recordLevelState(2); },
        [] { rec()->recordLevelMoves(2); },
        [] { rec()->saveFile(); },
    };
    const std::vector<uint8_t> before(rec()->getWriteBuffer(), rec()->getWriteBuffer() + 418);
    for (const auto& record : records) record();
    EXPECT_EQ(rec()->getRecord().reshuffles.entries(), 1u);  // still the level-100 record
    EXPECT_EQ(rec()->getRecord().swaps.entries(), 0u);
    EXPECT_EQ(rec()->getRecord().timing.entries(), 0u);
    EXPECT_EQ(rec()->getRecord().outBoosts.entries(), 0u);
    EXPECT_EQ(rec()->getSavedStr(), "");

    int kind = 5;
    uint32_t word = 7;
    // The defaults differ by kind: 0 for draws, counts and level values, (-1, -1) for cells, and
    // 97 for the in-boost and the rainbow's special data. A caller cannot test for 0 alone.
    EXPECT_EQ(rec()->popOneReroll(), 0);
    EXPECT_EQ(rec()->popDropCandy(0), 0u);
    EXPECT_EQ(rec()->popCandyOkAction(), Vec2(-1, -1));
    EXPECT_EQ(rec()->popCandyUnlessAction(), Vec2(-1, -1));
    EXPECT_EQ(rec()->getOneInBoostAction(), Vec2(-1, -1));
    EXPECT_EQ(rec()->popBoostAction(kind), Vec2(-1, -1));
    EXPECT_EQ(rec()->getOneInBoost(), 97);
    EXPECT_EQ(rec()->popRainBowSpeData(), 97);
    EXPECT_EQ(rec()->popRainBowNormal(), 0);
    EXPECT_EQ(rec()->popGingerRandomNum(), 0);
    EXPECT_EQ(rec()->popLoopEndActNum(), 0);
    EXPECT_EQ(rec()->popMoveTime(word), 0);
    EXPECT_EQ(rec()->getTileCandy({0, 0}), 0u);
    EXPECT_EQ(rec()->getLevelState(), 0);
    EXPECT_EQ(rec()->getLevelMoves(), 0);
}

TEST_F(CtlUserActRecTest, SwapsAreTwoCellBytesEachWithATimingWordAndARoundCount) {
    // Set before the level starts, since levelStart() takes the time from which the first action
    // is measured.
    engine::Clock::setProcessorMicros(1'000'000);
    startLevel(7);
    engine::Clock::setProcessorMicros(1'250'000);
    rec()->recordCandyOkAction({3, 4}, {4, 4});
    engine::Clock::setProcessorMicros(1'300'000);
    rec()->recordCandyOkAction({0, 9}, {0, 8});
    // Closes the first round after two actions. The two actions that follow are counted in the
    // second round, which is still open when the record is read.
    rec()->recordLoopEndActNum();
    rec()->recordCandyUnlessAction({2, 2}, {2, 3});
    rec()->recordOneInBoostAction({8, 1});

    const ReplayRecord& r = rec()->getRecord();
    // A cell is one byte with y in the high and x in the low four bits, so (3, 4) becomes 0x43 and
    // (0, 9) becomes 0x90. The leading 4 counts bytes, not swaps: two swaps of two cells each.
    EXPECT_EQ(std::vector<uint8_t>(r.swaps.items().begin(), r.swaps.items().end()),
              (std::vector<uint8_t>{4, 0x43, 0x44, 0x90, 0x80}));
    EXPECT_EQ(std::vector<uint8_t>(r.noMatchSwaps.items().begin(), r.noMatchSwaps.items().end()),
              (std::vector<uint8_t>{2, 0x22, 0x32}));
    EXPECT_EQ(std::vector<uint8_t>(r.inBoostCells.items().begin(), r.inBoostCells.items().end()),
              (std::vector<uint8_t>{1, 0x18}));
    // The first timing word measures from levelStart; each counts into the current round.
    EXPECT_EQ(std::vector<uint32_t>(r.timing.items().begin(), r.timing.items().end()),
              (std::vector<uint32_t>{4, 0x20000000 | 250, 0x20000000 | 50, 0x10000000, 0x30000000}));
    // The count 2 comes first, followed by two actions for each of the two rounds.
    EXPECT_EQ(std::vector<uint8_t>(r.rounds.items().begin(), r.rounds.items().end()),
              (std::vector<uint8_t>{2, 2, 2}));
}

TEST_F(CtlUserActRecTest, ByteSizedValuesAndBoostCellsAreCutToTheirFields) {
    rec()->recordOneReroll(300);
    rec()->recordGingerRandomNum(-1);
    rec()->recordOneOutBoost(0x13, {12, 15});
    rec()->recordOneOutBoost(2, {3, 1});
    rec()->recordLevelMoves(0x1FF);
    // 300 - 256 = 44, and -1 becomes 255, because one byte is kept of each value.
    EXPECT_EQ(rec()->getRecord().reshuffles.items().back(), 44);
    EXPECT_EQ(rec()->getRecord().gingerDraws.items().back(), 255);
    // A boost word has the kind in bits 8 to 11 above the cell byte, so kind 2 at (3, 1) is 0x213.
    // From kind 0x13 the low digit 3 is kept, and the cell (12, 15) comes out as x 8 and y 9.
    EXPECT_EQ(rec()->getOutBoost(), (std::vector<uint32_t>{2, 0x398, 0x213}));
    EXPECT_EQ(rec()->getLevelMoves(), 0xFF);
}

TEST_F(CtlUserActRecTest, AnEmptyRecordIsFourHundredEighteenBytes) {
    const std::vector<uint8_t> bytes = savedBytes();
    EXPECT_EQ(bytes.size(), 418u);
    EXPECT_EQ(bytes, std::vector<uint8_t>(418, 0));
    // 104 whole words and one number for the last two bytes, then ">".
    const std::string text = rec()->getSavedStr();
    // 104 * 4 + 2 = 418. The last two bytes still take a number of their own.
    EXPECT_EQ(numbers(text).size(), 105u);
    EXPECT_EQ(text.back(), '>');
    EXPECT_EQ(text.substr(text.size() - 3), "0,>");
}

TEST_F(CtlUserActRecTest, ARecordComesBackFromItsTextQueueByQueue) {
    rec()->recordCandyOkAction({1, 2}, {1, 3});
    rec()->recordOneReroll(5);
    rec()->recordOneReroll(0);
    rec()->recordOneOutBoost(4, {2, 6});
    rec()->recordIceEatPos({7, 9});
    rec()->recordRainBowSpePos({0, 1});
    rec()->recordRainBowSpeData(12);
    rec()->recordRainBowNormal(3);
    rec()->recordOneInBoost(9);
    rec()->recordGingerRandomNum(77);
    rec()->recordLevelState(2);
    rec()->recordLevelType(-3);
    rec()->recordLevelMoves(25);
    const std::vector<uint8_t> bytes = savedBytes();
    const std::string text = rec()->getSavedStr();

    // A value that differs from the recorded -3, so the check below can tell that the type really
    // came from the text.
    M3GVar::_levelType = 24;
    startLevel(1);
    ASSERT_EQ(rec()->readDataFromString(text), 0);
    // The level type goes to the level set being played, sign-extended; the other bytes are kept.
    EXPECT_EQ(M3GVar::_levelType, -3);
    EXPECT_EQ(rec()->getLevelType(), 0);
    EXPECT_EQ(rec()->getLevelState(), 2);
    EXPECT_EQ(rec()->getLevelMoves(), 25);

    // The first pop of a queue is its count.
    EXPECT_EQ(rec()->popOneReroll(), 2);
    EXPECT_EQ(rec()->popOneReroll(), 5);
    EXPECT_EQ(rec()->popOneReroll(), 0);
    EXPECT_EQ(rec()->popOneReroll(), 0);  // empty
    EXPECT_EQ(rec()->popCandyOkAction(), Vec2(2, 0));  // the count byte 2 read as a cell
    EXPECT_EQ(rec()->popCandyOkAction(), Vec2(1, 2));
    EXPECT_EQ(rec()->popCandyOkAction(), Vec2(1, 3));
    // The count byte 1 read as a cell is x 1, y 0. After the one real cell the empty queue gives
    // (-1, -1).
    EXPECT_EQ(rec()->popIceEatPos(), Vec2(1, 0));
    EXPECT_EQ(rec()->popIceEatPos(), Vec2(7, 9));
    EXPECT_EQ(rec()->popIceEatPos(), Vec2(-1, -1));
    EXPECT_EQ(rec()->getOutBoost(), (std::vector<uint32_t>{1, 0x462}));
    uint32_t word = 0;
    // The return value tells whether a word was there. The first word is the count, as in the byte
    // queues.
    EXPECT_EQ(rec()->popMoveTime(word), 1);
    EXPECT_EQ(word, 1u);
    EXPECT_EQ(rec()->popMoveTime(word), 1);
    // The time in the lower bits depends on the clock, so the check is limited to the kind.
    EXPECT_EQ(word & 0xF0000000, 0x20000000u);
    EXPECT_EQ(rec()->popMoveTime(word), 0);

    // Saved again, the untouched queues give the same bytes.
    startLevel(1);
    ASSERT_EQ(rec()->readDataFromString(text), 0);
    // Loading hands the level type to M3GVar and leaves 0 in the record. Without setting it again
    // the saved bytes would differ in that place.
    rec()->recordLevelType(-3);
    EXPECT_EQ(savedBytes(), bytes);
}

TEST_F(CtlUserActRecTest, WordsAreWrittenSignedAndReadBack) {
    const std::string text = emptyRecordTextWith({{0, 5}, {1, -1}});
    // rfind() with position 0 tests whether the text starts with these numbers.
    ASSERT_EQ(text.rfind("5,-1,0,", 0), 0u);
    startLevel(1);
    ASSERT_EQ(rec()->readDataFromString(text), 0);
    EXPECT_EQ(rec()->getTileCandy({0, 0}), 5u);
    // -1 in the text is the word with all 32 bits set. Words 0 and 1 belong to the cells (0, 0)
    // and (1, 0).
    EXPECT_EQ(rec()->getTileCandy({1, 0}), 0xFFFFFFFFu);
    rec()->saveFile();
    EXPECT_EQ(rec()->getSavedStr().rfind("5,-1,0,", 0), 0u);
    const uint8_t* bytes = rec()->getWriteBuffer();
    // The lowest byte of a word comes first, so 5 is stored as 5, 0, 0, 0.
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 8), (std::vector<uint8_t>{5, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}));
}

TEST_F(CtlUserActRecTest, HostileTextsAreRefusedAndTheLoadedRecordStays) {
    // The value 42 marks the good record, so it can be recognised after each refused text.
    rec()->recordOneReroll(42);
    rec()->saveFile();
    const std::string good = rec()->getSavedStr();
    std::string overLong;
    for (int i = 0; i < 3085; ++i) overLong += "0,";
    // In an empty record word 90 is drop queue 0's count and word 99 starts with the swap count.
    struct Case {
        const char* name;
        std::string text;
    };
    // The cases cover the form of the text, its length and the counts inside it. For example, word
    // 99 starts at byte 396, so 21 of the 418 bytes follow its count byte and a count of 100
    // cannot be met. The byte 0x80 is -128 when read as signed, and 4294967296 is the first number
    // that no longer fits 32 bits.
    const std::vector<Case> cases = {
        {"empty", ""},
        {"no record", "#5,-1,>"},
        {"not a number", "12,abc,>"},
        {"last number without its comma", good.substr(0, good.size() - 2)},
        {"number past 32 bits", "4294967296,>"},
        {"cut short", good.substr(0, good.find(',') + 1) + ">"},
        {"more numbers than the buffer", overLong + ">"},
        {"word count past the data", emptyRecordTextWith({{90, 1000000}})},
        {"negative word count", emptyRecordTextWith({{90, -5}})},
        {"count byte past the data", emptyRecordTextWith({{99, 100}})},
        {"negative count byte", emptyRecordTextWith({{99, 0x80}})},
        {"a whole word after the record", good.substr(0, good.size() - 1) + "0,>"},
    };
    for (const Case& c : cases) {
        // The good record is loaded again for every case, so one case cannot influence the next.
        startLevel(1);
        ASSERT_EQ(rec()->readDataFromString(good), 0);
        EXPECT_EQ(rec()->readDataFromString(c.text), -1) << c.name;
        // The record read before is still there.
        EXPECT_EQ(rec()->getRecord().reshuffles.items().back(), 42) << c.name;
    }
    // Without replaced numbers the helper's text is accepted, so its cases above fail because of
    // the changed count and not because of the helper.
    EXPECT_EQ(rec()->readDataFromString(emptyRecordTextWith({})), 0);
}

TEST_F(CtlUserActRecTest, QueuesStopGrowingBeforeTheirCountWouldPassAHundredTwentySeven) {
    engine::CapturingLog log;
    for (int i = 0; i < 70; ++i) rec()->recordCandyOkAction({1, 1}, {1, 2});
    // Each swap adds two bytes, and a swap is stored whole or not at all. 126 + 2 would pass 127,
    // the largest value of a signed count byte.
    EXPECT_EQ(rec()->getRecord().swaps.items().front(), 126);  // 63 swaps; the 64th would need 128
    for (int i = 0; i < 200; ++i) rec()->recordOneReroll(i);
    EXPECT_EQ(rec()->getRecord().reshuffles.items().front(), 127);
    // One byte per reshuffle lets this queue reach 127 entries, the values 0 to 126. Later values
    // are dropped and the earlier ones stay.
    EXPECT_EQ(rec()->getRecord().reshuffles.items().back(), 126);
    // Two queues ran full and many calls were turned away, yet one message is logged for the
    // level.
    EXPECT_EQ(log.count("queue is full"), 1u);  // once per level

    // Word queues stop where the record would no longer fit its buffers.
    for (int i = 0; i < 4000; ++i) rec()->recordOneOutBoost(1, {0, 0});
    const std::vector<uint8_t> bytes = savedBytes();
    EXPECT_LE(bytes.size(), ReplayRecord::kBufferSize);
    // Fewer than four bytes are left, so the queue stopped when one more word would not have
    // fitted and not earlier.
    EXPECT_GT(bytes.size(), ReplayRecord::kBufferSize - 4);
    const std::string text = rec()->getSavedStr();
    startLevel(1);
    // A record filled up to this limit must still load and give the same bytes when saved again.
    ASSERT_EQ(rec()->readDataFromString(text), 0);
    EXPECT_EQ(savedBytes(), bytes);
}

// Adds record files and script lists to the recorder's tests. Its helpers produce record texts by
// really recording, which leaves level 1 as the current level, so a test sets the level id after
// calling them.
class CtlUserActRecFileTest : public CtlUserActRecTest {
protected:
    // The texts go into the XML unescaped. Digits, commas, "-", "#" and ">" need no escaping
    // there, but "<" or "&" would break the list.
    static std::string plistOfTexts(const std::vector<std::string>& texts) {
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><array>";
        for (const std::string& t : texts) xml += "<string>" + t + "</string>";
        return xml + "</array></plist>";
    }
    static std::string recordWithReshuffle(int index) {
        startLevel(1);
        rec()->recordOneReroll(index);
        rec()->saveFile();
        return rec()->getSavedStr();
    }
};

TEST_F(CtlUserActRecFileTest, ReadFileTakesTheLevelsRecordFile) {
    // The line break after the closing mark must not make the file unreadable.
    putResource("recTxt_7.txt", recordWithReshuffle(9) + "\n");
    // Set after the file was made, because recordWithReshuffle() switches to level 1. readFile()
    // picks the file name by this id.
    M3GVar::_lvId = 7;
    ASSERT_EQ(rec()->readFile(), 0);
    EXPECT_EQ(rec()->popOneReroll(), 1);
    EXPECT_EQ(rec()->popOneReroll(), 9);

    putResource("recTxt_8.txt", "#no record");
    M3GVar::_lvId = 8;
    // A file without a record and a missing file give the same result, -1.
    EXPECT_EQ(rec()->readFile(), -1);
    M3GVar::_lvId = 9;  // no file at all
    EXPECT_EQ(rec()->readFile(), -1);
}

TEST_F(CtlUserActRecFileTest, ScriptModeTakesTheNextEntryOfTheListFromOne) {
    // The script index lives for the process: the list is laid out from where it stands.
    const int first = rec()->getScriptIndex();
    // readFile() moves the index on before it takes an entry, so the entries up to and including
    // the current index are filler. With an index of 0 there is one filler and the three real
    // entries are at 1, 2 and 3. The reshuffle 99 would show up in the draws if a filler were
    // read.
    std::vector<std::string> texts(first + 1, recordWithReshuffle(99));
    for (const std::string& t : {recordWithReshuffle(2), std::string("#"), recordWithReshuffle(4)}) texts.push_back(t);
    // The process id keeps test processes that run at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("marlowen-scripts-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The temporary stream is closed at the end of this statement, so the list is fully written
    // before it is read.
    std::ofstream(folder / "gameVideo_level_3.plist") << plistOfTexts(texts);
    CtlUserActRec::setScriptFolder(folder.string());
    rec()->setLevelMode(true);
    M3GVar::_lvId = 3;

    std::vector<int> results;
    std::vector<int> draws;
    for (int i = 0; i < 4; ++i) {
        // Read once more than there are entries, to reach the end of the list.
        results.push_back(rec()->readFile());
        rec()->popOneReroll();  // the count
        // After a read that returned -1 this gives 0, since the two pops of the round before have
        // already emptied its queue.
        draws.push_back(rec()->popOneReroll());
    }
    std::filesystem::remove_all(folder);
    // The next entry, then a "no record" entry, then the last, then nothing past the end.
    EXPECT_EQ(results, (std::vector<int>{0, -1, 0, -1}));
    EXPECT_EQ(draws, (std::vector<int>{2, 0, 4, 0}));
    // All four calls moved the index on, including the two that returned -1, so an entry without a
    // record does not block those behind it.
    EXPECT_EQ(rec()->getScriptIndex(), first + 4);
}

}  // namespace
}  // namespace game_test
