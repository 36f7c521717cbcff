// The play record reads a cell of the live board again only when the change stamps of the cell,
// its tile, the tile's hit objects or its piece moved. Here every sample level is played by both
// bots with the record's cross-check on: each frame the whole board is also read in full and
// compared with what the record kept. A write to a value the record reads that does not touch its
// stamp leaves a stale cell, and the game fails here instead of writing a wrong record.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Match3-Class/Controller/CtlLevelRecord.h"
#include "PlaySession.h"
#include "SampleGames.h"

namespace {

namespace fs = std::filesystem;
using marlowen::PlayOptions;
using marlowen::PlaySession;

using StampCase = sample_games::Game;

class PlayRecordStamps : public ::testing::TestWithParam<StampCase> {
protected:
    void TearDown() override { CtlLevelRecord::setCrossCheck(false); }
};

// The sanitizer suite (one golden seed) plays the hint bot's games only: the check is the same in
// every build, and those games run there ten times slower.
bool lightRun() {
    const char* seeds = std::getenv("MARLOWEN_GOLDEN_SEEDS");
    return seeds != nullptr && std::string(seeds) == "1";
}

TEST_P(PlayRecordStamps, NoCellOfTheBoardChangesPastItsStamps) {
    const StampCase c = GetParam();
    if (lightRun() && c.policy != marlowen::PlayPolicy::Hint) GTEST_SKIP() << "the hint bot's games only";
    const fs::path data = fs::temp_directory_path() / ("marlowen-stamps-" + std::to_string(getpid()));
    fs::remove_all(data);
    PlayOptions options;
    options.level = c.level;
    options.seed = 1;
    options.policy = c.policy;
    options.assets = std::string(MARLOWEN_SOURCE_DIR) + "/assets";
    options.data = data.string();

    CtlLevelRecord::setCrossCheck(true);
    uint64_t frames = 0;
    {
        PlaySession session(options);
        frames = session.run().frames;
    }
    fs::remove_all(data);

    EXPECT_GT(frames, 100u);
    EXPECT_EQ(CtlLevelRecord::crossCheckFaults(), 0) << "first stale cell: " << CtlLevelRecord::firstCrossCheckFault();
}

INSTANTIATE_TEST_SUITE_P(SampleLevels, PlayRecordStamps, ::testing::ValuesIn(sample_games::allGames()),
                         sample_games::gameName);

}  // namespace
