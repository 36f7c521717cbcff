#include "Match3-Class/Controller/CtlLevelRecord.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cstring>
#include <utility>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/GameCandy12.h"
#include "Match3-Class/Candy/GameCandy18.h"
#include "Match3-Class/Candy/GameCandy19.h"
#include "Match3-Class/Candy/GameCandy25.h"
#include "Match3-Class/Candy/GameCandy28.h"
#include "Match3-Class/Candy/GameCandy9.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Tile/GameTile.h"
#include "Match3-Class/Tile/TileObj.h"
#include "kestrow_sdk/KestRowClass/Net/RaveVeriNet.h"

static_assert(CtlLevelRecord::kCells == CtlGridMap::ROWS * CtlGridMap::COLUMNS);
static_assert(CtlLevelRecord::kCells <= RecordStamp::kWatchCells);

namespace {

CtlLevelRecord* instance = nullptr;

struct CrossCheck {
    bool on = false;
    int32_t faults = 0;
    std::string first;
};
CrossCheck crossCheck;

// The value a goal's count must fall below to be written when its history is still empty.
constexpr int32_t kNoGoalCountYet = 999;

std::string frameKeyOf(int32_t frame) { return std::to_string(frame) + "f"; }

std::string descriptionKey(int32_t a, int32_t b, int32_t c) {
    return std::to_string(a) + "-" + std::to_string(b) + "-" + std::to_string(c);
}

// "[" items joined by "," "]"; an empty list is "[]".
std::string listOf(const std::vector<std::string>& items) {
    std::string out = "[";
    for (const std::string& item : items) out += item + ",";
    if (out.size() > 1) out.pop_back();
    return out + "]";
}

std::string member(const char* name, int32_t value) { return std::string("\"") + name + "\":" + std::to_string(value); }

// A piece's data as recorded, for a piece whose kind is known.
inline int32_t recordedCandyData(GameCandy* candy, int32_t type) {
    const int32_t data = candy->getData();
    switch (type) {
        case 25: return data * 2 + (static_cast<GameCandy25*>(candy)->hasSeal() ? 1 : 0);
        case 9: {
            const auto* penguinBox = static_cast<GameCandy9*>(candy);
            const bool open = penguinBox->isOpen();
            const bool penguin = penguinBox->hasPenguin();
            if (open && penguin) return data | 0x3;
            return penguin ? 1 : open ? 2 : 0;
        }
        case 12: return data * 8 + static_cast<GameCandy12*>(candy)->getSquareDir();
        case 19: return data * 2 + (static_cast<GameCandy19*>(candy)->getSkinNum() != 0 ? 1 : 0);
        case 18: return data * 2 + (static_cast<GameCandy18*>(candy)->getGroupType() != 0 ? 1 : 0);
        default: return data;
    }
}

// The hits the tile's objects still take, summed over its hit stack.
inline int32_t recordedTileData(const GameTile* tile) {
    int32_t sum = 0;
    for (TileObj* obj : tile->beatTileObjs()) sum += obj->getTileObjData();
    return sum;
}

// Calls `visit` with the stamp of everything the record reads of the cell: the cell, its tile, the
// tile's hit objects, its piece and the piece frozen inside an ice block.
template <typename Visit>
inline void forEachStamp(const CtlGrid& grid, Visit&& visit) {
    visit(grid.recordStamp());
    if (const GameTile* tile = grid.getTile()) {
        visit(tile->recordStamp());
        for (const TileObj* obj : tile->beatTileObjs()) visit(obj->recordStamp());
    }
    GameCandy* candy = grid.getCandy();
    if (candy == nullptr) return;
    visit(candy->recordStamp());
    if (candy->getType() != 28) return;
    if (const GameCandy* inside = static_cast<GameCandy28*>(candy)->getIceCandy()) visit(inside->recordStamp());
}

// The piece the record reads of a cell (null: none): its piece, or the piece frozen inside it.
inline GameCandy* recordedPiece(const CtlGrid& grid, int32_t& type) {
    GameCandy* candy = grid.getCandy();
    if (candy == nullptr) return nullptr;
    type = candy->getType();
    if (type == 28) {
        if (GameCandy* inside = static_cast<GameCandy28*>(candy)->getIceCandy()) {
            type = inside->getType();
            return inside;
        }
    }
    return candy;
}

// One cell of the live board as the record reads it.
inline s_record_cell readCell(const CtlGrid& grid, int32_t index) {
    s_record_cell cell;
    cell.index = index;
    if (GameTile* tile = grid.getTile()) {
        cell.hasTile = 1;
        cell.tileAttr = static_cast<int32_t>(tile->getTileAttr());
        cell.tileData = recordedTileData(tile);
        cell.honey = tile->hasHoney() ? 1 : 0;
    }
    int32_t type = 0;
    // An ice block is recorded as the piece frozen inside it.
    GameCandy* candy = recordedPiece(grid, type);
    if (candy == nullptr) return cell;
    cell.hasCandy = 1;
    cell.candyType = type;
    cell.candyColor = candy->getColor();
    cell.candyData = recordedCandyData(candy, type);
    cell.x = static_cast<int32_t>(candy->getPositionX());
    cell.y = static_cast<int32_t>(candy->getPositionY());
    return cell;
}

// The cell (null: none) reads the object of `stamp`.
inline bool cellReads(const CtlGrid* grid, const RecordStamp& stamp) {
    if (grid == nullptr) return false;
    bool reads = false;
    forEachStamp(*grid, [&](const RecordStamp& seen) { reads = reads || &seen == &stamp; });
    return reads;
}

// Watches what the cell at `index` reads for that cell. A stamp still read by the cell it was
// watched for is read by both: it is watched as shared.
inline void watchCell(const CtlGridMap& map, const CtlGrid& grid, int32_t index) {
    forEachStamp(grid, [&](const RecordStamp& stamp) {
        const int32_t watcher = stamp.watchedCell();
        if (watcher == index || watcher == RecordStamp::kShared) return;
        const bool shared = watcher >= 0 && cellReads(map.getCtlGridAt(watcher), stamp);
        stamp.watchFor(shared ? RecordStamp::kShared : index);
    });
}

// The decimal text of 0 to 999, each followed by '|', in four bytes.
constexpr std::array<std::array<char, 4>, 1000> makeSmallNumberTexts() {
    std::array<std::array<char, 4>, 1000> texts{};
    for (uint32_t n = 0; n < 1000; ++n) {
        std::array<char, 4>& text = texts[n];
        size_t length = 0;
        if (n >= 100) text[length++] = static_cast<char>('0' + n / 100);
        if (n >= 10) text[length++] = static_cast<char>('0' + n / 10 % 10);
        text[length++] = static_cast<char>('0' + n % 10);
        text[length] = '|';
    }
    return texts;
}
constexpr std::array<std::array<char, 4>, 1000> kSmallNumbers = makeSmallNumberTexts();

// Writes the decimal text of `value` followed by '|' at `out` (at most 12 characters, and at least
// 4 bytes of room), as std::to_chars would write the number; returns the end. A cell's numbers
// are mostly below 1000.
inline char* writeField(char* out, int32_t value) {
    if (value >= 0 && value < 1000) {
        std::memcpy(out, kSmallNumbers[static_cast<size_t>(value)].data(), 4);
        // Its length is counted rather than looked up: one table line less to fetch.
        return out + 2 + (value >= 10) + (value >= 100);
    }
    out = std::to_chars(out, out + 11, value).ptr;
    *out++ = '|';
    return out;
}

}  // namespace

