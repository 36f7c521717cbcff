/*
 * Follows the gift egg from its waiting animation to the opening, which puts one or two boosts
 * into the global M3GVar::_boostCandyFreeArray. The fixture writes small JSON layouts with the
 * members and timeline names the egg needs, and the tests read back what happened from the play
 * records, the played sounds and that list. Boost colours come from the loaded level, so
 * loadColors() has to run before an opening whose colours are checked. The list, the records, the
 * player data and the random seed are shared state, which is why tests reset them before relying
 * on them.
 */
#include "Match3-Class/UI/IG_BoostGiftEgg.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Classes/AudioFixture.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/UI/IG_BoostGiftEggLoader.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "json/Json.h"

namespace game_test {
namespace {

using json11::Json;

Json member(const std::string& cls, const std::string& name, Json::array children = {}) {
    return Json::object{{"class", cls}, {"member", name}, {"children", children}};
}

// All names get the same duration, because the tests compare which timeline was started and not
// how long it runs.
Json timelines(const std::vector<std::string>& names, double duration) {
    Json::array list;
    for (const std::string& name : names) list.push_back(Json::object{{"name", name}, {"duration", duration}});
    return list;
}

// An egg read from a small layout with its three members, in a running scene, with a level whose
// "Initialization" rule holds the colours of `initColors`.
class IG_BoostGiftEggTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // The tests write layouts under fixed file names, so one cached by an earlier test could
        // be used in place of the new one.
        engine::LayoutReader::clearCache();
        engine::AnimationManager::clearPlayRecords();
        M3GVar::_boostCandyFreeArray.clear();
        putSounds({"sound_BoostGiftEgg_2.mp3"});
        // The nested box layout. Its nine timelines are the nine names that boxTimelineFor gives
        // in the table test below, so whichever boosts are drawn, the box has a timeline to play.
        putResource("boost_gift.ccbi",
                    Json(Json::object{{"format", "layout"},
                                      {"version", 1},
                                      {"timelines", timelines({"heng", "zha", "fei", "heng_heng", "heng_zha",
                                                               "heng_fei", "zha_zha", "fei_zha", "fei_fei"},
                                                              0.5)},
                                      {"root", Json::object{{"class", "QCoreLayer"}}}})
                        .dump());
        // The root is a QCoreBtn, so the file placed under btnOpenGift arrives as a button with a
        // click callback.
        putResource("btn_gift.ccbi", Json(Json::object{{"format", "layout"},
                                                       {"version", 1},
                                                       {"root", Json::object{{"class", "QCoreBtn"}}}})
                                         .dump());
        // The lambda is called on the spot, so fileNode holds the finished JSON node and not a
        // function.
        const Json fileNode = [](const std::string& file, const std::string& name) {
            return Json::object{{"class", "LayoutFile"},
                                {"member", name},
                                {"properties", Json::array{Json::object{{"name", "file"}, {"type", "file"}, {"value", file}}}}};
        }("boost_gift.ccbi", "boost_gift");
        const Json button = Json::object{
            {"class", "LayoutFile"},
            {"member", "btnOpenGift"},
            {"properties", Json::array{Json::object{{"name", "file"}, {"type", "file"}, {"value", "btn_gift.ccbi"}}}}};
        // The egg's own layout refers to the two files above by name and carries the waiting and
        // opening timelines.
        putResource("egg.ccbi",
                    Json(Json::object{{"format", "layout"},
                                      {"version", 1},
                                      {"timelines", timelines({"waitopen", "waitopenfirst1", "open"}, 1)},
                                      {"root", Json::object{{"class", "IG_BoostGiftEgg"},
                                                            {"children", Json::array{button, fileNode,
                                                                                     member("Node", "nd_xiangzi")}}}}})
                        .dump());
    }

    void TearDown() override {
        M3GVar::_boostCandyFreeArray.clear();
        // Drops the level that loadColors() read, so that the next test does not draw colours from
        // it.
        CtlLevelData::getInstance()->freeMemory();
        AudioFixture::TearDown();
    }

    // Reads an egg from the layout and adds it to the running scene. The loader must be registered
    // first, since the layout's root names the class IG_BoostGiftEgg. A failed read returns null,
    // and the caller has to check for it.
    IG_BoostGiftEgg* makeEgg() {
        engine::NodeLoaderLibrary* library = QCoreLayer::createLoaderLibrary();
        library->registerNodeLoader("IG_BoostGiftEgg", IG_BoostGiftEggLoader::create());
        IG_BoostGiftEgg* egg = common::LayoutLayer::readLayer<IG_BoostGiftEgg>("egg.ccbi", library, true);
        if (egg) runningScene()->addChild(egg);
        return egg;
    }

