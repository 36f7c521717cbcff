#pragma once
// The content of one replay record and its binary form.
//
// Binary form, 32-bit numbers little-endian, in this order:
//   board (90 candy words); drop queues 0 to 8 (32-bit count, words); swaps, no-match swaps,
//   in-level boost cells, rounds (count byte, bytes); timing, outside boosts (32-bit count,
//   words); in-level boost kinds, plain rainbows, rainbow cells, rainbow data, reshuffle draws,
//   ice cells, ginger draws (count byte, bytes); level state, level type, level moves (a byte each).
// Count bytes are read as signed, so a byte queue holds at most 127 entries, and the whole record
// must fit the 12336-byte buffers; the queues refuse entries that would break either bound, so an
// encoded record always fits.
#include <array>
#include <cstddef>
#include <cstdint>

#include "Match3-Class/Controller/ReplayQueue.h"

struct ReplayRecord {
    static constexpr size_t kBufferSize = 12336;
    static constexpr int kBoardCells = 90;
    static constexpr int kDropQueues = 9;
    static constexpr size_t kMaxByteEntries = 127;

    using ByteQueue = ReplayQueue<uint8_t>;
    using WordQueue = ReplayQueue<uint32_t>;

    ReplayRecord();

    std::array<uint32_t, kBoardCells> board{};
    std::array<WordQueue, kDropQueues> drops;
    ByteQueue swaps{kMaxByteEntries};
    ByteQueue noMatchSwaps{kMaxByteEntries};
    WordQueue outBoosts;
    ByteQueue inBoosts{kMaxByteEntries};
    ByteQueue inBoostCells{kMaxByteEntries};
    ByteQueue plainRainbows{kMaxByteEntries};
    ByteQueue rainbowCells{kMaxByteEntries};
    ByteQueue rainbowData{kMaxByteEntries};
    ByteQueue reshuffles{kMaxByteEntries};
    ByteQueue iceCells{kMaxByteEntries};
    ByteQueue rounds{kMaxByteEntries};
    WordQueue timing;
    ByteQueue gingerDraws{kMaxByteEntries};
    uint8_t levelState = 0;
    uint8_t levelType = 0;
    uint8_t levelMoves = 0;

    // Empty board, every queue a single 0, the level bytes 0.
    void reset();

    // Bytes of the binary form.
    size_t encodedSize() const;
    // Whether n more bytes (or words) still keep the record inside the buffers.
    bool fitsMore(size_t bytes) const { return encodedSize() + bytes <= kBufferSize; }
    // Appends to a queue when both its own bound and the record's size allow; false otherwise.
    bool appendByte(ByteQueue& queue, uint8_t value);
    bool appendBytes(ByteQueue& queue, uint8_t first, uint8_t second);
    bool appendWord(WordQueue& queue, uint32_t value);

    // Writes the binary form; the number of bytes written, or 0 when the capacity is too small.
    size_t encode(uint8_t* out, size_t capacity) const;
    // Reads a binary form of at most `size` bytes into `out`. Every count is checked against the
    // bytes that remain; false (and `out` untouched) when one does not fit, when a count is
    // negative, or when more than three bytes are left over after the record. `used` gets the
    // bytes the record took.
    static bool decode(const uint8_t* data, size_t size, ReplayRecord& out, size_t& used);
};
