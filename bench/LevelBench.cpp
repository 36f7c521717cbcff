// Decoding one level from a whole level set of 1,600 levels held in memory, as a level load does
// after reading the two files.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Level/LevelCodec.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Returns the raw bytes whatever the extension; a file that cannot be opened gives an empty
// vector, not an error.
Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Reads a level's start offset from three bytes, lowest first. Levels count from 1, so level 2
// uses bytes 3 to 5; 0x10, 0x02, 0x01 give 0x010210, or 66,064. The index must hold at least 3 *
// level bytes.
uint32_t entryAt(const Bytes& index, size_t level) {
    const size_t at = 3 * (level - 1);
    return index[at] | (index[at + 1] << 8) | (index[at + 2] << 16);
}

// 1,600 levels made of the sample levels' records, one after another.
struct LevelSet {
    Bytes data;
    Bytes index;

    LevelSet() {
        const std::string assets = MARLOWEN_DEFAULT_ASSETS;
        const Bytes sampleData = readFile(assets + "/levels24.png");
        const Bytes sampleIndex = readFile(assets + "/levelsIndex24.png");
        const size_t samples = sampleIndex.size() / 3;
        for (size_t level = 1; level <= LEVEL_MAX_ID; ++level) {
            // Wraps round the samples: with 24 of them, level 24 takes sample 24 and level 25
            // takes sample 1.
            const size_t sample = (level - 1) % samples + 1;
            const uint32_t begin = entryAt(sampleIndex, sample);
            // A record ends where the next begins; the last has no next entry and runs to the end
            // of the data.
            const uint32_t end = sample < samples ? entryAt(sampleIndex, sample + 1) : sampleData.size();
            // Taken before the append below, while the size is still this record's start. The
            // index keeps 24 bits of it, so offsets must stay below 16,777,216.
            const uint32_t offset = static_cast<uint32_t>(data.size());
            index.insert(index.end(), {static_cast<uint8_t>(offset), static_cast<uint8_t>(offset >> 8),
                                       static_cast<uint8_t>(offset >> 16)});
            data.insert(data.end(), sampleData.begin() + begin, sampleData.begin() + end);
        }
    }
};

// Built on the first call and shared by both benchmarks, which call it before their loops, so file
// reading is not timed.
const LevelSet& levelSet() {
    static const LevelSet set;
    return set;
}

void BM_LevelDecode(benchmark::State& state) {
    const LevelSet& set = levelSet();
    uint16_t level = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(level_decode(level, set.data.data(), set.data.size(), set.index.data(), set.index.size()));
        // Moves on one level per iteration and returns to 1 after LEVEL_MAX_ID, so the time
        // averages over differing records.
        level = level % LEVEL_MAX_ID + 1;
    }
    state.counters["set_bytes"] = static_cast<double>(set.data.size());
}
BENCHMARK(BM_LevelDecode);

// Decoding plus building the level record the board reads.
void BM_LevelDecodeAndBuildRecord(benchmark::State& state) {
    const LevelSet& set = levelSet();
    CtlLevelData* record = CtlLevelData::getInstance();
    uint16_t level = 1;
    for (auto _ : state) {
        level_decode(level, set.data.data(), set.data.size(), set.index.data(), set.index.size());
        // Reads the global g_level_cfg, not the decoder's return value, so it has to follow the
        // decode.
        benchmark::DoNotOptimize(record->setLevelData(&g_level_cfg));
        level = level % LEVEL_MAX_ID + 1;
    }
}
BENCHMARK(BM_LevelDecodeAndBuildRecord);

}  // namespace
