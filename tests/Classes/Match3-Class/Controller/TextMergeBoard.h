/*
 * Text is parsed into a map of cells, the pass's questions are answered from that map, and its
 * commands are written down as strings. Of the commands, just setSpared changes a cell; the others
 * leave the board as it was and add an event. A test builds the board, may adjust cells through
 * at(), hands the queued cells to the pass and then compares the events in the order they came.
 */
#pragma once
// A small board for the match pass, written as text, that records what the pass does to it.
//
// One line per row from the top, cells separated by spaces:
//   #        no cell          .   empty cell
//   1..6     plain candy of that colour
//   1h 1v 1x 1b   horizontal stripe, vertical stripe, square candy, bomb of colour 1
//   1m       a coloured piece that matches but has merge type 0 (kind 19)
//   R        rainbow (colour 0, never matches)
// followed by any of these marks:
//   *  queued for the pass     !  the cell's state holds matching back
//   ~  honey on the tile       @  locked tile
#include <algorithm>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "Match3-Class/Controller/MergeBoard.h"

namespace matchtest {

// Coordinates are cut to whole numbers, so the cell (3, 4) reads "3,4" in the events. Expected
// strings in tests depend on this exact form, with no space.
inline std::string cellText(const engine::Vec2& c) {
    return std::to_string(static_cast<int>(c.x)) + "," + std::to_string(static_cast<int>(c.y));
}

class TextMergeBoard : public MergeBoard {
public:
    // The defaults describe a hole: until exists is set, find() treats the cell as if it were not
    // there.
    struct Cell {
        bool exists = false;
        bool hasCandy = false;
        int32_t type = 0;
        int32_t color = 0;
        bool stopMerge = false;
        bool honey = false;
        bool locked = false;
        bool spared = false;
    };

    // The row number grows just for lines that hold a token, so a raw string may open with a line
    // break or contain blank lines without shifting the board. Indentation is skipped in the same
    // way by the token reader.
    explicit TextMergeBoard(const std::string& text) {
        std::istringstream rows(text);
        std::string row;
        int y = 0;
        while (std::getline(rows, row)) {
            std::istringstream tokens(row);
            std::string token;
            int x = 0;
            bool any = false;
            while (tokens >> token) {
                parseCell(token, x, y);
                ++x;
                any = true;
            }
            if (any) ++y;
        }
    }

    // Cells marked with '*', row-major.
    std::vector<engine::Vec2> queued() const { return queued_; }

    // --- MergeBoard ---
    bool canMerge(const engine::Vec2& c) const override {
        // A rainbow (type 6) and a spared piece are refused here. The kind 19 piece is not: it
        // passes this question and is told apart by getMergeType.
        const Cell* cell = find(c);
        return cell && cell->hasCandy && !cell->spared && cell->type != 6;
    }
    bool canStopMerge(const engine::Vec2& c) const override { return find(c) && find(c)->stopMerge; }
    bool hasCandy(const engine::Vec2& c) const override { return find(c) && find(c)->hasCandy; }
    // A cell without a piece answers 0, which is also the rainbow's colour; hasCandy tells the two
    // apart.
    int32_t getColor(const engine::Vec2& c) const override { return hasCandy(c) ? find(c)->color : 0; }
    int32_t getType(const engine::Vec2& c) const override { return hasCandy(c) ? find(c)->type : 0; }
    int32_t getMergeType(const engine::Vec2& c) const override {
        if (!hasCandy(c)) return 0;
        const int32_t type = find(c)->type;
        // The condition covers the whole "or": types 1 to 5 and 24 give 1, while 6 and 19 give 0.
        // The text has no sign for type 24, so a test that wants it sets it through at().
        return (type >= 1 && type <= 5) || type == 24 ? 1 : 0;
    }
    engine::Vec2 getCandyLogicPos(const engine::Vec2& c) const override { return c; }
    bool isTileLock(const engine::Vec2& c) const override { return find(c) && find(c)->locked; }
    bool hasHoney(const engine::Vec2& c) const override { return find(c) && find(c)->honey; }
    bool isSpared(const engine::Vec2& c) const override { return find(c) && find(c)->spared; }

