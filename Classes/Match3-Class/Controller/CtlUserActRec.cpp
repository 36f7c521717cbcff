/*
 * Stores the decisions of one play in the queues of record_ and gives them back in the same order
 * for a replay. levelStart empties the record and sets recording_, the flag that the record calls
 * and most pops test. An action first stores its cells, then goes through recordMoveTime, which
 * adds a timing word and counts the action in the current round. saveFile turns the record into
 * bytes and then text; loading goes from text to words to bytes to queues, and replaces record_
 * only after decoding succeeds.
 */
#include "Match3-Class/Controller/CtlUserActRec.h"

#include <algorithm>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/ReplayText.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/PropertyList.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kLogTag = "CtlUserActRec";
constexpr uint32_t kTimingMask = 0x0FFFFFFF;

std::string& scriptFolder() {
    // Made on first use, so the folder can be set even while other static objects are still being
    // constructed.
    static std::string folder;
    return folder;
}

}  // namespace

CtlUserActRec* CtlUserActRec::getInstance() {
    static CtlUserActRec instance;
    return &instance;
}

void CtlUserActRec::setScriptFolder(const std::string& folder) { scriptFolder() = folder; }
const std::string& CtlUserActRec::getScriptFolder() { return scriptFolder(); }

uint8_t CtlUserActRec::cellByte(const engine::Vec2& cell) {
    const int column = static_cast<int>(cell.x);
    const int row = static_cast<int>(cell.y);
    // Column 3, row 5 gives 0x53. Only columns and rows from 0 to 15 come back unchanged from
    // cellFromByte.
    return static_cast<uint8_t>((row << 4) | (column & 0xF));
}

engine::Vec2 CtlUserActRec::cellFromByte(uint8_t cell) {
    return {static_cast<float>(cell & 0xF), static_cast<float>(cell >> 4)};
}

uint32_t CtlUserActRec::conversionCandy(GameCandy* candy) {
    const uint32_t kind = static_cast<uint32_t>(candy->getType());
    const uint32_t color = static_cast<uint32_t>(candy->getColor());
    const uint32_t data = static_cast<uint32_t>(candy->getData());
    // Kind takes bits 0-5, colour bits 6-8 and data the rest, so kind 5, colour 3, data 2 gives 5
    // + 192 + 1024 = 1221. Larger values are cut: colour 9 is stored as 1, and data loses its top
    // nine bits. The candy must not be null.
    return (kind & 0x3F) | ((color << 6) & 0x1FF) | (data << 9);
}

// --- Recording ---------------------------------------------------------------------------------

void CtlUserActRec::levelStart() {
    // Above the limit only the flag changes. The record and text of the earlier level stay, and
    // getSavedStr still returns that text.
    if (M3GVar::_lvId > kLastRecordedLevel) {
        recording_ = false;
        return;
    }
    recording_ = true;
    record_.reset();
    lastClock_ = engine::Clock::processorMicros();
    parseArea_.fill(0);
    parsedWords_ = 0;
    writeBuffer_.fill(0);
    text_.clear();
    writePosition_ = 0;
    fullLogged_ = false;
}

void CtlUserActRec::logFull(const char* name) {
    // One flag serves all queues, so after the first full queue of a level no other one is
    // reported.
    if (fullLogged_) return;
    fullLogged_ = true;
    engine::Log::format(engine::LogLevel::Warning, kLogTag, "the %s queue is full; later entries are not recorded",
                        name);
}

void CtlUserActRec::appendByte(ReplayRecord::ByteQueue& queue, uint8_t value, const char* name) {
    if (!record_.appendByte(queue, value)) logFull(name);
}

void CtlUserActRec::appendSwap(ReplayRecord::ByteQueue& queue, const engine::Vec2& from, const engine::Vec2& to,
                               const char* name) {
    if (!record_.appendBytes(queue, cellByte(from), cellByte(to))) logFull(name);
}

void CtlUserActRec::appendWord(ReplayRecord::WordQueue& queue, uint32_t value, const char* name) {
    if (!record_.appendWord(queue, value)) logFull(name);
}

