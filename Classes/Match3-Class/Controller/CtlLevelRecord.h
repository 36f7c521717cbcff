#pragma once
// The play record of one level: a JSON text written piece by piece while the level runs and
// handed, closed and scrambled, to the level statistics.
//
// The text holds the whole board at the first recorded frame, then, per later frame, only the
// cells whose state changed; pieces and tiles appear as small indexes into two dictionaries that
// are written when the record closes, together with how each goal count went down, the cells the
// player touched and the frame at which each move count was reached. A frame without changes
// adds nothing. Engine thread only.
//
// Document, compact ("," and ":" without spaces):
//   {"level_id":N,"record_version":2,"record_info":{"0f":"<all cells>",  "7f":"<changed cells>",
//    ...,"<last frame>f":"RECORD_END"},"candy_idx_map":[...],"tile_idx_map":[...],
//    "win_type_map":[{"win_type":K,"change_info":"<frame key>|<count>|..."}],
//    "user_play_info":"<frame key>|<cell index>|...","move_step":"<frame key>|<moves left>|..."}
// where a cell is "cell index|tile index|piece index|x|y|" and a frame key is the frame number
// followed by "f".
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Geometry.h"

class CtlGrid;
class GameCandy;
class GameTile;
struct s_win_condition;

// One cell as recorded: the cell index (row x 9 + column), the tile's and the piece's dictionary
// indexes (0: none) and the piece's position on the board view (0, 0 without a piece).
struct GridStatus {
    int32_t cellIndex = 0;
    int32_t tileIndex = 0;
    int32_t candyIndex = 0;
    int32_t x = 0;
    int32_t y = 0;
};

// What the record reads of one cell of the board (the live board view, or a test's board).
// Every member is 32 bits wide, so a reading has no padding and compares as one block of bytes.
struct s_record_cell {
    int32_t index = 0;
    int32_t hasTile = 0;    // 1 with a tile, else 0
    int32_t tileAttr = 0;
    int32_t tileData = 0;   // as getTileData gives it
    int32_t honey = 0;      // 1 with honey, else 0
    int32_t hasCandy = 0;   // 1 with a piece: the piece itself, or the piece inside an ice block
    int32_t candyType = 0;
    int32_t candyColor = 0;
    int32_t candyData = 0;  // as getCandyData gives it
    int32_t x = 0;
    int32_t y = 0;

    // Compared as five 64-bit words and the last field, without a loop or a call.
    friend bool operator==(const s_record_cell& a, const s_record_cell& b) {
        return (samePieceAndTileWords(a, b) | (word(a, 4) ^ word(b, 4)) | static_cast<uint32_t>(a.y ^ b.y)) == 0;
    }

private:
    static uint64_t word(const s_record_cell& c, size_t i) {
        uint64_t value;
        std::memcpy(&value, reinterpret_cast<const char*>(&c) + i * sizeof(value), sizeof(value));
        return value;
    }
    // Zero when the fields from index to candyColor are the same.
    static uint64_t samePieceAndTileWords(const s_record_cell& a, const s_record_cell& b) {
        return (word(a, 0) ^ word(b, 0)) | (word(a, 1) ^ word(b, 1)) | (word(a, 2) ^ word(b, 2)) |
               (word(a, 3) ^ word(b, 3));
    }
};
static_assert(std::has_unique_object_representations_v<s_record_cell>, "a reading compares as bytes");
static_assert(sizeof(s_record_cell) == 5 * sizeof(uint64_t) + sizeof(int32_t) && offsetof(s_record_cell, x) == 36,
              "the words compared: index to candyColor, then candyData and x, then y");

// One goal of the level with its remaining count.
struct s_record_goal {
    int32_t kind = 0;
    int32_t remaining = 0;
};

// The board in one frame: every cell in row order (rows 0 to 9, columns 0 to 8), the level's
// goals in their order, and the moves left.
struct s_record_board {
    std::vector<s_record_cell> cells;
    std::vector<s_record_goal> goals;
    int32_t movesLeft = 0;
};

class CtlLevelRecord {
public:
    using BoardReader = std::function<s_record_board()>;
    // Cells of the live board: 9 columns by 10 rows.
    static constexpr int32_t kCells = 90;

    static CtlLevelRecord* getInstance();
    static void destroyInstance();

    // Opens a new record for the level.
    void init(int32_t levelId);
    // Frame -1, no level, nothing recorded, not paused or stopped, dictionary indexes from 1.
    void resetCtlLevelRecord();

