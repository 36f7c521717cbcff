// Walks an archive of arbitrary bytes the way the unpacker does: global information, every
// entry's information and name into a 1024-byte buffer, the path guard, opening without and with
// a password, and reading in 1024-byte chunks. Reading stops after a budget so that a small
// input that expands far does not stall the run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "engine/archive/ZipPathGuard.h"
#include "engine/archive/ZipReader.h"

using namespace engine::archive;

namespace {

constexpr int64_t kReadBudget = 1 << 20;
constexpr int kEntryLimit = 256;

void check(bool condition) {
    if (!condition) std::abort();
}

void readEntry(ZipReader& reader, int64_t& budget) {
    char chunk[1024];
    while (budget > 0) {
        int64_t count = reader.readCurrentEntry(chunk, sizeof chunk);
        check(count <= static_cast<int64_t>(sizeof chunk));
        if (count <= 0) break;
        budget -= count;
    }
    reader.closeCurrentEntry();
}

void visitEntry(ZipReader& reader, int64_t& budget) {
    ZipEntryInfo info;
    if (reader.getCurrentEntryInfo(info) != ZIP_RESULT_OK) return;
    char name[1024];
    size_t length = 0;
    ZipResult named = reader.getCurrentEntryName(name, sizeof name, length);
    check(length == info.name.size());
    check(named == ZIP_RESULT_OK ? std::strlen(name) == length : named == ZIP_RESULT_NAME_TOO_LONG);
    EntryNameVerdict verdict = ZipPathGuard::checkEntryName(info.name, info.isLink);
    check(verdict != EntryNameVerdict::Accepted || (!info.isLink && !info.name.empty()));
    if (reader.openCurrentEntry() == ZIP_RESULT_OK) readEntry(reader, budget);
    if (info.isEncrypted && reader.openCurrentEntry("password") == ZIP_RESULT_OK) readEntry(reader, budget);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ZipReader reader;
    if (reader.openMemory(data, size) != ZIP_RESULT_OK) return 0;
    ZipGlobalInfo global;
    check(reader.getGlobalInfo(global) == ZIP_RESULT_OK);
    int64_t budget = kReadBudget;
    for (int visited = 0; visited < kEntryLimit; ++visited) {
        visitEntry(reader, budget);
        if (reader.goToNextEntry() != ZIP_RESULT_OK) break;
    }
    return 0;
}
