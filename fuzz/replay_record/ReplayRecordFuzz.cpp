// Fuzzes the replay record's readers. The input is read both as a binary record and as a record
// text. Whatever the bytes, the readers must stay inside them; a record they accept must write
// back to a form that reads to the same record, and its text form must read back to those bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "Match3-Class/Controller/ReplayRecord.h"
#include "Match3-Class/Controller/ReplayText.h"

namespace {

void check(bool condition) {
    if (!condition) std::abort();
}

std::vector<uint8_t> encoded(const ReplayRecord& record) {
    std::vector<uint8_t> bytes(ReplayRecord::kBufferSize);
    const size_t size = record.encode(bytes.data(), bytes.size());
    check(size == record.encodedSize());
    bytes.resize(size);
    return bytes;
}

void checkAccepted(const ReplayRecord& record) {
    const std::vector<uint8_t> bytes = encoded(record);
    ReplayRecord again;
    size_t used = 0;
    check(ReplayRecord::decode(bytes.data(), bytes.size(), again, used));
    check(used == bytes.size());
    check(encoded(again) == bytes);

    std::vector<uint32_t> words(ReplayRecord::kBufferSize / 4);
    const int count = ReplayText::toWords(ReplayText::fromBytes(bytes.data(), bytes.size()), words.data(), words.size());
    check(count == static_cast<int>((bytes.size() + 3) / 4));
    for (size_t i = 0; i < bytes.size(); ++i) check(static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4))) == bytes[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReplayRecord record;
    size_t used = 0;
    if (ReplayRecord::decode(data, size, record, used)) {
        check(used <= size && size - used <= 3);
        checkAccepted(record);
    }

    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<uint32_t> words(ReplayRecord::kBufferSize / 4);
    const int count = ReplayText::toWords(text, words.data(), words.size());
    if (count > 0) {
        std::vector<uint8_t> bytes(4 * static_cast<size_t>(count));
        for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(words[i / 4] >> (8 * (i % 4)));
        ReplayRecord fromText;
        if (ReplayRecord::decode(bytes.data(), bytes.size(), fromText, used)) checkAccepted(fromText);
    }
    return 0;
}
