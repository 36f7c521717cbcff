#pragma once
// A board with a horse road along row 8 from column 1 to 4, turning up at column 5 to the rainbow
// finish at (5, 6), and a horse skeleton whose animations last a few frames.
#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Candy/GameCandy23.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/CtlCandy23.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game_test {

class HorseFixture : public BoardViewFixture {
protected:
    static constexpr int kHorseKind = 23;
    static constexpr int kFeedKind = 24;
    static constexpr int kRoadBit = 0x100;
    static constexpr float kRunSeconds = 0.2f;
    static constexpr float kReceiveSeconds = 0.3f;

    void SetUp() override {
        BoardViewFixture::SetUp();
        engine::SkeletonAnimation::clearPlayRecords();
        std::string animations;
        for (const char* name :
             {"zuo1", "zuo2", "zuo3", "you1", "you2", "you3", "zuo_happy", "you_happy", "zuo_sad", "you_sad",
              "shangpaozhuanzuo", "shangpaozhuanyou", "xiapaozhuanzuo", "xiapaozhuanyou", "zuoxiao", "youxiao"}) {
            animations += std::string(R"({"name": ")") + name + R"(", "duration": 1.0}, )";
        }
        for (const char* name : {"zuopao", "youpao", "shangpao", "xiapao", "zuozhuanshangpao", "youzhuanshangpao",
                                 "zuozhuanxiapao", "youzhuanxiapao", "zuopao_yuandi", "youpao_yuandi",
                                 "shangpao_yuandi", "xiapao_yuandi"}) {
            animations += std::string(R"({"name": ")") + name + R"(", "duration": 0.2}, )";
        }
        animations += R"({"name": "zuoshouji", "duration": 0.3}, {"name": "youshouji", "duration": 0.3})";
        putResource("s_candy_23.skel", R"({"format": "skeleton", "version": 1, "width": 90, "height": 90,
            "bones": [{"name": "root"}, {"name": "center", "parent": "root", "x": 0, "y": 40}],
            "skins": ["default"], "events": [], "animations": [)" + animations + "]}");
        putResource("s_candy_23.atlas", R"({"format": "atlas", "version": 1, "pages": [], "regions": []})");
        // One swap on the top row makes a match, so the board is never reshuffled.
        setBoard({"113112341", "341234123", "123412341", "341234123", "123412341",
                  "341234123", "123412341", "341234123", "123412341", "341234123"});
        goals = {{25, 2}};
    }

    // Lays the sample road; the horse stands at `horse` on it.
    void layRoad(int horseX, int horseY) {
        for (int x = 1; x <= 4; ++x) road(x, 8, 4);
        road(5, 8, 1);
        road(5, 7, 1);
        road(5, 6, 0);
        candyAt(5, 6) = encodeCandyWord(kHorseKind, 0, 1);
        candyAt(horseX, horseY) = encodeCandyWord(kHorseKind, 0, 0);
    }
    void road(int x, int y, int dir) {
        tileAt(x, y) = static_cast<int32_t>(static_cast<uint32_t>(tileAt(x, y)) | kRoadBit |
                                            (static_cast<uint32_t>(dir) << 29));
    }
    // Builds the level and runs the board's frame, which starts the walks.
    void play() {
        start();
        view->startUpdate();
    }
    static CtlCandy23* horses() { return CtlCandy23::getInstance(); }
    static GameCandy23* horse() { return horses()->getHorse(); }
    static engine::Vec2 horseCell() { return horse()->getLogicPos(); }
    static void feed(int n) {
        for (int i = 0; i < n; ++i) horses()->addAdvanceMoveStep();
        for (int i = 0; i < n; ++i) horses()->addMoveStep();
    }
    // The horse's animations since the records were cleared.
    static std::vector<std::string> horsePlays() {
        std::vector<std::string> names;
        for (const auto& record : engine::SkeletonAnimation::playRecords()) {
            if (record.skeletonFile == "s_candy_23.skel") names.push_back(record.animation);
        }
        return names;
    }
    static std::string showing() {
        const auto* entry = horse()->getSpineNode()->getCurrent(0);
        return entry != nullptr ? entry->getAnimationName() : "";
    }
    static int countOf(const std::vector<std::string>& names, const std::string& name) {
        int n = 0;
        for (const std::string& each : names) n += each == name;
        return n;
    }
};

}  // namespace game_test
