#include "Match3-Class/Controller/CtlLevelRecord.h"

#include <algorithm>
#include <charconv>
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

}  // namespace

CtlLevelRecord* CtlLevelRecord::getInstance() {
    if (instance == nullptr) instance = new CtlLevelRecord();
    return instance;
}

void CtlLevelRecord::destroyInstance() {
    delete instance;
    instance = nullptr;
}

CtlLevelRecord::CtlLevelRecord() { resetCtlLevelRecord(); }

void CtlLevelRecord::setBoardReader(BoardReader reader) { boardReader_ = std::move(reader); }

void CtlLevelRecord::init(int32_t levelId) {
    resetCtlLevelRecord();
    levelId_ = levelId;
    document_ = "{" + member("level_id", levelId_) + "," + member("record_version", 2);
}

void CtlLevelRecord::resetCtlLevelRecord() {
    frame_ = -1;
    levelId_ = 0;
    previous_.clear();
    current_.clear();
    previousCells_.clear();
    board_.cells.clear();
    document_.clear();
    paused_ = false;
    stopped_ = false;
    recordOpened_ = false;
    candyDictionary_.clear();
    tileDictionary_.clear();
    goalHistory_.clear();
    touchHistory_.clear();
    moveHistory_.clear();
    nextCandyIndex_ = 1;
    nextTileIndex_ = 1;
}

std::string CtlLevelRecord::frameKey() const { return frameKeyOf(frame_); }

void CtlLevelRecord::recordLevel() {
    ++frame_;
    if (paused_ || stopped_) return;

    if (boardReader_) {
        board_ = boardReader_();
    } else {
        readLiveBoard(board_);
    }
    takeSnapshot(board_);
    if (!recordOpened_) {
        writeFirstSnapshot(board_);
    } else {
        if (current_.size() == previous_.size()) writeChanges();
        noteGoalsAndMoves(board_);
    }
    std::swap(previous_, current_);
    std::swap(previousCells_, board_.cells);
}

void CtlLevelRecord::takeSnapshot(const s_record_board& board) {
    const size_t count = board.cells.size();
    current_.resize(count);
    const bool comparable = previousCells_.size() == count && previous_.size() == count;
    cellsChanged_ = !comparable;
    for (size_t i = 0; i < count; ++i) {
        const s_record_cell& cell = board.cells[i];
        const s_record_cell* before = comparable && previousCells_[i].index == cell.index ? &previousCells_[i] : nullptr;
        // A cell read as in the previous frame is recorded as then (most cells of most frames).
        if (before != nullptr && *before == cell) {
            current_[i] = previous_[i];
            continue;
        }
        GridStatus status;
        status.cellIndex = cell.index;
        // A description read as in the previous frame keeps its dictionary index: a falling
        // piece only changes its position.
        if (cell.hasTile) {
            const bool same = before != nullptr && before->hasTile && before->tileAttr == cell.tileAttr &&
                              before->tileData == cell.tileData && before->honey == cell.honey;
            status.tileIndex = same ? previous_[i].tileIndex : getTileIdx(cell.tileAttr, cell.tileData, cell.honey);
        }
        if (cell.hasCandy) {
            const bool same = before != nullptr && before->hasCandy && before->candyType == cell.candyType &&
                              before->candyColor == cell.candyColor && before->candyData == cell.candyData;
            status.candyIndex =
                same ? previous_[i].candyIndex : getCandyIdx(cell.candyType, cell.candyColor, cell.candyData);
            status.x = cell.x;
            status.y = cell.y;
        }
        current_[i] = status;
        if (!comparable || !isAbsoluteEqual(status, previous_[i])) cellsChanged_ = true;
    }
}

void CtlLevelRecord::appendCell(std::string& out, const GridStatus& cell) {
    char text[5 * 12];
    char* end = text;
    for (int32_t value : {cell.cellIndex, cell.tileIndex, cell.candyIndex, cell.x, cell.y}) {
        end = std::to_chars(end, end + 11, value).ptr;
        *end++ = '|';
    }
    out.append(text, end);
}

void CtlLevelRecord::writeFirstSnapshot(const s_record_board& board) {
    std::string cells;
    for (const GridStatus& cell : current_) appendCell(cells, cell);
    document_ += ",\"record_info\":{\"" + frameKey() + "\":\"" + cells + "\"";
    recordOpened_ = true;

    for (const s_record_goal& goal : board.goals) {
        auto& history = goalHistory_[goal.kind];
        if (history.empty()) history[frameKey()] = goal.remaining;
    }
    moveHistory_[board.movesLeft] = frame_;
}

void CtlLevelRecord::writeChanges() {
    if (!cellsChanged_) return;
    size_t i = 0;
    while (i < current_.size() && isAbsoluteEqual(current_[i], previous_[i])) ++i;
    if (i == current_.size()) return;
    // Written straight onto the document.
    document_ += ",\"";
    document_ += frameKey();
    document_ += "\":\"";
    for (; i < current_.size(); ++i) {
        if (!isAbsoluteEqual(current_[i], previous_[i])) appendCell(document_, current_[i]);
    }
    document_ += '"';
}