void CtlUserActRec::RecordOneTileCandy(GameCandy* candy, const engine::Vec2& cell) {
    if (!recording_ || candy == nullptr) return;
    // Cells past the last row or column are folded onto it: row 11, column 2 is stored at 9 * 9 +
    // 2 = 83, replacing what was there. Negative cells are dropped below.
    const int row = std::min(static_cast<int>(cell.y), 9);
    const int column = std::min(static_cast<int>(cell.x), 8);
    if (row < 0 || column < 0) return;
    record_.board[row * 9 + column] = conversionCandy(candy);
}

void CtlUserActRec::recordOneDropCandy(GameCandy* candy, int n) {
    if (!recording_ || candy == nullptr || n < 0 || n >= ReplayRecord::kDropQueues) return;
    appendWord(record_.drops[n], conversionCandy(candy), "drop");
}

void CtlUserActRec::recordCandyOkAction(const engine::Vec2& from, const engine::Vec2& to) {
    if (!recording_) return;
    appendSwap(record_.swaps, from, to, "swap");
    // Its kind tells a replay which queue holds the cells of this action, so each swap needs both
    // entries.
    recordMoveTime(kActSwapMatch);
}

void CtlUserActRec::recordCandyUnlessAction(const engine::Vec2& from, const engine::Vec2& to) {
    if (!recording_) return;
    appendSwap(record_.noMatchSwaps, from, to, "no-match swap");
    recordMoveTime(kActSwapNoMatch);
}

void CtlUserActRec::recordOneInBoostAction(const engine::Vec2& cell) {
    if (!recording_) return;
    appendByte(record_.inBoostCells, cellByte(cell), "in-level boost cell");
    recordMoveTime(kActInBoost);
}

void CtlUserActRec::recordMoveTime(uint32_t kind) {
    if (!recording_) return;
    const int64_t now = engine::Clock::processorMicros();
    // The mask keeps a long wait out of the kind bits; the time wraps after 268435456 ms, about 74
    // hours. A matching swap after 1500 ms becomes 0x200005DC.
    const uint32_t elapsedMs = static_cast<uint32_t>((now - lastClock_) / 1000) & kTimingMask;
    appendWord(record_.timing, kind | elapsedMs, "timing");
    // Moves on even if the timing queue was full, so the next time still counts from this action.
    lastClock_ = now;
    // Until the first round ends the queue holds only its count: the first action opens round one
    // (adding to the count byte itself would claim an entry the record does not hold).
    ReplayRecord::ByteQueue& rounds = record_.rounds;
    if (rounds.entries() == 0 && !record_.appendByte(rounds, 0)) return logFull("round");
    // The last entry is the running round's action count. Two actions, a round end and one more
    // action leave the entries 2 and 1 behind a queue count of 2.
    if (rounds.entries() > 0) ++rounds.back();
}

void CtlUserActRec::recordLoopEndActNum() {
    if (recording_) appendByte(record_.rounds, 0, "round");
}

void CtlUserActRec::recordOneOutBoost(uint8_t kind, const engine::Vec2& cell) {
    if (!recording_) return;
    const uint32_t row = static_cast<uint32_t>(std::min(static_cast<int>(cell.y), 9));
    const uint32_t column = static_cast<uint32_t>(std::min(static_cast<int>(cell.x), 8));
    // Kind 3 at row 4, column 5 gives 0x345. The limits above keep a far cell on the board's last
    // row or column.
    appendWord(record_.outBoosts, (kind & 0xFu) << 8 | (row & 0xF) << 4 | (column & 0xF), "outside boost");
}

void CtlUserActRec::recordOneInBoost(uint8_t kind) {
    if (recording_) appendByte(record_.inBoosts, kind, "in-level boost");
}

void CtlUserActRec::recordRainBowNormal(uint8_t value) {
    if (recording_) appendByte(record_.plainRainbows, value, "plain rainbow");
}

void CtlUserActRec::recordRainBowSpeData(uint8_t value) {
    if (recording_) appendByte(record_.rainbowData, value, "rainbow data");
}

void CtlUserActRec::recordRainBowSpePos(const engine::Vec2& cell) {
    if (recording_) appendByte(record_.rainbowCells, cellByte(cell), "rainbow cell");
}

void CtlUserActRec::recordIceEatPos(const engine::Vec2& cell) {
    if (recording_) appendByte(record_.iceCells, cellByte(cell), "ice");
}

void CtlUserActRec::recordOneReroll(int index) {
    if (recording_) appendByte(record_.reshuffles, static_cast<uint8_t>(index), "reshuffle");
}