CtlLevelRecord* CtlLevelRecord::getInstance() {
    if (instance == nullptr) instance = new CtlLevelRecord();
    return instance;
}

void CtlLevelRecord::destroyInstance() {
    delete instance;
    instance = nullptr;
}

CtlLevelRecord::CtlLevelRecord() {
    // Room for a whole board up front: no frame of play grows these.
    slots_.reserve(kCells);
    changedText_.resize(changedTextRoom(kCells));
    readGoalKinds_.reserve(8);
    readRemaining_.reserve(8);
    resetCtlLevelRecord();
}

void CtlLevelRecord::setBoardReader(BoardReader reader) { boardReader_ = std::move(reader); }

void CtlLevelRecord::init(int32_t levelId) {
    resetCtlLevelRecord();
    levelId_ = levelId;
    // A new buffer for every record, so no record grows into the room an earlier one left.
    std::string document;
    document.reserve(kDocumentRoom);
    document += "{" + member("level_id", levelId_) + "," + member("record_version", 2);
    document_ = std::move(document);
}

void CtlLevelRecord::resetCtlLevelRecord() {
    frame_ = -1;
    levelId_ = 0;
    slots_.clear();
    changedTextLength_ = 0;
    liveSlots_ = 0;
    liveReadings_ = false;
    board_ = s_record_board{};
    document_.clear();
    paused_ = false;
    stopped_ = false;
    recordOpened_ = false;
    candies_.clear();
    tiles_.clear();
    goalHistory_.clear();
    goalLows_.clear();
    touchHistory_.clear();
    moveHistory_.clear();
    lastMovesLeft_ = 0;
    liveGoals_ = false;
}

