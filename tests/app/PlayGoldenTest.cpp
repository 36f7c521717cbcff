// The golden table of whole games: every sample level played by both bots under seeds 1 to 5 must
// end with the same summary and write a byte-identical play record (its length and CRC-32) as when
// the table was taken. Work on speed must leave the game exactly as it was; this is its guard.
//
// The table is tests/app/PlayGolden.txt, one line per game:
//   <level> <seed> <policy> <record length> <record crc32 in hex> <summary as --json prints it>
//
// A change that alters the game on purpose (new rules, new sample levels, a new piece in a sample
// board) regenerates the table and says why in its description:
//   for t in $(build/default/tests/app_tests --gtest_list_tests --gtest_filter='*PlayGolden*' |
//              sed -n 's/^ *\([A-Za-z0-9/]*\).*/\1/p' | grep /); do
//     MARLOWEN_WRITE_GOLDEN=1 build/default/tests/app_tests --gtest_filter="*PlayGolden.$t"; done
// rewrites the file from the games as they now play (the tests then pass); review the diff of
// PlayGolden.txt before committing it: only the games the change means to alter may differ.
// A game plays alike in a fresh process and after other games in the same one (the play session
// resets what the process shares), so the cases may run apart, as CTest runs them, or together.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>

#include "Match3-Class/Controller/CtlLevelRecord.h"
#include "PlaySession.h"
#include "SampleGames.h"

namespace {

namespace fs = std::filesystem;
using marlowen::PlayOptions;
using marlowen::PlayPolicy;
using marlowen::PlaySession;

// Seeds 1 to 5; MARLOWEN_GOLDEN_SEEDS=N plays seeds 1 to N only (the sanitizer suite takes one:
// the same games run there ten times slower).
uint32_t seedCount() {
    const char* text = std::getenv("MARLOWEN_GOLDEN_SEEDS");
    const int count = text != nullptr ? std::atoi(text) : 5;
    return count >= 1 && count <= 5 ? static_cast<uint32_t>(count) : 5;
}

const fs::path& tablePath() {
    static const fs::path path = fs::path(MARLOWEN_SOURCE_DIR) / "tests" / "app" / "PlayGolden.txt";
    return path;
}

bool writingTable() {
    const char* flag = std::getenv("MARLOWEN_WRITE_GOLDEN");
    return flag != nullptr && std::string(flag) == "1";
}

std::string gameKey(int level, uint32_t seed, const std::string& policy) {
    return std::to_string(level) + " " + std::to_string(seed) + " " + policy;
}

// key -> the rest of the line
std::map<std::string, std::string> readTable() {
    std::map<std::string, std::string> table;
    std::ifstream in(tablePath());
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string level, seed, policy;
        if (!(fields >> level >> seed >> policy)) continue;
        std::string rest;
        std::getline(fields, rest);
        if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
        table[level + " " + seed + " " + policy] = rest;
    }
    return table;
}

// Rewrites one game's line, keeping the others; the table stays sorted by its keys.
void writeEntry(const std::string& key, const std::string& value) {
    static std::mutex lock;
    std::lock_guard<std::mutex> guard(lock);
    std::map<std::string, std::string> table = readTable();
    table[key] = value;
    const fs::path temporary = tablePath().string() + ".tmp" + std::to_string(getpid());
    {
        std::ofstream out(temporary);
        for (const auto& [k, v] : table) out << k << " " << v << "\n";
    }
    fs::rename(temporary, tablePath());
}

std::string playedEntry(int level, uint32_t seed, PlayPolicy policy, const fs::path& data) {
    PlayOptions options;
    options.level = level;
    options.seed = seed;
    options.policy = policy;
    options.assets = std::string(MARLOWEN_SOURCE_DIR) + "/assets";
    fs::remove_all(data);
    options.data = data.string();
    std::string summary;
    std::string record;
    {
        PlaySession session(options);
        summary = marlowen::summaryJson(session.run());
        record = CtlLevelRecord::getInstance()->getDocument();
    }
    fs::remove_all(data);
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(record.data()), static_cast<uInt>(record.size()));
    char crcText[16];
    std::snprintf(crcText, sizeof crcText, "%08lx", static_cast<unsigned long>(crc));
    return std::to_string(record.size()) + " " + crcText + " " + summary;
}

using GoldenCase = sample_games::Game;

class PlayGolden : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(PlayGolden, GamesPlayAsRecorded) {
    const GoldenCase c = GetParam();
    const std::string policy = c.policy == PlayPolicy::Hint ? "hint" : "random";
    const fs::path data = fs::temp_directory_path() / ("marlowen-golden-" + std::to_string(getpid()));
    const std::map<std::string, std::string> table = readTable();
    for (uint32_t seed = 1, seeds = writingTable() ? 5 : seedCount(); seed <= seeds; ++seed) {
        const std::string key = gameKey(c.level, seed, policy);
        SCOPED_TRACE(key);
        const std::string played = playedEntry(c.level, seed, c.policy, data);
        if (writingTable()) {
            writeEntry(key, played);
            continue;
        }
        const auto recorded = table.find(key);
        ASSERT_NE(recorded, table.end()) << "no line for this game in " << tablePath();
        EXPECT_EQ(played, recorded->second);
    }
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, PlayGolden, ::testing::ValuesIn(sample_games::allGames()),
                         sample_games::gameName);

}  // namespace