    // One frame of play: counts the frame, and unless paused or stopped records the board.
    void recordLevel();
    // A touched cell (column, row); the cell (9, 10), index 99, marks a touch off the board or a
    // swap gesture.
    void addUserPlayInfo(const engine::Vec2& cell);

    // Closes the document; later calls do nothing.
    void stopRecord();
    // Closes the document and returns it scrambled for upload; "" when nothing was recorded.
    std::string getEncryptedRecordInfo();
    // Closes the document and returns "" (the plain text is not handed out).
    std::string getRecordInfo();

    void pauseRecord();
    void resumeRecord();
    void saveLocal() {}

    // Dictionary index of a piece description (kind, colour, data) or a tile description
    // (attribute, data, honey); a new description gets the next index.
    int32_t getCandyIdx(int32_t kind, int32_t color, int32_t data);
    int32_t getTileIdx(int32_t attr, int32_t data, int32_t honey);

    // A piece's data as recorded: its data word with the state of the kinds that keep more
    // (seal, penguin and opening, square direction, skin, group) folded in.
    static int32_t getCandyData(GameCandy* candy);
    // The same for a piece whose kind is known.
    static int32_t candyDataOf(GameCandy* candy, int32_t type);
    // The hits the tile's objects still take, summed over its hit stack.
    static int32_t getTileData(GameTile* tile);
    static bool isAbsoluteEqual(const GridStatus& a, const GridStatus& b);

    // Where recordLevel reads the board; the default (an empty reader) reads the live board, its
    // goals and moves.
    void setBoardReader(BoardReader reader);
    static s_record_board readLiveBoard();
    // The same into a board whose storage is reused from frame to frame.
    static void readLiveBoard(s_record_board& board);

    // Checking the change stamps (debugging and tests): while on, every frame of every record also
    // re-reads the whole live board and counts the cells whose kept reading differs from it, that
    // is, cells changed by a write that went past their stamps. Off by default.
    static void setCrossCheck(bool on);
    // Stale cells found since the check was last turned on, and the first of them ("" if none).
    static int32_t crossCheckFaults();
    static const std::string& firstCrossCheckFault();

    // The text written so far, and the frame counter (diagnostics and tests).
    const std::string& getDocument() const { return document_; }
    int32_t getFrame() const { return frame_; }
    bool isStopped() const { return stopped_; }

private:
    // Descriptions of three numbers (a piece's kind, colour, data; a tile's attribute, data,
    // honey), each with the index it got when first seen, counted from 1.
    class Dictionary {
    public:
        struct Entry {
            int32_t index, a, b, c;
        };
        Dictionary() { entries_.reserve(64); }
        int32_t indexOf(int32_t a, int32_t b, int32_t c);
        // The entries in the text order of their keys "a-b-c", the order they are written in.
        std::vector<Entry> inKeyTextOrder() const;
        void clear() { entries_.clear(); }

    private:
        std::vector<Entry> entries_;  // in index order
    };

    CtlLevelRecord();

    std::string frameKey() const;
    // Records this frame's reading of the cell in `slot` (slots follow the board's row order), a
    // reading that differs from the slot's last one; a changed recorded form is written into the
    // frame's text. A cell read exactly as in the previous frame keeps its recorded form: callers
    // skip it.
    void noteCell(size_t slot, const s_record_cell& cell);
    // Notes this frame's reading of the cell in `slot`: only a cell read otherwise than in the
    // previous frame needs any work.
    void noteChangedCell(size_t slot, const s_record_cell& cell);
    // Notes every cell of the live board; returns how many there are. Only the cells whose record
    // stamps moved since their last reading are read again.
    size_t noteLiveCells();
    // Reads and notes every cell of the live board, watching what each cell reads.
    void noteWholeLiveBoard();
    // Reads and notes the cells marked by their stamps.
    void noteMarkedCells();
    // Notes the new position of the piece of the cell in `slot`, a cell marked only because its
    // piece moved; false (nothing noted) when the slot's reading or the cell holds no piece.
    bool notePiecePosition(size_t slot, const CtlGrid& grid);
    // The whole live board read again and compared with the kept readings.
    void crossCheckReadings(size_t count);
    // The live board's goals and moves left, into `board` (its cells are left alone).
    static void readLiveGoals(s_record_board& board);
    // Reads the live goals and moves left into board_ unless what they are read from stands as at
    // the last reading; false when it stands (board_ holds that reading).
    bool readLiveGoalsIfChanged();
    // What readLiveGoals reads stands as at the last live reading.
    bool liveGoalsStand(const std::vector<s_win_condition>& goals, const std::vector<int32_t>& remaining,
                        int32_t movesLeft) const;
    // The recorded form of a cell; `before` is the previous reading of its slot when that was of
    // the same cell, `recorded` that reading's recorded form.
    GridStatus statusOf(const s_record_cell& cell, const s_record_cell* before, const GridStatus& recorded);
    void writeFirstSnapshot(const s_record_board& board);
    void writeChanges();
    void noteGoalsAndMoves(const s_record_board& board);
    // A goal kind's history and the lowest count it holds (999 while it holds none lower).
    struct GoalLow {
        int32_t kind;
        int32_t lowest;
        std::map<std::string, int32_t>* history;  // in goalHistory_
    };
    GoalLow& goalLowOf(int32_t kind);
    void noteGoalCount(GoalLow& low, int32_t remaining);
    // Room for one cell's text: five numbers of at most 11 characters, each followed by '|'.
    static constexpr size_t kCellTextMax = 5 * 12;
    // The text of a recorded cell's first four numbers (cell, tile and piece index, x), which a
    // falling piece keeps from frame to frame.
    struct PrefixText {
        std::array<char, 4 * 12> text;
        uint8_t length;
    };
    static PrefixText prefixTextOf(const GridStatus& cell);
    // Notes the new position of the piece in `slot`, whose reading is otherwise unchanged.
    void notePieceMoved(size_t slot, s_record_cell& reading, int32_t x, int32_t y);
    // Writes the text of the cell in `slot` at `out`; returns its end.
    char* formatCell(char* out, size_t slot) const;
    // Adds the recorded form of the cell in `slot`, changed in this frame, to the frame's text.
    void writeChangedCell(size_t slot);
    void writeDictionaries();
    void writeHistories();