std::string CtlLevelRecord::frameKey() const { return frameKeyOf(frame_); }

void CtlLevelRecord::recordLevel() {
    ++frame_;
    if (paused_ || stopped_) return;

    const size_t previousCount = slots_.size();
    changedTextLength_ = 0;
    size_t count = 0;
    bool goalsRead = true;
    if (boardReader_) {
        board_ = boardReader_();
        liveReadings_ = false;
        liveGoals_ = false;
        count = board_.cells.size();
        if (changedText_.size() < changedTextRoom(count)) changedText_.resize(changedTextRoom(count));
        for (size_t slot = 0; slot < count; ++slot) noteChangedCell(slot, board_.cells[slot]);
    } else {
        count = noteLiveCells();
        goalsRead = readLiveGoalsIfChanged();
    }
    // Only a new reading of a whole board changes the number of slots.
    if (slots_.size() != count) slots_.resize(count);

    if (!recordOpened_) {
        writeFirstSnapshot(board_);
    } else {
        // Changes are written only between boards of the same size.
        if (count == previousCount) writeChanges();
        // Goals and moves read as in the previous frame add nothing to their histories.
        if (goalsRead) noteGoalsAndMoves(board_);
    }
}

size_t CtlLevelRecord::noteLiveCells() {
    // Cells whose stamps did not move since they were last read hold what they held then.
    if (!liveReadings_ || RecordStamp::wholeBoardMarked()) noteWholeLiveBoard();
    else noteMarkedCells();
    const size_t count = liveSlots_;
    if (crossCheck.on) crossCheckReadings(count);
    return count;
}

void CtlLevelRecord::noteWholeLiveBoard() {
    RecordStamp::beginRound();
    const CtlGridMap* map = CtlGridMap::getInstance();
    slotOfIndex_.fill(kNoSlot);
    size_t slot = 0;
    for (int32_t index = 0; index < kCells; ++index) {
        const CtlGrid* grid = map->getCtlGridAt(index);
        if (grid == nullptr) continue;
        const s_record_cell cell = readCell(*grid, index);
        watchCell(*map, *grid, index);
        noteChangedCell(slot, cell);  // the slot exists from here on
        slots_[slot].grid = grid;
        slotOfIndex_[static_cast<size_t>(index)] = static_cast<int16_t>(slot);
        ++slot;
    }
    liveSlots_ = slot;
    liveReadings_ = true;
}

void CtlLevelRecord::noteMarkedCells() {
    if (!RecordStamp::anyCellMarked()) return;
    // A marked cell is read again in its slot, from the cell the slot was read from: a cell is
    // watched only by the round that read it, and making or destroying a cell marks the whole
    // board, which noteLiveCells reads again instead.
    const RecordStamp::Marks marks = RecordStamp::takeMarks();
    const CtlGridMap* map = CtlGridMap::getInstance();
    for (size_t word = 0; word < marks.cells.size(); ++word) {
        for (uint64_t bits = marks.cells[word]; bits != 0; bits &= bits - 1) {
            const int bit = std::countr_zero(bits);
            const int32_t index = static_cast<int32_t>(word * 64) + bit;
            const size_t slot = static_cast<size_t>(slotOfIndex_[static_cast<size_t>(index)]);
            const CtlGrid& grid = *slots_[slot].grid;
            // A cell whose piece only moved holds the same objects, watched for it already.
            const bool positionOnly = (marks.positionsOnly[word] >> bit & 1) != 0;
            if (positionOnly && notePiecePosition(slot, grid)) continue;
            const s_record_cell reading = readCell(grid, index);
            watchCell(*map, grid, index);
            noteChangedCell(slot, reading);
        }
    }
}