void CtlLevelRecord::noteGoalsAndMoves(const s_record_board& board) {
    // A goal's history keeps only new lows: a count that rises again is not written.
    for (const s_record_goal& goal : board.goals) {
        auto& history = goalHistory_[goal.kind];
        int32_t lowest = kNoGoalCountYet;
        for (const auto& [key, remaining] : history) lowest = std::min(lowest, remaining);
        if (goal.remaining < lowest) history[frameKey()] = goal.remaining;
    }
    moveHistory_.try_emplace(board.movesLeft, frame_);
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
    for (const auto& [key, e] : candyDictionary_) {
        candies.push_back("{" + member("CandyColor", e.color) + "," + member("CandyData", e.data) + "," +
                          member("CandyIndex", e.index) + "," + member("CandyType", e.type) + "}");
    }
    std::vector<std::string> tiles;
    for (const auto& [key, e] : tileDictionary_) {
        tiles.push_back("{" + member("HoneyEffect", e.honey) + "," + member("TileAttr", e.attr) + "," +
                        member("TileData", e.data) + "," + member("TileIndex", e.index) + "}");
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

int32_t CtlLevelRecord::getCandyIdx(int32_t kind, int32_t color, int32_t data) {
    auto [entry, isNew] = candyDictionary_.try_emplace(descriptionKey(kind, color, data));
    if (isNew) entry->second = CandyEntry{nextCandyIndex_++, kind, color, data};
    return entry->second.index;
}

int32_t CtlLevelRecord::getTileIdx(int32_t attr, int32_t data, int32_t honey) {
    auto [entry, isNew] = tileDictionary_.try_emplace(descriptionKey(attr, data, honey));
    if (isNew) entry->second = TileEntry{nextTileIndex_++, attr, data, honey};
    return entry->second.index;
}

s_record_board CtlLevelRecord::readLiveBoard() {
    s_record_board board;
    readLiveBoard(board);
    return board;
}

void CtlLevelRecord::readLiveBoard(s_record_board& board) {
    board.cells.clear();
    board.goals.clear();
    const CtlGridMap* map = CtlGridMap::getInstance();
    for (int index = 0; index < CtlGridMap::ROWS * CtlGridMap::COLUMNS; ++index) {
        CtlGrid* grid = map->getCtlGridAt(index);
        if (grid == nullptr) continue;
        s_record_cell& cell = board.cells.emplace_back();
        cell.index = index;
        if (GameTile* tile = grid->getTile()) {
            cell.hasTile = true;
            cell.tileAttr = static_cast<int32_t>(tile->getTileAttr());
            cell.tileData = getTileData(tile);
            cell.honey = tile->hasHoney() ? 1 : 0;
        }
        GameCandy* candy = grid->getCandy();
        if (candy == nullptr) continue;
        int32_t type = candy->getType();
        // An ice block is recorded as the piece frozen inside it.
        if (type == 28) {
            if (GameCandy* inside = static_cast<GameCandy28*>(candy)->getIceCandy()) {
                candy = inside;
                type = candy->getType();
            }
        }
        cell.hasCandy = true;
        cell.candyType = type;
        cell.candyColor = candy->getColor();
        cell.candyData = candyDataOf(candy, type);
        cell.x = static_cast<int32_t>(candy->getPositionX());
        cell.y = static_cast<int32_t>(candy->getPositionY());
    }

    const std::vector<int32_t>& remaining = CtlWinCondition::getInstance()->getConditionNumArray();
    for (const s_win_condition& goal : *CtlLevelData::getInstance()->getWinCondition()) {
        const int32_t index = CtlWinCondition::getInstance()->getConditionIndex(goal.kind);
        if (index < 0 || index >= static_cast<int32_t>(remaining.size())) continue;
        board.goals.push_back({goal.kind, remaining[index]});
    }
    board.movesLeft = CtlMoveLimit::getInstance()->getMoveLimit();
}

int32_t CtlLevelRecord::getCandyData(GameCandy* candy) { return candyDataOf(candy, candy->getType()); }

int32_t CtlLevelRecord::candyDataOf(GameCandy* candy, int32_t type) {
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

int32_t CtlLevelRecord::getTileData(GameTile* tile) {
    int32_t sum = 0;
    for (TileObj* obj : tile->beatTileObjs()) sum += obj->getTileObjData();
    return sum;
}

bool CtlLevelRecord::isAbsoluteEqual(const GridStatus& a, const GridStatus& b) {
    return a.cellIndex == b.cellIndex && a.tileIndex == b.tileIndex && a.candyIndex == b.candyIndex && a.x == b.x &&
           a.y == b.y;
}