    static constexpr int16_t kNoSlot = -1;  // a cell index without a slot
    // Room a new document takes up front: most levels' records stay within it.
    static constexpr size_t kDocumentRoom = 256 * 1024;

    int32_t frame_ = -1;
    int32_t levelId_ = 0;
    s_record_board board_;  // this frame's goals and moves (and cells, from a reader)
    // What the record keeps of a slot, together: a moved piece's frame reads and writes all of it.
    struct alignas(64) Slot {
        s_record_cell reading;  // the last recorded reading
        GridStatus status;      // its recorded form
        PrefixText prefix;      // the text of that form but its y
        const CtlGrid* grid = nullptr;  // the live cell it was last read from
    };
    std::vector<Slot> slots_;
    // Room in front of the changed cells' text for the frame's key, so that the frame goes onto
    // the document in one piece: ',"' (2), the frame number (at most 11), 'f":"' (4).
    static constexpr size_t kFrameHeadRoom = 2 + 11 + 4;
    // The frame's head room, then the text of this frame's changed cells, in slot order: the
    // changedTextLength_ bytes from kFrameHeadRoom on, and room for the closing '"'. It has room
    // for a whole live board; a larger board from a reader grows it.
    std::vector<char> changedText_;
    // The room changedText_ takes for the cells of a board of `cells` cells.
    static size_t changedTextRoom(size_t cells) { return kFrameHeadRoom + cells * kCellTextMax + 1; }
    char* changedCellText() { return changedText_.data() + kFrameHeadRoom; }
    size_t changedTextLength_ = 0;
    size_t liveSlots_ = 0;                        // the slots of the live board's last whole reading
    std::array<int16_t, kCells> slotOfIndex_{};  // the slot of each cell index, or kNoSlot
    // slots_ and slotOfIndex_ hold the last reading of the live board, and the record stamps
    // watch what it read.
    bool liveReadings_ = false;
    std::string document_;
    bool paused_ = false;
    bool stopped_ = false;
    bool recordOpened_ = false;  // the record_info object has been opened by a first snapshot
    Dictionary candies_;
    Dictionary tiles_;
    std::map<int32_t, std::map<std::string, int32_t>> goalHistory_;  // kind -> frame key -> remaining
    std::vector<GoalLow> goalLows_;                                   // one per kind in goalHistory_
    std::map<int32_t, int32_t> touchHistory_;                        // frame -> cell index
    std::map<int32_t, int32_t> moveHistory_;                         // moves left -> frame
    int32_t lastMovesLeft_ = 0;  // the moves left at the last recorded frame, in moveHistory_
    // What board_'s goals and moves were last read from on the live board: the level's goal
    // kinds, the remaining counts and the moves left; liveGoals_ is false until a live reading.
    bool liveGoals_ = false;
    std::vector<int32_t> readGoalKinds_;
    std::vector<int32_t> readRemaining_;
    int32_t readMovesLeft_ = 0;
    BoardReader boardReader_;
};