inline bool CtlLevelRecord::notePiecePosition(size_t slot, const CtlGrid& grid) {
    s_record_cell& reading = slots_[slot].reading;
    int32_t type = 0;
    const GameCandy* candy = recordedPiece(grid, type);
    if (candy == nullptr || !reading.hasCandy) return false;
    const int32_t x = static_cast<int32_t>(candy->getPositionX());
    const int32_t y = static_cast<int32_t>(candy->getPositionY());
    if (reading.x != x || reading.y != y) notePieceMoved(slot, reading, x, y);
    return true;
}

inline void CtlLevelRecord::notePieceMoved(size_t slot, s_record_cell& reading, int32_t x, int32_t y) {
    // Its dictionary indexes stand.
    Slot& kept = slots_[slot];
    GridStatus& recorded = kept.status;
    const bool newColumn = recorded.x != x;
    reading.x = recorded.x = x;
    reading.y = recorded.y = y;
    if (newColumn) kept.prefix = prefixTextOf(recorded);
    writeChangedCell(slot);
}

void CtlLevelRecord::crossCheckReadings(size_t count) {
    const CtlGridMap* map = CtlGridMap::getInstance();
    size_t slot = 0;
    for (int32_t index = 0; index < kCells; ++index) {
        const CtlGrid* grid = map->getCtlGridAt(index);
        if (grid == nullptr) continue;
        const bool kept = slot < count && slot < slots_.size() && slots_[slot].reading == readCell(*grid, index);
        if (!kept) {
            if (crossCheck.faults++ == 0) {
                crossCheck.first = "frame " + std::to_string(frame_) + ", cell " + std::to_string(index);
            }
        }
        ++slot;
    }
    if (slot != count && crossCheck.faults++ == 0) {
        crossCheck.first = "frame " + std::to_string(frame_) + ": " + std::to_string(count) + " cells kept, " +
                           std::to_string(slot) + " on the board";
    }
}

void CtlLevelRecord::setCrossCheck(bool on) {
    crossCheck.on = on;
    if (!on) return;
    crossCheck.faults = 0;
    crossCheck.first.clear();
}

int32_t CtlLevelRecord::crossCheckFaults() { return crossCheck.faults; }

const std::string& CtlLevelRecord::firstCrossCheckFault() { return crossCheck.first; }

void CtlLevelRecord::noteChangedCell(size_t slot, const s_record_cell& cell) {
    // A cell read as in the previous frame keeps its recorded form. (A piece that only moved
    // keeps its dictionary indexes in noteCell; the live board's moved pieces mostly come through
    // notePiecePosition.)
    if (slot < slots_.size() && slots_[slot].reading == cell) return;
    noteCell(slot, cell);
}

void CtlLevelRecord::noteCell(size_t slot, const s_record_cell& cell) {
    if (slot >= slots_.size()) {
        Slot& added = slots_.emplace_back();
        added.reading = cell;
        added.status = statusOf(cell, nullptr, GridStatus{});
        added.prefix = prefixTextOf(added.status);
        writeChangedCell(slot);
        return;
    }
    Slot& kept = slots_[slot];
    s_record_cell& reading = kept.reading;
    GridStatus& recorded = kept.status;
    const bool sameCell = reading.index == cell.index;
    const GridStatus status = statusOf(cell, sameCell ? &reading : nullptr, recorded);
    reading = cell;
    if (isAbsoluteEqual(status, recorded)) return;
    if (status.cellIndex != recorded.cellIndex || status.tileIndex != recorded.tileIndex ||
        status.candyIndex != recorded.candyIndex || status.x != recorded.x) {
        kept.prefix = prefixTextOf(status);
    }
    recorded = status;
    writeChangedCell(slot);
}