    void setSpared(const engine::Vec2& c) override {
        // The mark takes effect at once: canMerge answers false for this cell from now on, even
        // within the same pass. For a hole nothing is marked, yet the event is still logged.
        if (Cell* cell = find(c)) cell->spared = true;
        log("spare " + cellText(c));
    }
    void requeue(const engine::Vec2& c) override { log("requeue " + cellText(c)); }
    void setNeedBeatNaber(const engine::Vec2& c) override { log("naber " + cellText(c)); }
    void setMerging(const engine::Vec2& c, const engine::Vec2& target) override {
        log("merging " + cellText(c) + "->" + cellText(target));
    }
    void honeyEffect(const engine::Vec2& c) override { log("honey " + cellText(c)); }
    void beat(const engine::Vec2& c, bool ignoreChangeState) override {
        log(std::string("beat ") + cellText(c) + (ignoreChangeState ? " true" : " false"));
    }
    void startMergeEfx(const engine::Vec2& c, CANDY_TYPE type, CANDY_COLOR color) override {
        log("efx " + cellText(c) + " type " + std::to_string(type) + " color " + std::to_string(color));
    }

    // --- What the pass did ---
    const std::vector<std::string>& events() const { return events_; }
    // The events that begin with the word, e.g. "beat".
    std::vector<std::string> events(const std::string& word) const {
        std::vector<std::string> picked;
        for (const auto& e : events_) {
            // Searching backwards from position 0 can match at the very start and nowhere else.
            // The added space keeps a word from matching a longer one that begins with it.
            if (e.rfind(word + " ", 0) == 0) picked.push_back(e);
        }
        return picked;
    }
    void clearEvents() { events_.clear(); }
    // A cell that was not in the text is created as a hole, so set exists as well as the piece.
    // The indices are not checked here: x must stay within 0 to 8.
    Cell& at(int x, int y) { return cells_[key(x, y)]; }

private:
    // Nine cells to a row: (4, 2) becomes 2 * 9 + 4 = 22.
    static int key(int x, int y) { return y * 9 + x; }
    const Cell* find(const engine::Vec2& c) const {
        auto it = cells_.find(key(static_cast<int>(c.x), static_cast<int>(c.y)));
        // The range test keeps a neighbour beyond the edge from landing in another row: (9, 0) has
        // the key 9, the same as (0, 1). It looks at the uncut coordinates, because -0.5 would be
        // cut to 0.
        if (c.x < 0 || c.y < 0 || c.x > 8 || c.y > 9 || it == cells_.end() || !it->second.exists) return nullptr;
        return &it->second;
    }
    Cell* find(const engine::Vec2& c) { return const_cast<Cell*>(static_cast<const TextMergeBoard*>(this)->find(c)); }
    void log(std::string event) { events_.push_back(std::move(event)); }

    // Reads the piece first and leaves i at the first mark. For "1h*" the digit gives colour 1,
    // the letter gives type 2, and the loop starts at index 2 and queues the cell.
    void parseCell(const std::string& token, int x, int y) {
        Cell cell;
        size_t i = 0;
        // A hole is stored right away, so marks written after '#' are not read.
        if (token[0] == '#') {
            cells_[key(x, y)] = cell;
            return;
        }
        cell.exists = true;
        if (token[0] == 'R') {
            cell.hasCandy = true;
            cell.type = 6;
            i = 1;
        } else if (token[0] >= '1' && token[0] <= '6') {
            cell.hasCandy = true;
            cell.color = token[0] - '0';
            cell.type = 1;
            i = 1;
            // A character that is no piece letter leaves i where it is, so in "1*" the star is
            // still read as a mark and the piece stays plain.
            if (i < token.size()) {
                switch (token[i]) {
                    case 'h': cell.type = 2; ++i; break;
                    case 'v': cell.type = 3; ++i; break;
                    case 'x': cell.type = 4; ++i; break;
                    case 'b': cell.type = 5; ++i; break;
                    case 'm': cell.type = 19; ++i; break;
                    default: break;
                }
            }
        } else if (token[0] == '.') {
            i = 1;
        }
        for (; i < token.size(); ++i) {
            switch (token[i]) {
                case '*': queued_.emplace_back(static_cast<float>(x), static_cast<float>(y)); break;
                case '!': cell.stopMerge = true; break;
                case '~': cell.honey = true; break;
                case '@': cell.locked = true; break;
                default: break;
            }
        }
        cells_[key(x, y)] = cell;
    }

    std::map<int, Cell> cells_;
    std::vector<engine::Vec2> queued_;
    std::vector<std::string> events_;
};

}  // namespace matchtest
