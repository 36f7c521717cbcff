// The shipped sample files are complete for the sample levels: played headless by either bot,
// no level asks for a layout, skeleton, animation, picture, sound or shader the folder lacks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "PlaySession.h"
#include "engine/base/Log.h"

namespace {

namespace fs = std::filesystem;
using marlowen::PlayOptions;
using marlowen::PlayPolicy;
using marlowen::PlaySession;
using marlowen::PlaySummary;

constexpr int kSampleLevels = 27;

// What the loaders log when a name finds no file, or a file lacks what the code asks of it.
constexpr std::string_view kMissingFragments[] = {
    "missing", "not found", "gives no layer", "has no animation", "has no layer", "no shader program",
    "no sprite frame", "no frames in",
};

bool tellsOfAMissingFile(const engine::LogRecord& record) {
    if (record.level < engine::LogLevel::Warning) return false;
    for (std::string_view fragment : kMissingFragments) {
        if (record.text.find(fragment) != std::string::npos) return true;
    }
    return false;
}

// One level per test: each plays whole games, and under the sanitizers the whole sample set in one
// test would run close to the test time limit on a loaded machine.
class ShippedAssetsPlayTest : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        data_ = fs::temp_directory_path() / ("marlowen-shipped-" + std::to_string(getpid()));
        fs::remove_all(data_);
    }
    void TearDown() override { fs::remove_all(data_); }

    PlayOptions optionsFor(int level, PlayPolicy policy, uint32_t seed) const {
        PlayOptions options;
        options.level = level;
        options.seed = seed;
        options.policy = policy;
        options.assets = std::string(MARLOWEN_SOURCE_DIR) + "/assets";
        options.data = data_.string();
        return options;
    }

    // Plays the level and reports every missing-file line it logged.
    void expectNoMissingFile(const PlayOptions& options) {
        engine::CapturingLog log;
        const PlaySummary summary = PlaySession(options).run();
        EXPECT_TRUE(summary.result == "win" || summary.result == "lose") << summary.result << ": " << summary.fault;
        for (const engine::LogRecord& record : log.records()) {
            EXPECT_FALSE(tellsOfAMissingFile(record)) << record.tag << ": " << record.text;
        }
        fs::remove_all(data_);
    }

    fs::path data_;
};

TEST_P(ShippedAssetsPlayTest, TheHintBotFindsEveryFileTheLevelAsksFor) {
    if (!marlowen::botmoves::searchAvailable()) GTEST_SKIP() << "the game's move search offers no hints yet";
    expectNoMissingFile(optionsFor(GetParam(), PlayPolicy::Hint, 1));
}

// The random bot makes swaps the hint bot never picks (other specials, other combinations).
TEST_P(ShippedAssetsPlayTest, RandomPlayFindsEveryFileTheLevelAsksFor) {
    for (uint32_t seed : {2u, 3u}) {
        SCOPED_TRACE("random bot, seed " + std::to_string(seed));
        expectNoMissingFile(optionsFor(GetParam(), PlayPolicy::Random, seed));
    }
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, ShippedAssetsPlayTest, ::testing::Range(1, kSampleLevels + 1),
                         [](const ::testing::TestParamInfo<int>& info) { return "Level" + std::to_string(info.param); });

}  // namespace