GridStatus CtlLevelRecord::statusOf(const s_record_cell& cell, const s_record_cell* before,
                                    const GridStatus& recorded) {
    GridStatus status;
    status.cellIndex = cell.index;
    // A description read as in the previous frame keeps its dictionary index: a falling piece
    // only changes its position.
    if (cell.hasTile) {
        const bool same = before != nullptr && before->hasTile && before->tileAttr == cell.tileAttr &&
                          before->tileData == cell.tileData && before->honey == cell.honey;
        status.tileIndex = same ? recorded.tileIndex : getTileIdx(cell.tileAttr, cell.tileData, cell.honey);
    }
    if (cell.hasCandy) {
        const bool same = before != nullptr && before->hasCandy && before->candyType == cell.candyType &&
                          before->candyColor == cell.candyColor && before->candyData == cell.candyData;
        status.candyIndex = same ? recorded.candyIndex : getCandyIdx(cell.candyType, cell.candyColor, cell.candyData);
        status.x = cell.x;
        status.y = cell.y;
    }
    return status;
}

CtlLevelRecord::PrefixText CtlLevelRecord::prefixTextOf(const GridStatus& cell) {
    PrefixText text{};
    char* end = writeField(text.text.data(), cell.cellIndex);
    end = writeField(end, cell.tileIndex);
    end = writeField(end, cell.candyIndex);
    end = writeField(end, cell.x);
    text.length = static_cast<uint8_t>(end - text.text.data());
    return text;
}

inline char* CtlLevelRecord::formatCell(char* out, size_t slot) const {
    // The whole block is copied, but only its length counts: the room for a cell covers it.
    const Slot& kept = slots_[slot];
    std::memcpy(out, kept.prefix.text.data(), kept.prefix.text.size());
    out += kept.prefix.length;
    return writeField(out, kept.status.y);
}

inline void CtlLevelRecord::writeChangedCell(size_t slot) {
    // recordLevel made room for every cell of the frame.
    char* start = changedCellText() + changedTextLength_;
    changedTextLength_ += static_cast<size_t>(formatCell(start, slot) - start);
}

void CtlLevelRecord::writeFirstSnapshot(const s_record_board& board) {
    document_ += ",\"record_info\":{\"" + frameKey() + "\":\"";
    // Every cell of the first frame is new, so the frame's text holds the whole board.
    document_.append(changedCellText(), changedTextLength_);
    document_ += '"';
    recordOpened_ = true;

    for (const s_record_goal& goal : board.goals) {
        GoalLow& low = goalLowOf(goal.kind);
        if (low.history->empty()) noteGoalCount(low, goal.remaining);
    }
    moveHistory_[board.movesLeft] = frame_;
    lastMovesLeft_ = board.movesLeft;
}

void CtlLevelRecord::writeChanges() {
    if (changedTextLength_ == 0) return;
    // The frame's key goes in the room before its cells, and the whole frame onto the document in
    // one append.
    char key[kFrameHeadRoom];
    char* keyEnd = key;
    *keyEnd++ = ',';
    *keyEnd++ = '"';
    keyEnd = std::to_chars(keyEnd, key + kFrameHeadRoom, frame_).ptr;
    std::memcpy(keyEnd, "f\":\"", 4);
    keyEnd += 4;
    const size_t keyLength = static_cast<size_t>(keyEnd - key);
    char* cells = changedCellText();
    char* start = cells - keyLength;
    std::memcpy(start, key, keyLength);
    cells[changedTextLength_] = '"';
    document_.append(start, keyLength + changedTextLength_ + 1);
}

void CtlLevelRecord::noteGoalsAndMoves(const s_record_board& board) {
    // A goal's history keeps only new lows: a count that rises again is not written.
    for (const s_record_goal& goal : board.goals) {
        GoalLow& low = goalLowOf(goal.kind);
        if (goal.remaining < low.lowest) noteGoalCount(low, goal.remaining);
    }
    // A count kept since the previous frame is in the history already.
    if (board.movesLeft != lastMovesLeft_) moveHistory_.try_emplace(board.movesLeft, frame_);
    lastMovesLeft_ = board.movesLeft;
}

