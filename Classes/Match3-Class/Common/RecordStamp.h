#pragma once
// Change stamps for what the play record reads of the board: the cells' tile and piece, the tiles'
// hit stacks, the pieces' kind, colour, data and position. Every object the record reads carries
// a RecordStamp; each value it reads is a Recorded<T> bound to that stamp, so no write to the value
// can go past the stamp.
//
// The record watches what it read: each stamp it read keeps the number of the cell it was read
// for. A change of a watched stamp's values, or its object's end, marks that cell, and the record
// reads again only the marked cells; of a cell marked only because its piece moved it reads only
// the position. A stamp read for two cells at once marks the whole board for
// a new reading, and so does making or destroying a board cell (CellRecordStamp). A new reading
// of the whole board starts a new watch round, which forgets every earlier watch. One process-wide
// counter also moves at every making, change and end of a stamped object. Engine thread only.
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

class RecordStamp {
public:
    // Cells that can be watched, numbered 0 to kWatchCells - 1.
    static constexpr int32_t kWatchCells = 128;
    // What watchedCell() answers for a stamp the current round has not read, and for one it read
    // for two cells.
    static constexpr int32_t kUnwatched = -1;
    static constexpr int32_t kShared = -2;
    using CellMarks = std::array<uint64_t, kWatchCells / 64>;

    RecordStamp() { ++counter_; }
    ~RecordStamp() {
        ++counter_;
        markWatched(marks_);
    }
    RecordStamp(const RecordStamp&) = delete;
    RecordStamp& operator=(const RecordStamp&) = delete;

    // The counter: nothing stamped was made, changed or destroyed while it keeps its value.
    static uint64_t latest() { return counter_; }
    // Marks a change of the object's recorded values.
    void touch() {
        ++counter_;
        markWatched(marks_);
    }
    // Marks a change of the piece's position alone: the record need not read the rest of the cell.
    void touchPosition() {
        ++counter_;
        markWatched(positionMarks_);
    }

    // --- Watching (the record's side) ------------------------------------------------------
    // Forgets every watch and mark: the reader is about to read the whole board.
    static void beginRound() {
        ++round_;
        marks_ = {};
        positionMarks_ = {};
        wholeBoard_ = false;
    }
    // The cell this round read the stamp for, kShared, or kUnwatched.
    int32_t watchedCell() const { return watchRound_ == round_ ? watchCell_ : kUnwatched; }
    // Read for `cell` (0 to kWatchCells - 1, or kShared) in this round.
    void watchFor(int32_t cell) const {
        watchCell_ = cell;
        watchRound_ = round_;
    }
    // The whole board must be read again (a shared stamp moved, a board cell was made or ended).
    static bool wholeBoardMarked() { return wholeBoard_; }
    static bool anyCellMarked() {
        uint64_t any = 0;
        for (size_t i = 0; i < marks_.size(); ++i) any |= marks_[i] | positionMarks_[i];
        return any != 0;
    }
    // The marked cells, cleared: every marked cell, and those of them marked only for the
    // position of a piece.
    struct Marks {
        CellMarks cells;
        CellMarks positionsOnly;
    };
    static Marks takeMarks() {
        Marks marks;
        for (size_t i = 0; i < marks_.size(); ++i) {
            marks.cells[i] = marks_[i] | positionMarks_[i];
            marks.positionsOnly[i] = positionMarks_[i] & ~marks_[i];
        }
        marks_ = {};
        positionMarks_ = {};
        return marks;
    }
    static CellMarks takeCellMarks() { return takeMarks().cells; }

protected:
    static void markWholeBoard() { wholeBoard_ = true; }

private:
    void markWatched(CellMarks& marks) const {
        if (watchRound_ != round_) return;
        if (watchCell_ >= 0) {
            marks[static_cast<uint32_t>(watchCell_) >> 6] |= uint64_t{1} << (watchCell_ & 63);
        } else {
            wholeBoard_ = true;
        }
    }

    inline static uint64_t counter_ = 0;
    inline static uint32_t round_ = 1;
    inline static CellMarks marks_{};
    inline static CellMarks positionMarks_{};  // cells whose pieces only moved
    inline static bool wholeBoard_ = false;
    mutable int32_t watchCell_ = kUnwatched;
    mutable uint32_t watchRound_ = 0;  // rounds count from 1: a new stamp is not watched
};

// The stamp of a board cell: making or destroying one changes which cells the board has.
class CellRecordStamp : public RecordStamp {
public:
    CellRecordStamp() { markWholeBoard(); }
    ~CellRecordStamp() { markWholeBoard(); }
};

// A value the record reads; a write that changes it touches its object's stamp.
template <typename T>
class Recorded {
public:
    explicit Recorded(RecordStamp& stamp, T value = T{}) : stamp_(stamp), value_(value) {}
    Recorded(const Recorded&) = delete;
    Recorded& operator=(const Recorded&) = delete;

    operator T() const { return value_; }
    T get() const { return value_; }
    T operator->() const
        requires std::is_pointer_v<T>
    {
        return value_;
    }

    Recorded& operator=(T value) {
        if (!(value_ == value)) {
            value_ = value;
            stamp_.touch();
        }
        return *this;
    }
    Recorded& operator++()
        requires std::is_integral_v<T>
    {
        return *this = static_cast<T>(value_ + 1);
    }
    Recorded& operator--()
        requires std::is_integral_v<T>
    {
        return *this = static_cast<T>(value_ - 1);
    }
    T operator++(int)
        requires std::is_integral_v<T>
    {
        const T before = value_;
        ++*this;
        return before;
    }
    T operator--(int)
        requires std::is_integral_v<T>
    {
        const T before = value_;
        --*this;
        return before;
    }
    Recorded& operator+=(T step)
        requires std::is_integral_v<T>
    {
        return *this = static_cast<T>(value_ + step);
    }
    Recorded& operator-=(T step)
        requires std::is_integral_v<T>
    {
        return *this = static_cast<T>(value_ - step);
    }
    Recorded& operator>>=(int bits)
        requires std::is_integral_v<T>
    {
        return *this = static_cast<T>(value_ >> bits);
    }

private:
    RecordStamp& stamp_;
    T value_;
};
