/*
 * Writes a replay record to bytes and back, and guards appends so that a record stays encodable.
 * Resetting, sizing, encoding and decoding share one queue walk, forEachInOrder, with the board
 * handled before it and the three level bytes after it. Decoding goes through Reader, whose
 * position moves only past bytes it has checked, and fills a separate record that replaces the
 * output at the very end.
 */
#include "Match3-Class/Controller/ReplayRecord.h"

#include <vector>

namespace {

// Visits the queues in the order of the binary form.
template <typename Record, typename Byte, typename Word>
void forEachInOrder(Record& r, Byte&& onBytes, Word&& onWords) {
    // These lines are the format: moving one changes what encode writes and what decode expects,
    // so stored records would be read into the wrong queues. The order differs from the
    // declaration order in the struct.
    for (auto& drop : r.drops) onWords(drop);
    onBytes(r.swaps);
    onBytes(r.noMatchSwaps);
    onBytes(r.inBoostCells);
    onBytes(r.rounds);
    onWords(r.timing);
    onWords(r.outBoosts);
    onBytes(r.inBoosts);
    onBytes(r.plainRainbows);
    onBytes(r.rainbowCells);
    onBytes(r.rainbowData);
    onBytes(r.reshuffles);
    onBytes(r.iceCells);
    onBytes(r.gingerDraws);
}

void putWord(uint8_t* out, size_t& at, uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at++] = static_cast<uint8_t>(value >> (8 * i));
}

uint32_t getWord(const uint8_t* in, size_t at) {
    // The casts come before the shifts because a plain byte promotes to int, and a byte of 128 or
    // more shifted by 24 would reach the sign bit.
    return static_cast<uint32_t>(in[at]) | static_cast<uint32_t>(in[at + 1]) << 8 |
           static_cast<uint32_t>(in[at + 2]) << 16 | static_cast<uint32_t>(in[at + 3]) << 24;
}

// Bounded reader over the input bytes; every read checks what remains first.
class Reader {
public:
    Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}

    bool word(uint32_t& out) {
        // at_ never passes size_, so this unsigned subtraction cannot wrap.
        if (size_ - at_ < 4) return false;
        out = getWord(data_, at_);
        at_ += 4;
        return true;
    }
    bool byte(uint8_t& out) {
        if (at_ >= size_) return false;
        out = data_[at_++];
        return true;
    }
    bool wordQueue(ReplayRecord::WordQueue& queue) {
        uint32_t count = 0;
        if (!word(count)) return false;
        // Dividing what remains avoids an overflowing count * 4: with 10 bytes left, 10 / 4 allows
        // 2 words and a count of 3 is refused. It must precede the vector, which would otherwise
        // be sized by an unchecked count.
        if (static_cast<int32_t>(count) < 0 || count > (size_ - at_) / 4) return false;
        std::vector<uint32_t> entries(count);
        for (uint32_t& entry : entries) word(entry);
        queue.assign(entries.begin(), entries.end());
        return true;
    }
    bool byteQueue(ReplayRecord::ByteQueue& queue) {
        uint8_t count = 0;
        if (!byte(count)) return false;
        // A count byte of 127 passes; 128 reads as -128 and is refused.
        if (static_cast<int8_t>(count) < 0 || count > size_ - at_) return false;
        queue.assign(data_ + at_, data_ + at_ + count);
        at_ += count;
        return true;
    }
    size_t used() const { return at_; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t at_ = 0;
};

}  // namespace

ReplayRecord::ReplayRecord() { reset(); }

void ReplayRecord::reset() {
    board.fill(0);
    forEachInOrder(*this, [](ByteQueue& q) { q.reset(); }, [](WordQueue& q) { q.reset(); });
    levelState = levelType = levelMoves = 0;
}

size_t ReplayRecord::encodedSize() const {
    // The fixed part is 90 * 4 + 3 = 363 bytes. With 11 byte queues and 11 word queues holding
    // just their counts, an empty record takes 363 + 11 + 44 = 418.
    size_t size = 4 * kBoardCells + 3;
    forEachInOrder(
        *this, [&](const ByteQueue& q) { size += 1 + q.entries(); },
        [&](const WordQueue& q) { size += 4 * (1 + q.entries()); });
    return size;
}

bool ReplayRecord::appendByte(ByteQueue& queue, uint8_t value) {
    // canAppend also refuses a queue with no elements left, which has no count to raise.
    if (!queue.canAppend(1) || !fitsMore(1)) return false;
    queue.append(value);
    return true;
}

bool ReplayRecord::appendBytes(ByteQueue& queue, uint8_t first, uint8_t second) {
    // Room for both bytes is checked before either is appended, so a pair is never half recorded;
    // at 126 entries a pair is refused although one byte would fit.
    if (!queue.canAppend(2) || !fitsMore(2)) return false;
    queue.append(first);
    queue.append(second);
    return true;
}

bool ReplayRecord::appendWord(WordQueue& queue, uint32_t value) {
    if (!queue.canAppend(1) || !fitsMore(4)) return false;
    queue.append(value);
    return true;
}

size_t ReplayRecord::encode(uint8_t* out, size_t capacity) const {
    // Checked before the first write, so a refused call leaves the buffer as it was.
    if (encodedSize() > capacity) return 0;
    size_t at = 0;
    for (uint32_t word : board) putWord(out, at, word);
    // The count written is always the entries that follow it, even for a queue whose count
    // element a replay has already taken.
    forEachInOrder(
        *this,
        [&](const ByteQueue& q) {
            out[at++] = static_cast<uint8_t>(q.entries());
            // Element 0 is skipped because the count was just written from entries().
            for (size_t i = 1; i < q.items().size(); ++i) out[at++] = q.items()[i];
        },
        [&](const WordQueue& q) {
            putWord(out, at, static_cast<uint32_t>(q.entries()));
            for (size_t i = 1; i < q.items().size(); ++i) putWord(out, at, q.items()[i]);
        });
    out[at++] = levelState;
    out[at++] = levelType;
    out[at++] = levelMoves;
    return at;
}

bool ReplayRecord::decode(const uint8_t* data, size_t size, ReplayRecord& out, size_t& used) {
    if (size > kBufferSize) return false;
    Reader in(data, size);
    ReplayRecord read;
    for (uint32_t& word : read.board) {
        if (!in.word(word)) return false;
    }
    bool ok = true;
    // Once ok is false the remaining queues are not read, since their positions in the input would
    // mean nothing.
    forEachInOrder(
        read, [&](ByteQueue& q) { ok = ok && in.byteQueue(q); }, [&](WordQueue& q) { ok = ok && in.wordQueue(q); });
    ok = ok && in.byte(read.levelState) && in.byte(read.levelType) && in.byte(read.levelMoves);
    // A text form pads the last word with up to three bytes; anything longer is not this record.
    if (!ok || size - in.used() > 3) return false;
    used = in.used();
    out = std::move(read);
    return true;
}
