#pragma once
// The games the whole-game suites play: every sample level (level0001.json onwards, as long as
// the files follow on) by each bot, named "Level<N>Hint" / "Level<N>Random" in the test list.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "PlaySession.h"

namespace sample_games {

inline int sampleLevelCount() {
    const std::filesystem::path folder = std::filesystem::path(MARLOWEN_SOURCE_DIR) / "tools" / "levels" / "24";
    int count = 0;
    while (true) {
        char name[32];
        std::snprintf(name, sizeof name, "level%04d.json", count + 1);
        if (!std::filesystem::exists(folder / name)) return count;
        ++count;
    }
}

struct Game {
    int level;
    marlowen::PlayPolicy policy;
};

inline std::vector<Game> allGames() {
    std::vector<Game> games;
    for (int level = 1, levels = sampleLevelCount(); level <= levels; ++level) {
        games.push_back({level, marlowen::PlayPolicy::Hint});
        games.push_back({level, marlowen::PlayPolicy::Random});
    }
    return games;
}

inline std::string gameName(const ::testing::TestParamInfo<Game>& info) {
    return "Level" + std::to_string(info.param.level) +
           (info.param.policy == marlowen::PlayPolicy::Hint ? "Hint" : "Random");
}

}  // namespace sample_games