CtlLevelRecord::GoalLow& CtlLevelRecord::goalLowOf(int32_t kind) {
    for (GoalLow& low : goalLows_) {
        if (low.kind == kind) return low;
    }
    return goalLows_.emplace_back(GoalLow{kind, kNoGoalCountYet, &goalHistory_[kind]});
}

void CtlLevelRecord::noteGoalCount(GoalLow& low, int32_t remaining) {
    (*low.history)[frameKey()] = remaining;
    low.lowest = std::min(low.lowest, remaining);
}

void CtlLevelRecord::addUserPlayInfo(const engine::Vec2& cell) {
    const int32_t index = static_cast<int32_t>(cell.y) * 9 + static_cast<int32_t>(cell.x);
    if (!touchHistory_.empty() && touchHistory_.rbegin()->second == index) return;
    touchHistory_.try_emplace(frame_, index);
}

void CtlLevelRecord::stopRecord() {
    if (stopped_) return;
    stopped_ = true;
    if (document_.empty()) return;  // never opened by init: there is nothing to close

    // A record stopped before its first snapshot opens the snapshot object here, so that the
    // document stays valid JSON.
    document_ += recordOpened_ ? "," : ",\"record_info\":{";
    document_ += "\"" + frameKey() + "\":\"RECORD_END\"}";
    writeDictionaries();
    writeHistories();
    document_ += "}";
}

void CtlLevelRecord::writeDictionaries() {
    std::vector<std::string> candies;
    for (const Dictionary::Entry& e : candies_.inKeyTextOrder()) {
        candies.push_back("{" + member("CandyColor", e.b) + "," + member("CandyData", e.c) + "," +
                          member("CandyIndex", e.index) + "," + member("CandyType", e.a) + "}");
    }
    std::vector<std::string> tiles;
    for (const Dictionary::Entry& e : tiles_.inKeyTextOrder()) {
        tiles.push_back("{" + member("HoneyEffect", e.c) + "," + member("TileAttr", e.a) + "," +
                        member("TileData", e.b) + "," + member("TileIndex", e.index) + "}");
    }
    document_ += ",\"candy_idx_map\":" + listOf(candies);
    document_ += ",\"tile_idx_map\":" + listOf(tiles);
}

void CtlLevelRecord::writeHistories() {
    std::vector<std::string> goals;
    for (const auto& [kind, history] : goalHistory_) {
        std::string changes;
        for (const auto& [key, remaining] : history) changes += key + "|" + std::to_string(remaining) + "|";
        goals.push_back("{" + member("win_type", kind) + ",\"change_info\":\"" + changes + "\"}");
    }
    std::string touches;
    for (const auto& [frame, index] : touchHistory_) touches += frameKeyOf(frame) + "|" + std::to_string(index) + "|";
    std::string moves;
    for (const auto& [movesLeft, frame] : moveHistory_) moves += frameKeyOf(frame) + "|" + std::to_string(movesLeft) + "|";

    document_ += ",\"win_type_map\":" + listOf(goals);
    document_ += ",\"user_play_info\":\"" + touches + "\"";
    document_ += ",\"move_step\":\"" + moves + "\"";
}

std::string CtlLevelRecord::getEncryptedRecordInfo() {
    stopRecord();
    if (document_.empty()) return "";
    return RaveVeriNet::getInstance()->encrypt(document_);
}

std::string CtlLevelRecord::getRecordInfo() {
    stopRecord();
    return "";
}

void CtlLevelRecord::pauseRecord() {
    if (!stopped_) paused_ = true;
}

void CtlLevelRecord::resumeRecord() {
    if (!stopped_) paused_ = false;
}

int32_t CtlLevelRecord::Dictionary::indexOf(int32_t a, int32_t b, int32_t c) {
    for (const Entry& entry : entries_) {
        if (entry.a == a && entry.b == b && entry.c == c) return entry.index;
    }
    const int32_t index = static_cast<int32_t>(entries_.size()) + 1;
    entries_.push_back({index, a, b, c});
    return index;
}

