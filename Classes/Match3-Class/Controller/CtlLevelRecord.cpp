#include "Match3-Class/Controller/CtlLevelRecord.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <ranges>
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
    GameCandy* candy = grid.getCandy();
    if (candy == nullptr) return cell;
    int32_t type = candy->getType();
    // An ice block is recorded as the piece frozen inside it.
    if (type == 28) {
        if (GameCandy* inside = static_cast<GameCandy28*>(candy)->getIceCandy()) {
            candy = inside;
            type = candy->getType();
        }
    }
    cell.hasCandy = 1;
    cell.candyType = type;
    cell.candyColor = candy->getColor();
    cell.candyData = recordedCandyData(candy, type);
    cell.x = static_cast<int32_t>(candy->getPositionX());
    cell.y = static_cast<int32_t>(candy->getPositionY());
    return cell;
}

// "00" to "99".
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839404142434445464748495051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";

// Writes the decimal text of `value` followed by '|' at `out` (at most 12 characters), as
// std::to_chars would write the number; returns the end. A cell's numbers are mostly below 1000.
inline char* writeField(char* out, int32_t value) {
    uint32_t magnitude = static_cast<uint32_t>(value);
    if (value < 0) {
        *out++ = '-';
        magnitude = 0u - magnitude;
    }
    if (magnitude < 10) {
        *out++ = static_cast<char>('0' + magnitude);
    } else if (magnitude < 100) {
        std::memcpy(out, kDigitPairs + 2 * magnitude, 2);
        out += 2;
    } else if (magnitude < 1000) {
        *out++ = static_cast<char>('0' + magnitude / 100);
        std::memcpy(out, kDigitPairs + 2 * (magnitude % 100), 2);
        out += 2;
    } else {
        out = std::to_chars(out, out + 10, magnitude).ptr;
    }
    *out++ = '|';
    return out;
}

// Nothing the record reads of the cell changed since the counter stood at `since`: the cell kept
// its tile and piece, and they, the tile's hit objects and a frozen piece kept their stamps.
inline bool unchangedSince(const CtlGrid& grid, uint64_t since) {
    if (grid.recordStamp().value() > since) return false;
    if (const GameTile* tile = grid.getTile()) {
        if (tile->recordStamp().value() > since) return false;
        for (const TileObj* obj : tile->beatTileObjs()) {
            if (obj->recordStamp().value() > since) return false;
        }
    }
    GameCandy* candy = grid.getCandy();
    if (candy == nullptr) return true;
    if (candy->recordStamp().value() > since) return false;
    if (candy->getType() != 28) return true;
    const GameCandy* inside = static_cast<GameCandy28*>(candy)->getIceCandy();
    return inside == nullptr || inside->recordStamp().value() <= since;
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
    constexpr size_t kCells = CtlGridMap::ROWS * CtlGridMap::COLUMNS;
    readings_.reserve(kCells);
    slotGrids_.reserve(kCells);
    statuses_.reserve(kCells);
    changedSlots_.reserve(kCells);
    resetCtlLevelRecord();
}

void CtlLevelRecord::setBoardReader(BoardReader reader) { boardReader_ = std::move(reader); }

void CtlLevelRecord::init(int32_t levelId) {
    resetCtlLevelRecord();
    levelId_ = levelId;
    document_ = "{" + member("level_id", levelId_) + "," + member("record_version", 2);
}

void CtlLevelRecord::resetCtlLevelRecord() {
    frame_ = -1;
    levelId_ = 0;
    readings_.clear();
    statuses_.clear();
    changedSlots_.clear();
    slotGrids_.clear();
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
}

std::string CtlLevelRecord::frameKey() const { return frameKeyOf(frame_); }

void CtlLevelRecord::recordLevel() {
    ++frame_;
    if (paused_ || stopped_) return;

    const size_t previousCount = readings_.size();
    changedSlots_.clear();
    size_t count = 0;
    if (boardReader_) {
        board_ = boardReader_();
        liveReadings_ = false;
        count = board_.cells.size();
        for (size_t slot = 0; slot < count; ++slot) noteCell(slot, board_.cells[slot]);
    } else {
        count = noteLiveCells();
        readLiveGoals(board_);
    }
    readings_.resize(count);
    statuses_.resize(count);

    if (!recordOpened_) {
        writeFirstSnapshot(board_);
    } else {
        // Changes are written only between boards of the same size.
        if (count == previousCount) writeChanges();
        noteGoalsAndMoves(board_);
    }
}