    // Writes and loads level 1 with one "Initialization" entry per colour, all of weight 10. A
    // repeated colour gives repeated entries: {2, 2, 9} makes three.
    void loadColors(const std::vector<int>& colors) {
        Json::array init;
        for (int color : colors) init.push_back(Json::object{{"type", 1}, {"color", color}, {"data", 0}, {"weight", 10}});
        const Json level = Json::object{{"moveLimit", 20},
                                        {"scoreTargets", Json::array{1000, 2000, 3000}},
                                        {"ruleDefinitions", Json::object{{"Initialization", init}}}};
        putResource(CtlLevelData::levelFileName(1), level.dump());
        const bool saved = M3GVar::_useZipFloor;
        // Switched off for this read so that the level comes from the plain file just written,
        // then put back.
        M3GVar::_useZipFloor = false;
        ASSERT_TRUE(CtlLevelData::getInstance()->initLvMesById(1));
        M3GVar::_useZipFloor = saved;
    }

    // Can only raise the level. A test that needs a lower one has to destroy the PlayerData
    // instance first.
    static void unlockUpTo(int32_t level) {
        while (PlayerData::getInstance()->getMaxLevel() < level) PlayerData::getInstance()->updateMaxLevel();
    }

    // Returns the timelines started for one layout file, in the order they were played, so a test
    // can check the egg and its box separately.
    static std::vector<std::string> timelinesOf(const std::string& file) {
        std::vector<std::string> names;
        for (const auto& record : engine::AnimationManager::playRecords())
            if (record.file == file) names.push_back(record.timeline);
        return names;
    }
};

TEST_F(IG_BoostGiftEggTest, TheWaitingAnimationDependsOnTheHighestLevel) {
    struct Case {
        int32_t level;
        const char* timeline;
        size_t sounds;
    };
    // Level 7 alone gets the special waiting timeline, and the sound belongs to levels above 7.
    // The cases 6, 7 and 8 sit on both sides of each limit.
    for (const Case& c : {Case{6, "waitopen", 0}, Case{7, "waitopenfirst1", 0}, Case{8, "waitopen", 1}}) {
        PlayerData::destroyInstance();
        unlockUpTo(c.level);
        ASSERT_EQ(PlayerData::getInstance()->getMaxLevel(), c.level);
        // Records and calls gather across eggs, so they are cleared for each case; otherwise the
        // second case would also see "waitopen" from the first.
        engine::AnimationManager::clearPlayRecords();
        engine::AudioEngine::clearCalls();
        IG_BoostGiftEgg* egg = makeEgg();
        ASSERT_NE(egg, nullptr);
        egg->playLayoutAni();
        EXPECT_EQ(timelinesOf("egg.ccbi"), std::vector<std::string>{c.timeline}) << c.level;
        frames(23);  // 0.383 s
        EXPECT_TRUE(played().empty()) << c.level;
        // Now 25 frames, or 0.417 s, have passed, so at level 8 the sound has to start between
        // 0.383 s and 0.417 s.
        frames(2);
        EXPECT_EQ(played().size(), c.sounds) << c.level;
        egg->removeFromParent();
    }
}

TEST_F(IG_BoostGiftEggTest, TheBoxTimelineNamesThePairWhateverItsOrder) {
    struct Case {
        std::vector<s_boost_mes> boosts;
        const char* timeline;
    };
    // Horizontal and vertical boosts share the part "heng". In a mixed pair the parts have a fixed
    // order, heng before fei before zha, so a bomb followed by a horizontal boost still gives
    // "heng_zha".
    const Case cases[] = {
        {{{BOOST_TYPE_HOR, CANDY_COLOR_1}}, "heng"},
        {{{BOOST_TYPE_VER, CANDY_COLOR_1}}, "heng"},
        {{{BOOST_TYPE_BOMB, CANDY_COLOR_1}}, "zha"},
        {{{BOOST_TYPE_X, CANDY_COLOR_1}}, "fei"},
        {{{BOOST_TYPE_VER, CANDY_COLOR_1}, {BOOST_TYPE_HOR, CANDY_COLOR_2}}, "heng_heng"},
        {{{BOOST_TYPE_BOMB, CANDY_COLOR_1}, {BOOST_TYPE_HOR, CANDY_COLOR_2}}, "heng_zha"},
        {{{BOOST_TYPE_HOR, CANDY_COLOR_1}, {BOOST_TYPE_BOMB, CANDY_COLOR_2}}, "heng_zha"},
        {{{BOOST_TYPE_X, CANDY_COLOR_1}, {BOOST_TYPE_VER, CANDY_COLOR_2}}, "heng_fei"},
        {{{BOOST_TYPE_X, CANDY_COLOR_1}, {BOOST_TYPE_BOMB, CANDY_COLOR_2}}, "fei_zha"},
        {{{BOOST_TYPE_BOMB, CANDY_COLOR_1}, {BOOST_TYPE_X, CANDY_COLOR_2}}, "fei_zha"},
        {{{BOOST_TYPE_BOMB, CANDY_COLOR_1}, {BOOST_TYPE_BOMB, CANDY_COLOR_2}}, "zha_zha"},
        {{{BOOST_TYPE_X, CANDY_COLOR_1}, {BOOST_TYPE_X, CANDY_COLOR_2}}, "fei_fei"},
    };
    for (const Case& c : cases) EXPECT_EQ(IG_BoostGiftEgg::boxTimelineFor(c.boosts), c.timeline);
}

