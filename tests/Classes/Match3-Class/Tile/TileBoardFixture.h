#pragma once
// A text board (BoardText.h) with further tile bits on chosen cells and a goal list, built by the
// board view, with the sound and play records reset.
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Classes/Match3-Class/BoardFixture.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "engine/assets/AudioEngine.h"
#include "engine/layout/AnimationManager.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game_test {

inline int32_t tileBits(int bits, int from) { return static_cast<int32_t>(static_cast<uint32_t>(bits) << from); }

// A goal list of one goal.
inline json11::Json::array goal(int kind, int count) {
    json11::Json::array goals;
    goals.push_back(json11::Json::array{kind, count});
    return goals;
}

class TileBoardFixture : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        engine::AudioEngine::reset();
        CtlAudioMgr::destroyInstance();
        engine::AnimationManager::clearPlayRecords();
        engine::SkeletonAnimation::clearPlayRecords();
    }
    void TearDown() override {
        CtlAudioMgr::destroyInstance();
        engine::AudioEngine::reset();
        BoardFixture::TearDown();
    }

    void buildWith(const std::vector<std::string>& rows, const std::map<std::pair<int, int>, int32_t>& extra,
                   const json11::Json::array& goals = goal(0, 99)) {
        json11::Json::object level = board_text::level(rows);
        json11::Json::array tileRows;
        for (int y = 0; y < 10; ++y) {
            json11::Json::array row;
            for (int x = 0; x < 9; ++x) {
                int32_t word = level["tileMap"][y][x].int_value();
                if (auto it = extra.find({x, y}); it != extra.end()) word |= it->second;
                row.push_back(word);
            }
            tileRows.push_back(row);
        }
        level["tileMap"] = tileRows;
        level["winCondition"] = goals;
        buildLevel(level);
    }

    // The animations set on skeletons read from a file whose name contains the text.
    static std::vector<std::string> skeletonPlays(const std::string& file) {
        std::vector<std::string> names;
        for (const auto& record : engine::SkeletonAnimation::playRecords()) {
            if (record.skeletonFile.find(file) != std::string::npos) names.push_back(record.animation);
        }
        return names;
    }
};

}  // namespace game_test