size_t CtlLevelRecord::noteLiveCells() {
    const uint64_t latest = RecordStamp::latest();
    const bool stamped = liveReadings_;
    size_t slot = 0;
    // Nothing watched was made, changed or destroyed since the last reading: the same cells hold
    // what they held then.
    if (stamped && latest == readStamp_) {
        slot = readings_.size();
    } else {
        const CtlGridMap* map = CtlGridMap::getInstance();
        const size_t known = stamped ? readings_.size() : 0;
        for (int32_t index = 0; index < CtlGridMap::ROWS * CtlGridMap::COLUMNS; ++index) {
            const CtlGrid* grid = map->getCtlGridAt(index);
            if (grid == nullptr) continue;
            if (slot < known && slotGrids_[slot] == grid && unchangedSince(*grid, readStamp_)) {
                ++slot;
                continue;
            }
            const s_record_cell cell = readCell(*grid, index);
            // Only a cell read otherwise than in the previous frame needs any more work.
            if (slot >= readings_.size() || !(readings_[slot] == cell)) noteCell(slot, cell);
            if (slot < slotGrids_.size()) slotGrids_[slot] = grid;
            else slotGrids_.push_back(grid);
            ++slot;
        }
        slotGrids_.resize(slot);
        readStamp_ = latest;
        liveReadings_ = true;
    }
    if (crossCheck.on) crossCheckReadings(slot);
    return slot;
}

void CtlLevelRecord::crossCheckReadings(size_t count) {
    const CtlGridMap* map = CtlGridMap::getInstance();
    size_t slot = 0;
    for (int32_t index = 0; index < CtlGridMap::ROWS * CtlGridMap::COLUMNS; ++index) {
        const CtlGrid* grid = map->getCtlGridAt(index);
        if (grid == nullptr) continue;
        const bool kept = slot < count && slot < readings_.size() && readings_[slot] == readCell(*grid, index);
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

void CtlLevelRecord::noteCell(size_t slot, const s_record_cell& cell) {
    if (slot >= readings_.size()) {
        readings_.push_back(cell);
        statuses_.push_back(statusOf(cell, nullptr, GridStatus{}));
        changedSlots_.push_back(slot);
        return;
    }
    s_record_cell& reading = readings_[slot];
    const bool sameCell = reading.index == cell.index;
    // A cell read as in the previous frame is recorded as then (most cells of most frames).
    if (sameCell && reading == cell) return;
    GridStatus& recorded = statuses_[slot];
    const GridStatus status = statusOf(cell, sameCell ? &reading : nullptr, recorded);
    reading = cell;
    if (isAbsoluteEqual(status, recorded)) return;
    recorded = status;
    changedSlots_.push_back(slot);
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

char* CtlLevelRecord::formatCell(char* out, const GridStatus& cell) {
    out = writeField(out, cell.cellIndex);
    out = writeField(out, cell.tileIndex);
    out = writeField(out, cell.candyIndex);
    out = writeField(out, cell.x);
    return writeField(out, cell.y);
}

template <typename Slots>
void CtlLevelRecord::appendCells(std::string& out, const Slots& slots) const {
    // Formatted in blocks, each appended at once.
    char text[4096];
    char* end = text;
    for (size_t slot : slots) {
        if (end + kCellTextMax > text + sizeof(text)) {
            out.append(text, static_cast<size_t>(end - text));
            end = text;
        }
        end = formatCell(end, statuses_[slot]);
    }
    out.append(text, static_cast<size_t>(end - text));
}

void CtlLevelRecord::writeFirstSnapshot(const s_record_board& board) {
    document_ += ",\"record_info\":{\"" + frameKey() + "\":\"";
    appendCells(document_, std::views::iota(size_t{0}, statuses_.size()));
    document_ += '"';
    recordOpened_ = true;

    for (const s_record_goal& goal : board.goals) {
        GoalLow& low = goalLowOf(goal.kind);
        if (low.history->empty()) noteGoalCount(low, goal.remaining);
    }
    moveHistory_[board.movesLeft] = frame_;
}

void CtlLevelRecord::writeChanges() {
    if (changedSlots_.empty()) return;
    // Written straight onto the document.
    document_ += ",\"";
    document_ += frameKey();
    document_ += "\":\"";
    appendCells(document_, changedSlots_);
    document_ += '"';
}

void CtlLevelRecord::noteGoalsAndMoves(const s_record_board& board) {
    // A goal's history keeps only new lows: a count that rises again is not written.
    for (const s_record_goal& goal : board.goals) {
        GoalLow& low = goalLowOf(goal.kind);
        if (goal.remaining < low.lowest) noteGoalCount(low, goal.remaining);
    }
    moveHistory_.try_emplace(board.movesLeft, frame_);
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