TEST_F(IG_BoostGiftEggTest, OpeningGrantsOneOrTwoBoostsOfTheInitialColoursAndCallsBackLater) {
    // 9 is not a usable colour and drops out, leaving 2 twice. Each boost must therefore have
    // colour 2, whatever the random draw gives.
    loadColors({2, 2, 9});
    IG_BoostGiftEgg* egg = makeEgg();
    ASSERT_NE(egg, nullptr);
    ASSERT_NE(egg->getBtnOpenGift(), nullptr);
    ASSERT_NE(egg->getBoostGift(), nullptr);
    int called = 0;
    egg->setCallBack([&] { ++called; });
    // Fixes the draw for a repeatable run, yet the checks below accept one boost or two and do not
    // depend on this seed.
    std::srand(11);

    QCoreBtn* button = egg->getBtnOpenGift();
    ASSERT_TRUE(button->clickCallback);
    button->clickCallback(button, 0);  // a tap: the interstitial attempt ends at once here
    ASSERT_TRUE(egg->isOpened());
    // A reference to the global list, not a copy, so the size check at the end sees anything added
    // later.
    const auto& boosts = M3GVar::_boostCandyFreeArray;
    ASSERT_GE(boosts.size(), 1u);
    ASSERT_LE(boosts.size(), 2u);
    for (const s_boost_mes& boost : boosts) {
        EXPECT_EQ(boost.color, CANDY_COLOR_2);
        EXPECT_GE(boost.type, BOOST_TYPE_HOR);
        EXPECT_LE(boost.type, BOOST_TYPE_BOMB);
    }
    EXPECT_EQ(timelinesOf("boost_gift.ccbi"), std::vector<std::string>{IG_BoostGiftEgg::boxTimelineFor(boosts)});
    // playLayoutAni() was not called here, so "open" is the only timeline recorded for the egg.
    EXPECT_EQ(timelinesOf("egg.ccbi"), std::vector<std::string>{"open"});
    frames(11);  // 0.183 s
    EXPECT_EQ(called, 0);
    // 13 frames make 0.217 s, so the callback falls between 0.183 s and 0.217 s after the tap.
    frames(2);
    EXPECT_EQ(called, 1);

    // Taps after the opening are ignored: the list never grows past two.
    const size_t granted = boosts.size();
    egg->openGift();
    egg->makeAdCompletion()();
    EXPECT_EQ(boosts.size(), granted);
}

TEST_F(IG_BoostGiftEggTest, ManyOpeningsNeverGrantMoreThanTwoAndAnEmptyPoolGivesColourZero) {
    // With 7 filtered out no colour is left to draw from, and the boosts get CANDY_COLOR_NONE
    // instead of the opening failing.
    loadColors({7});  // no usable colour
    bool sawTwo = false;
    // Thirty seeds give the two-boost result many chances to turn up. Without sawTwo, the upper
    // limit would also hold if an opening granted one boost each time.
    for (unsigned seed = 1; seed <= 30; ++seed) {
        std::srand(seed);
        // Cleared for each egg so that the size counts one opening alone.
        M3GVar::_boostCandyFreeArray.clear();
        IG_BoostGiftEgg* egg = makeEgg();
        egg->openGift();
        egg->removeFromParent();
        const auto& boosts = M3GVar::_boostCandyFreeArray;
        ASSERT_LE(boosts.size(), 2u);
        sawTwo = sawTwo || boosts.size() == 2;
        for (const s_boost_mes& boost : boosts) EXPECT_EQ(boost.color, CANDY_COLOR_NONE);
    }
    EXPECT_TRUE(sawTwo);
}

TEST_F(IG_BoostGiftEggTest, AnAdThatClosesAfterItsEggDiedGrantsNothing) {
    loadColors({1, 2});
    IG_BoostGiftEgg* egg = makeEgg();
    const std::function<void()> completion = egg->makeAdCompletion();
    // The completion has to recognise its own egg: that some egg is alive is not enough, or this
    // second one would be opened by the first one's ad.
    IG_BoostGiftEgg* other = makeEgg();  // a later egg of another popup is alive
    egg->removeFromParent();
    frames(1);  // the first egg is destroyed
    // Called after its egg is gone, so it must notice that without touching the egg.
    completion();
    EXPECT_TRUE(M3GVar::_boostCandyFreeArray.empty());
    EXPECT_FALSE(other->isOpened());
}

TEST_F(IG_BoostGiftEggTest, TheAliveFlagFollowsConstructionAndDestruction) {
    IG_BoostGiftEgg* egg = makeEgg();
    EXPECT_TRUE(IG_BoostGiftEgg::_aliving);
    egg->removeFromParent();
    // Removal alone is not the end of the egg; the flag is read after a frame has let it be
    // destroyed.
    frames(1);
    EXPECT_FALSE(IG_BoostGiftEgg::_aliving);
}

}  // namespace
}  // namespace game_test
