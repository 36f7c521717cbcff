/*
 * Runs map items through their whole display life: first look, build steps, style changes,
 * playable variants, moves and floor tiling. The fixture writes a small map with one item for each
 * behaviour, the factory builds items from it, and simulated time drives their animations. Results
 * are read from three sides: the recorded animation plays, the stored player record and the number
 * of finish callbacks. An item's look depends on its record when initUI runs, so records are saved
 * before that call.
 */
#include "Building-Class/Map/BIMapItem.h"

#include <gtest/gtest.h>

#include "Building-Class/Map/BIItemUI.h"
#include "Building-Class/Map/BIMapItemFactory.h"
#include "Building-Class/Map/BIMapItemFloor.h"
#include "Building-Class/Map/BIMapItemNormal.h"
#include "Building-Class/Map/BIMapItemPlayable.h"
#include "Building-Class/Task/BICtlTaskPlot.h"
#include "Building-Class/Map/BILyMap.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "MapItemsFixture.h"
#include "Classes/Building-Class/Task/TaskFiles.h"
#include "engine/assets/Image.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

namespace game_test {
namespace {

using building::ITEM_UI_IDLE;
using building::ITEM_UI_PROCESS;
using building::ITEM_UI_SWOP;
using building::MapItem;
using building::s_play_item_data;
using Names = std::vector<std::string>;

// An animation entry playing the timeline of its own name once.
std::string anim(const std::string& name, const std::string& type = "SPINE", const std::string& stem = "sofa") {
    // The material's name2 is the stem plus _tex, which the preload checks expect for spine and
    // layout materials. The 3 by 2 size matters to the floor, which takes it as its count of
    // columns and rows.
    return "\"" + name + "\": {\"mat\": {\"type\": \"" + type + "\", \"name1\": \"" + stem + "\", \"name2\": \"" +
           stem + "_tex\", \"width\": 3, \"height\": 2}, \"animCfgs\": [{\"tlsNames\": [\"" + name +
           "\"], \"tlsRatios\": [1], \"type\": \"TimeLine\", \"loop\": 0, \"randomTl\": 0, \"delay\": 0}]}";
}

// The sofa has two build steps and two styles. Style 0 has an empty change-over name, and style 1
// has a change-over and a delayed removal. The item named odd carries a type the factory does not
// make, so that its refusal can be tested.
const std::string kCfgs = "{"
    "\"sofa\": {\"itemType\": \"NORMAL\", \"initAnim\": \"old\", \"anims\": {" + anim("old") + ", " + anim("b1p") +
    ", " + anim("b1i") + ", " + anim("b2p") + ", " + anim("b2i") + ", " + anim("swop") + ", " + anim("blue") + ", " +
    anim("red_p") + ", " + anim("red") + "},"
    " \"build\": [{\"process\": \"b1p\", \"idle\": \"b1i\"}, {\"process\": \"b2p\", \"idle\": \"b2i\"}],"
    " \"styles\": [{\"animGp\": {\"swop\": \"\", \"process\": \"blue\", \"idle\": \"blue\"}},"
    "              {\"animGp\": {\"swop\": \"swop\", \"process\": \"red_p\", \"idle\": \"red\"}, \"delayDel\": 0.5}]},"
    "\"lamp\": {\"itemType\": \"PLAYABLE\", \"initAnim\": \"off\", \"anims\": {" + anim("off", "SPINE", "lamp") + ", " +
    anim("on_p", "SPINE", "lamp") + ", " + anim("on", "SPINE", "lamp") + "}, \"build\": [],"
    " \"playable\": {\"playableTempl\": \"R1W1\", \"icons\": [], \"displayBitPosArr\": [1, 0],"
    "   \"animGps\": {\"0_2\": {\"process\": \"on_p\", \"idle\": \"on\"}, \"2_3\": {\"process\": \"off\", \"idle\": \"off\"}}}},"
    "\"cat\": {\"itemType\": \"MOVEABLE\", \"initAnim\": \"sit\", \"anims\": {" + anim("sit", "SPINE", "cat") + ", " +
    anim("walk", "LAYOUT", "cat") + "}, \"build\": []},"
    "\"floor\": {\"itemType\": \"FLOOR\", \"initAnim\": \"f0\", \"anims\": {" + anim("f0", "IMG", "floor_0.webp") +
    ", " + anim("f1", "IMG", "floor_1.png") + "}, \"build\": [],"
    " \"styles\": [{\"animGp\": {\"swop\": \"\", \"process\": \"f1\", \"idle\": \"f1\"}}]},"
    "\"shade\": {\"itemType\": \"SHADE\", \"initAnim\": \"cover\", \"anims\": {" + anim("cover", "IMG", "shade.png") +
    "}, \"build\": []},"
    "\"odd\": {\"itemType\": \"BRIDGE\", \"initAnim\": \"\", \"anims\": {}, \"build\": []}}";

// Gives the tests a parsed map, assets with known durations and short ways to reach an item's
// stored record. Time passes when a test calls seconds or frames, so an animation's end can be
// placed between two checks.
class BIMapItemTest : public MapItemsFixture {
protected:
    void SetUp() override {
        MapItemsFixture::SetUp();
        // The sofa's position of 100, 200 is also the reference point for the moved cat. The files
        // must be written before parseMap reads them.
        putMap(kCfgs, itemInfos({placement("sofa", "sofa", "100", "200"), placement("lamp", "lamp", "300", "300"),
                                 placement("cat", "cat", "50", "60"), placement("floor", "floor", "0", "0"),
                                 placement("shade", "shade", "0", "0"), placement("odd", "odd", "0", "0")}));
        map()->parseMap(building::MAP_IDX_1);
        // The tests choose their waits around these lengths: 0.6 s outlasts b1p, while 0.3 s falls
        // short of the 0.4 s of red_p.
        putSkeleton("sofa", {{"old", 1}, {"b1p", 0.5f}, {"b1i", 1}, {"b2p", 0.5f}, {"b2i", 1}, {"swop", 0.3f},
                             {"blue", 1}, {"red_p", 0.4f}, {"red", 1}});
        putSkeleton("lamp", {{"off", 1}, {"on_p", 0.5f}, {"on", 1}});
        // Floor tiles play this appear timeline, so its 0.5 s is added to the last tile's delay in
        // the expected total.
        putSkeleton("floor", {{"appear", 0.5f}});
        putLayout("cat", {{"walk", 0.5f}});
        putPng("floor_0.webp", 4, 4);
        putPng("floor_1.png", 8, 6);
        putResource("floor.vert", "void main() {}");
        putResource("floor.frag", "void main() {}");
    }
    void TearDown() override {
        // The task objects are shared by all tests. Cancelling the plot and parsing no map keeps a
        // running task from delaying the saves of the next test.
        building::CtlTaskPlot::getInstance()->taskCancel();
        building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
        MapItemsFixture::TearDown();
    }