std::vector<CtlLevelRecord::Dictionary::Entry> CtlLevelRecord::Dictionary::inKeyTextOrder() const {
    std::vector<std::pair<std::string, Entry>> keyed;
    keyed.reserve(entries_.size());
    for (const Entry& entry : entries_) keyed.emplace_back(descriptionKey(entry.a, entry.b, entry.c), entry);
    std::sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::vector<Entry> ordered;
    ordered.reserve(keyed.size());
    for (const auto& [key, entry] : keyed) ordered.push_back(entry);
    return ordered;
}

int32_t CtlLevelRecord::getCandyIdx(int32_t kind, int32_t color, int32_t data) { return candies_.indexOf(kind, color, data); }

int32_t CtlLevelRecord::getTileIdx(int32_t attr, int32_t data, int32_t honey) { return tiles_.indexOf(attr, data, honey); }

s_record_board CtlLevelRecord::readLiveBoard() {
    s_record_board board;
    readLiveBoard(board);
    return board;
}

void CtlLevelRecord::readLiveBoard(s_record_board& board) {
    board.cells.clear();
    const CtlGridMap* map = CtlGridMap::getInstance();
    for (int32_t index = 0; index < CtlGridMap::ROWS * CtlGridMap::COLUMNS; ++index) {
        if (const CtlGrid* grid = map->getCtlGridAt(index)) board.cells.push_back(readCell(*grid, index));
    }
    readLiveGoals(board);
}

bool CtlLevelRecord::readLiveGoalsIfChanged() {
    const std::vector<s_win_condition>& goals = *CtlLevelData::getInstance()->getWinCondition();
    const std::vector<int32_t>& remaining = CtlWinCondition::getInstance()->getConditionNumArray();
    const int32_t movesLeft = CtlMoveLimit::getInstance()->getMoveLimit();
    if (liveGoalsStand(goals, remaining, movesLeft)) return false;
    readLiveGoals(board_);
    liveGoals_ = true;
    readMovesLeft_ = movesLeft;
    readRemaining_ = remaining;
    readGoalKinds_.clear();
    for (const s_win_condition& goal : goals) readGoalKinds_.push_back(goal.kind);
    return true;
}

bool CtlLevelRecord::liveGoalsStand(const std::vector<s_win_condition>& goals, const std::vector<int32_t>& remaining,
                                    int32_t movesLeft) const {
    if (!liveGoals_ || movesLeft != readMovesLeft_ || goals.size() != readGoalKinds_.size() ||
        remaining.size() != readRemaining_.size()) {
        return false;
    }
    for (size_t i = 0; i < goals.size(); ++i) {
        if (goals[i].kind != readGoalKinds_[i]) return false;
    }
    for (size_t i = 0; i < remaining.size(); ++i) {
        if (remaining[i] != readRemaining_[i]) return false;
    }
    return true;
}

void CtlLevelRecord::readLiveGoals(s_record_board& board) {
    board.goals.clear();
    const std::vector<int32_t>& remaining = CtlWinCondition::getInstance()->getConditionNumArray();
    for (const s_win_condition& goal : *CtlLevelData::getInstance()->getWinCondition()) {
        const int32_t index = CtlWinCondition::getInstance()->getConditionIndex(goal.kind);
        if (index < 0 || index >= static_cast<int32_t>(remaining.size())) continue;
        board.goals.push_back({goal.kind, remaining[index]});
    }
    board.movesLeft = CtlMoveLimit::getInstance()->getMoveLimit();
}

int32_t CtlLevelRecord::getCandyData(GameCandy* candy) { return candyDataOf(candy, candy->getType()); }

int32_t CtlLevelRecord::candyDataOf(GameCandy* candy, int32_t type) { return recordedCandyData(candy, type); }

int32_t CtlLevelRecord::getTileData(GameTile* tile) { return recordedTileData(tile); }

bool CtlLevelRecord::isAbsoluteEqual(const GridStatus& a, const GridStatus& b) {
    return a.cellIndex == b.cellIndex && a.tileIndex == b.tileIndex && a.candyIndex == b.candyIndex && a.x == b.x &&
           a.y == b.y;
}