void CtlUserActRec::recordGingerRandomNum(int value) {
    if (recording_) appendByte(record_.gingerDraws, static_cast<uint8_t>(value), "ginger");
}

void CtlUserActRec::recordLevelState(int value) {
    // State, type and moves are single values, not queues, so a later call replaces the earlier
    // one.
    if (recording_) record_.levelState = static_cast<uint8_t>(value);
}

void CtlUserActRec::recordLevelType(int value) {
    if (recording_) record_.levelType = static_cast<uint8_t>(value);
}

void CtlUserActRec::recordLevelMoves(int value) {
    if (recording_) record_.levelMoves = static_cast<uint8_t>(value);
}

void CtlUserActRec::saveFile() {
    if (!recording_) return;
    // The queues never grow past the buffer, so the record always fits.
    writePosition_ = record_.encode(writeBuffer_.data(), writeBuffer_.size());
    // A second save in the same level puts another record behind the first; levelStart empties the
    // text.
    text_ += ReplayText::fromBytes(writeBuffer_.data(), writePosition_);
}

// --- Replay ------------------------------------------------------------------------------------

bool CtlUserActRec::readRecordText(std::string& text) {
    const std::string id = std::to_string(M3GVar::_lvId);
    if (!scriptMode_) {
        // Reports success whatever the file held; readDataFromString judges the text.
        text = engine::FileUtils::getInstance().getStringFromFile("recTxt_" + id + ".txt");
        return true;
    }
    std::string list = "gameVideo_level_" + id + ".plist";
    if (!scriptFolder().empty()) list = scriptFolder() + "/" + list;
    const engine::ValueVector entries = engine::PropertyList::readArray(list);
    // Raised before use, so the first read takes entry 1 and entry 0 is passed over. levelStart
    // does not reset it, and a failed read uses up its number too.
    ++scriptIndex_;
    if (scriptIndex_ < 0 || static_cast<size_t>(scriptIndex_) >= entries.size()) {
        engine::Log::format(engine::LogLevel::Warning, kLogTag, "%s has no entry %d", list.c_str(), scriptIndex_);
        return false;
    }
    text = entries[scriptIndex_].asString();
    return true;
}

int CtlUserActRec::readFile() {
    // Has to come before the load, since it empties record_. For a level above 100 it also turns
    // the flag off: the text is still loaded, but the pops that test the flag give their defaults.
    levelStart();
    std::string text;
    if (!readRecordText(text)) return -1;
    return readDataFromString(text);
}

int CtlUserActRec::readDataFromString(const std::string& text) {
    // Tested before parsing, so that a level with no record is not logged as a refused text.
    if (ReplayText::isNoRecord(text)) return -1;
    if (parseStrToIntArray(text) < 0) return -1;
    std::array<uint8_t, ReplayRecord::kBufferSize> bytes{};
    for (size_t i = 0; i < parsedWords_; ++i) {
        // Lowest byte first, whatever the machine's byte order: the word 0x04030201 becomes the
        // bytes 1, 2, 3, 4.
        for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<uint8_t>(parseArea_[i] >> (8 * b));
    }
    return readDataFromData(bytes.data(), 4 * parsedWords_);
}

int CtlUserActRec::parseStrToIntArray(const std::string& text) {
    // Parsed into a local array, so a text refused halfway leaves the parse area and its word
    // count as they were.
    std::array<uint32_t, ReplayRecord::kBufferSize / 4> words{};
    const int count = ReplayText::toWords(text, words.data(), words.size());
    if (count < 0) {
        engine::Log::write(engine::LogLevel::Warning, kLogTag, "a replay text was refused: not a record text");
        return -1;
    }
    parseArea_ = words;
    parsedWords_ = static_cast<size_t>(count);
    return count;
}

int CtlUserActRec::readDataFromData(const uint8_t* bytes, size_t size) {
    // Decoded into a separate record, so a refusal cannot leave record_ half replaced.
    ReplayRecord read;
    size_t used = 0;
    if (bytes == nullptr || !ReplayRecord::decode(bytes, size, read, used)) {
        engine::Log::format(engine::LogLevel::Warning, kLogTag,
                            "a replay record of %zu bytes was refused: its counts do not fit its data", size);
        return -1;
    }
    // The record's level type sets the level set being played; the stored byte stays as it was.
    M3GVar::_levelType = static_cast<int8_t>(read.levelType);
    // Must follow the line above, which still needs the loaded byte. getLevelType therefore goes
    // on giving the value from before the load.
    read.levelType = record_.levelType;
    record_ = std::move(read);
    return 0;
}