    template <class T = MapItem>
    T* item(const std::string& name) {
        // Returns null if the factory refuses the name or the item is not a T. The item joins the
        // scene before the cast, so that passing time reaches its animations.
        MapItem* made = building::MapItemFactory::createMapItem(name);
        if (made == nullptr) return nullptr;
        scene_->addChild(made);
        return dynamic_cast<T*>(made);
    }
    static void save(const std::string& name, const s_play_item_data& data) {
        building::PlayerData::getInstance()->saveItemData(name, data);
    }
    static s_play_item_data stored(const std::string& name) {
        return building::PlayerData::getInstance()->getItemData(name);
    }
    static s_play_item_data built(int style) {
        s_play_item_data data;
        // A step count of 2 matches the sofa's two build entries, so the record describes a fully
        // built item whose look comes from its style.
        data.buildFinish = 1;
        data.buildStep = 2;
        data.styleIdx = style;
        return data;
    }
    // Counts the callback's calls.
    std::function<void()> counter() {
        return [this] { ++calls_; };
    }
    int calls_ = 0;
};

TEST_F(BIMapItemTest, AnOldItemShowsItsInitialLookAndLeavesItsRecordAlone) {
    save("sofa", built(1));
    auto* old = item("sofa");
    // This must come before initUI. The saved record would otherwise select style 1 and play red.
    // The item works on an empty record of its own, which is why its buildFinish is 0 while the
    // stored one stays 1.
    old->showOldItem();
    old->initUI();
    EXPECT_EQ(spinePlays("sofa.skel"), Names{"old"});
    EXPECT_EQ(stored("sofa").buildFinish, 1);
    EXPECT_EQ(old->getItemData().buildFinish, 0);
    EXPECT_EQ(old->getPosition(), engine::Vec2(100, 200));

    // With the earlier play forgotten, the list holds the second sofa's plays alone, and a single
    // entry proves that the repeated initUI started nothing.
    engine::SkeletonAnimation::clearPlayRecords();
    auto* fresh = item("sofa");
    fresh->initUI();
    fresh->initUI();
    EXPECT_EQ(spinePlays("sofa.skel"), Names{"red"}) << "built: the idle look of its style, once";
}

TEST_F(BIMapItemTest, BuildStepsFollowTheirProcessWithIdleButNotTheLast) {
    auto* sofa = item("sofa");
    sofa->initUI();
    // Build steps count from 1, so step 1 plays the first entry, b1p. The step is stored when the
    // call is made, before the animation has ended.
    sofa->showBuildUI(1, ITEM_UI_PROCESS, counter());
    EXPECT_EQ(stored("sofa").buildStep, 1);
    EXPECT_EQ(stored("sofa").buildFinish, 0);
    seconds(0.6f);
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(spinePlays("sofa.skel"), (Names{"old", "b1p", "b1i"}));

    // Step 2 equals the length of the build list, which marks the item as finished at once,
    // without waiting for b2p.
    sofa->showBuildUI(2, ITEM_UI_PROCESS, counter());
    EXPECT_EQ(stored("sofa").buildFinish, 1);
    seconds(2);
    EXPECT_EQ(calls_, 2);
    EXPECT_EQ(spinePlays("sofa.skel"), (Names{"old", "b1p", "b1i", "b2p"})) << "no idle after the last step";
}

TEST_F(BIMapItemTest, ADelayedStyleKeepsTheOldVisualThroughItsChangeOver) {
    save("sofa", built(0));
    auto* sofa = item<building::MapItemNormal>("sofa");
    sofa->initUI();
    building::ItemUI* blue = sofa->getUiNode();
    ASSERT_NE(blue, nullptr);

    // Style 1 has a delayDel above 0, so the blue visual becomes the pending old one instead of
    // leaving with the change-over. It stays a visible child of the sofa while swop plays for 0.3
    // s.
    sofa->showStyleUI(1, ITEM_UI_SWOP, counter());
    EXPECT_EQ(sofa->getPendingOldUi(), blue);
    seconds(1);  // the change-over ends; the old look stays
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(blue->getParent(), sofa);
    EXPECT_TRUE(blue->isVisible());

    sofa->showStyleUI(1, ITEM_UI_PROCESS, counter());
    seconds(0.3f);
    EXPECT_EQ(blue->getParent(), sofa) << "until the process animation ends";
    // That makes 0.5 s in all, past the 0.4 s of red_p: the old visual is released, the callback
    // runs and the idle look follows.
    seconds(0.2f);
    EXPECT_EQ(calls_, 2);
    EXPECT_EQ(sofa->getPendingOldUi(), nullptr);
    EXPECT_EQ(spinePlays("sofa.skel"), (Names{"blue", "swop", "red_p", "red"}));
    EXPECT_EQ(stored("sofa").styleIdx, 1);
}

TEST_F(BIMapItemTest, IndexesOutsideTheirListsShowNothingAndFinishAtOnce) {
    engine::CapturingLog log;
    auto* sofa = item("sofa");
    sofa->initUI();
    // The sofa has styles 0 and 1. An index beyond them removes the current visual but still runs
    // the callback, so a caller waiting for the end is not left hanging.
    sofa->showStyleUI(5, ITEM_UI_IDLE, counter());
    EXPECT_EQ(calls_, 1);
    EXPECT_EQ(sofa->getUiNode(), nullptr);
    sofa->showBuildUI(0, ITEM_UI_IDLE, counter());
    EXPECT_EQ(calls_, 2);
    EXPECT_TRUE(log.contains("MapItem sofa has no style 5"));
    EXPECT_TRUE(log.contains("MapItem sofa has no build step 0"));
    // The type name BRIDGE parses to 0, for which the factory returns null. The name ghost gives
    // null too, having no placement on the map.
    EXPECT_EQ(item("odd"), nullptr);
    EXPECT_TRUE(log.contains("odd has item type 0"));
    EXPECT_EQ(building::MapItemFactory::createMapItem("ghost"), nullptr);
}

TEST_F(BIMapItemTest, VariantsAreChosenOnceAndR1W1EndsWithVariantZero) {
    auto* lamp = item<building::MapItemPlayable>("lamp");
    lamp->initUI();
    // A choice sets the bit of its number, and the group is named after the old and new values.
    // Choosing 1 turns 0 into 2, giving 0_2. Choosing 0 later turns 2 into 3, giving 2_3.
    lamp->showPlayableUI(1, ITEM_UI_PROCESS, counter());
    EXPECT_EQ(lamp->getAnimGpName(), "0_2");
    EXPECT_EQ(stored("lamp").playableFinish, 0);
    seconds(0.6f);
    EXPECT_EQ(spinePlays("lamp.skel"), (Names{"off", "on_p", "on"}));

    // The bit is already set, so no animation starts, yet the callback still runs and calls_
    // reaches 2.
    lamp->showPlayableUI(1, ITEM_UI_PROCESS, counter());
    EXPECT_EQ(calls_, 2);
    EXPECT_EQ(spinePlays("lamp.skel").size(), 3u) << "a chosen bit changes nothing";

    lamp->showPlayableUI(0, ITEM_UI_IDLE, counter());
    EXPECT_EQ(lamp->getAnimGpName(), "2_3");
    EXPECT_EQ(stored("lamp").playableFinish, 1);

    // The group name is built from the two numbers alone: neither 1_3 nor 0_1 exists in the lamp's
    // configuration.
    s_play_item_data data;
    data.lastPlayableNum = 1;
    data.curPlayableNum = 3;
    lamp->setItemData(data);
    EXPECT_EQ(lamp->getAnimGpName(), "1_3");
    data.lastPlayableNum = 0;
    data.curPlayableNum = 1;
    lamp->setItemData(data);
    EXPECT_EQ(lamp->getAnimGpName(), "0_1");
}

TEST_F(BIMapItemTest, ChangesDuringATaskAreStoredWhenItEnds) {
    auto* sofa = item("sofa");
    sofa->initUI();
    putResource("map1_taskInfos.json", tasks::file({{"m1_task_d1", tasks::task("", {{"p", tasks::plot("EMPTY", "30")}},
                                                                             {{"a", R"([["p"]])"}})}}));
    // Parsing no map first makes the call for map 1 a change of map, after the task file has been
    // written.
    building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_NONE);
    building::CtlTaskParse::getInstance()->parseTask(building::MAP_IDX_1);
    scene_->addChild(building::LyMap::create());
    ASSERT_TRUE(building::CtlTaskPlot::getInstance()->startTask("m1_task_d1"));
    // While the task runs, the item keeps the new step in its own data and reports itself unsaved.
    // The stored record stays at 0 until taskFinish writes it out.
    sofa->showBuildUI(1, ITEM_UI_IDLE, nullptr);
    EXPECT_EQ(sofa->getItemData().buildStep, 1);
    EXPECT_EQ(stored("sofa").buildStep, 0);
    EXPECT_FALSE(sofa->isDataSaved());
    building::CtlTaskPlot::getInstance()->taskFinish();
    EXPECT_EQ(stored("sofa").buildStep, 1);
    EXPECT_TRUE(sofa->isDataSaved());
}

TEST_F(BIMapItemTest, AMovedItemStandsAtItsReferencePlusItsOffset) {
    s_play_item_data data;
    // The position comes from the sofa instead of the cat's own placement: 100 + 10 = 110 and 200
    // - 5 = 195. The saved lastAnim likewise replaces the initial sit.
    data.referItem = "sofa";
    data.offsetX = 10;
    data.offsetY = -5;
    data.moveCnt = 1;
    data.lastAnim = "walk";
    save("cat", data);
    auto* cat = item("cat");
    cat->initUI();
    EXPECT_EQ(cat->getPosition(), engine::Vec2(110, 195));
    EXPECT_EQ(layoutPlays(), Names{"cat.ccbi:walk"});
    EXPECT_EQ(cat->getPreloadImg(), "cat_tex");
    cat->showUIByAnimName("sit", counter());
    EXPECT_EQ(stored("cat").lastAnim, "sit");
}

TEST_F(BIMapItemTest, AFloorTilesItsPictureAndLetsItsTilesAppearInTurn) {
    engine::CapturingLog log;
    auto* floor = item<building::MapItemFloor>("floor");
    floor->initUI();
    ASSERT_NE(floor->getFloorNode(), nullptr);
    // This switch is global to image loading. It must be on again after each floor picture has
    // loaded, or later images would be decoded differently.
    EXPECT_TRUE(engine::Image::isPNGPremultipliedAlphaEnabled());

    floor->showStyleUI(0, ITEM_UI_PROCESS, counter());
    // One node for each tile: 3 columns times 2 rows.
    ASSERT_EQ(floor->getAppearNodes().size(), 6u);
    auto* sprite = dynamic_cast<engine::Sprite*>(floor->getFloorNode()->getChildren().front());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(24, 12)) << "three by two tiles of 8 by 6";
    EXPECT_EQ(sprite->getRotation(), 45);
    EXPECT_EQ(floor->getFloorNode()->getScale(), 0.5f);
    const engine::GLProgramState* state = sprite->getGLProgramState();
    ASSERT_NE(state, nullptr);
    ASSERT_NE(state->getUniform("u_repeat_1"), nullptr);
    // The first two components are the column and row counts by which the picture repeats across
    // the sprite.
    EXPECT_EQ(std::get<engine::Vec4>(*state->getUniform("u_repeat_1")), engine::Vec4(3, 2, 1, 1));
    EXPECT_NE(state->getUniform("u_tex_r"), nullptr);
    EXPECT_TRUE(engine::Image::isPNGPremultipliedAlphaEnabled());