// --- Pops ----------------------------------------------------------------------------------------

bool CtlUserActRec::popByte(ReplayRecord::ByteQueue& queue, uint8_t& out) { return queue.popFront(out); }

engine::Vec2 CtlUserActRec::popCell(ReplayRecord::ByteQueue& queue, bool needsReplay) {
    uint8_t cell = 0;
    // The flag is tested first, so a refused call takes nothing from the queue.
    if ((needsReplay && !recording_) || !popByte(queue, cell)) return {-1, -1};
    return cellFromByte(cell);
}

int CtlUserActRec::popByteOr(ReplayRecord::ByteQueue& queue, int fallback) {
    uint8_t value = 0;
    // Where the fallback is 0, the caller cannot tell an empty queue from a recorded 0.
    if (!recording_ || !popByte(queue, value)) return fallback;
    return value;
}

uint32_t CtlUserActRec::popDropCandy(int n) {
    uint32_t word = 0;
    // The range test stands before the index, so a bad n never reaches the array.
    if (!recording_ || n < 0 || n >= ReplayRecord::kDropQueues || !record_.drops[n].popFront(word)) return 0;
    return word;
}

// A swap is stored as two cells, so it takes two pops, from and then to. The count at the front of
// a loaded queue comes out as a cell as well: a count of 20 reads as column 4, row 1.
engine::Vec2 CtlUserActRec::popCandyOkAction() { return popCell(record_.swaps, true); }
engine::Vec2 CtlUserActRec::popCandyUnlessAction() { return popCell(record_.noMatchSwaps, true); }
engine::Vec2 CtlUserActRec::getOneInBoostAction() { return popCell(record_.inBoostCells, true); }

engine::Vec2 CtlUserActRec::popBoostAction(int& kind) {
    ReplayRecord::ByteQueue& queue = record_.inBoostCells;
    // Both bytes must be there before either is taken; otherwise a lone cell would be lost. On
    // failure kind is left untouched.
    if (!recording_ || queue.items().size() < 2) return {-1, -1};
    uint8_t cell = 0;
    uint8_t boost = 0;
    popByte(queue, cell);
    popByte(queue, boost);
    kind = boost;
    return cellFromByte(cell);
}

engine::Vec2 CtlUserActRec::popRainBowSpePos() { return popCell(record_.rainbowCells, false); }
engine::Vec2 CtlUserActRec::popIceEatPos() { return popCell(record_.iceCells, false); }
int CtlUserActRec::getOneInBoost() { return popByteOr(record_.inBoosts, kNoInBoost); }
int CtlUserActRec::popRainBowSpeData() { return popByteOr(record_.rainbowData, kNoInBoost); }
int CtlUserActRec::popRainBowNormal() { return popByteOr(record_.plainRainbows, 0); }
int CtlUserActRec::popOneReroll() { return popByteOr(record_.reshuffles, 0); }
int CtlUserActRec::popGingerRandomNum() { return popByteOr(record_.gingerDraws, 0); }
int CtlUserActRec::popLoopEndActNum() { return popByteOr(record_.rounds, 0); }

int CtlUserActRec::popMoveTime(uint32_t& word) {
    if (!recording_ || !record_.timing.popFront(word)) return 0;
    return 1;
}

uint32_t CtlUserActRec::getTileCandy(const engine::Vec2& cell) const {
    const int column = static_cast<int>(cell.x);
    const int row = static_cast<int>(cell.y);
    // Cells past the edge give 0 here, though RecordOneTileCandy folds them onto the edge.
    if (!recording_ || column < 0 || column > 8 || row < 0 || row > 9) return 0;
    return record_.board[row * 9 + column];
}

std::vector<uint32_t> CtlUserActRec::getOutBoost() const {
    // A copy, so later pops or records do not change it. It does not test the flag, unlike the
    // getters below.
    return {record_.outBoosts.items().begin(), record_.outBoosts.items().end()};
}

int CtlUserActRec::getLevelState() const { return recording_ ? record_.levelState : 0; }
int CtlUserActRec::getLevelType() const { return recording_ ? record_.levelType : 0; }
int CtlUserActRec::getLevelMoves() const { return recording_ ? record_.levelMoves : 0; }