    // Tile (column j, row i) starts j * 10/60 + i * 8/60 s later: 0, 8, 10, 18, 20 and 28 frames.
    const std::pair<int, size_t> started[] = {{1, 1}, {8, 2}, {10, 3}, {18, 4}, {20, 5}, {28, 6}};
    int at = 0;
    // The listed frames count from the start, so each pass advances by the difference. The last
    // tile, column 2 and row 1, waits 20 + 8 = 28 frames.
    for (const auto& [frame, count] : started) {
        frames(frame - at);
        at = frame;
        EXPECT_EQ(spinePlays("floor.skel").size(), count) << "frame " << frame;
    }
    EXPECT_NEAR(floor->getAppearTime(), 28.0f / 60 + 0.5f, 1e-4);
    // Frame 28 plus 30 makes 58 frames, exactly the 28 / 60 + 0.5 s of the appear time. The
    // callback then runs, the tile nodes are gone and the previous picture leaves the texture
    // cache.
    frames(30);
    EXPECT_EQ(calls_, 1);
    EXPECT_TRUE(floor->getAppearNodes().empty());
    EXPECT_TRUE(log.contains("[building] 移除floor_0.webp"));
    EXPECT_EQ(engine::TextureCache::getInstance()->getTextureForKey("floor_0.webp"), nullptr);
}

TEST_F(BIMapItemTest, ThePreloadRuleFollowsTheMaterialAndTheRecord) {
    auto* sofa = item("sofa");
    struct Case {
        std::string name;
        std::string stem;
    };
    // The map's source texts are emptied without another parse. Items created below still find
    // their configuration, which was parsed in SetUp.
    putMap("", "");
    const Case rule[] = {{"old", "sofa_tex"}, {"", ""}, {"ghost", ""}};
    for (const Case& c : rule) EXPECT_EQ(sofa->getImgByAnimName(c.name), c.stem) << c.name;
    auto* floor = item("floor");
    EXPECT_EQ(floor->getImgByAnimName("f0"), "floor_0.webp") << "an image names its name1";
    EXPECT_EQ(item("cat")->getImgByAnimName("walk"), "cat_tex") << "a layout names its name2";

    EXPECT_EQ(sofa->getPreloadImg(), "sofa_tex");  // the initial look
    save("sofa", built(1));
    EXPECT_EQ(item("sofa")->getPreloadImg(), "sofa_tex");
    // With lastPlayableNum at 0 the group is 0_2, whose looks use the lamp's texture.
    s_play_item_data variant;
    variant.curPlayableNum = 2;
    save("lamp", variant);
    EXPECT_EQ(item("lamp")->getPreloadImg(), "lamp_tex");
    EXPECT_EQ(item("shade")->getPreloadImg(), "shade.png");
}

}  // namespace
}  // namespace game_test
