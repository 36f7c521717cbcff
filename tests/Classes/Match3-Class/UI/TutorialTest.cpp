// Tutorial steps and their overlays on a small board in a level scene, on the virtual clock:
// reading the step file, the queue of overlays, the mask, the touch rules and the guided move.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/Match3-Class/BoardViewFixture.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlCandyIdel.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/UI/CtlTutorial.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/TutorialNode.h"
#include "PngFixture.h"
#include "engine/core/EventDispatcher.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "json/Json.h"

namespace {

using engine::Vec2;
using json11::Json;

// No match stands; swapping (2, 9) with (3, 9) makes one.
const std::vector<std::string> kQuietBoard = {"123412341", "341234123", "123412341", "341234123", "123412341",
                                              "341234123", "123412341", "341234123", "123412341", "221234123"};

// Gives each test a board, a scene with tutorial artwork and layouts, and an empty tutorial queue.
// CtlTutorial is a singleton and _preSelectPos is static, so both outlive a test; they are reset
// before and after, or one test's steps, overlays or saved cell would leak into the next.
class TutorialTest : public game_test::BoardViewFixture {
protected:
    void SetUp() override {
        BoardViewFixture::SetUp();
        for (const char* picture : {"bg_guide_1.png", "bg_empty.png", "img_novice_1_1.png", "img_novice_1_2.png",
                                    "img_novice_2.png", "img_novice_3.png", "img_hole.png", "img_hand.png"}) {
            putPng(picture, 90, 30);
        }
        for (const char* layout : {"IG_Hand", "lyTutorial", "efx_exchange_candy_ok"}) putShippedLayout(layout);
        // A layout with one node, ndTarget, sized 100 by 50 and anchored at its middle on (200,
        // 300). It spans x 150 to 250 and y 275 to 325, so a touch at (210, 310) falls inside it
        // and one at (600, 1000) outside.
        putResource("panel.ccbi", Json(Json::object{
                                           {"format", "layout"},
                                           {"version", 1},
                                           {"root", Json::object{{"class", "QCoreLayer"},
                                                                 {"children", Json::array{Json::object{
                                                                                  {"class", "Node"},
                                                                                  {"member", "ndTarget"},
                                                                                  {"properties", Json::array{
                                                                                      prop("position", "position", Json::array{200, 300}),
                                                                                      prop("contentSize", "size", Json::array{100, 50}),
                                                                                      prop("anchorPoint", "point", Json::array{0.5, 0.5})}}}}}}}})
                                      .dump());
        CtlTutorial::getInstance()->clearConfig();
        CtlTutorial::getInstance()->clearTutorialNode();
        // (-1, 0) is the value that stands for no saved cell, since no column has index -1.
        TutorialNode::_preSelectPos = Vec2(-1, 0);
        CtlGameInput::getInstance()->init();
    }
    void TearDown() override {
        CtlTutorial::getInstance()->clearConfig();
        CtlTutorial::getInstance()->clearTutorialNode();
        TutorialNode::_preSelectPos = Vec2(-1, 0);
        BoardViewFixture::TearDown();
    }

    static Json prop(const char* name, const char* type, const Json& value) {
        return Json::object{{"name", name}, {"type", type}, {"value", value}};
    }
    void putPng(const std::string& name, int w, int h) const {
        const std::vector<unsigned char> png = testing_support::makePng(w, h);
        putResource(name, std::string(png.begin(), png.end()));
    }
    void putShippedLayout(const std::string& name) const {
        std::ifstream in(std::string(MARLOWEN_SOURCE_DIR) + "/assets/layouts/" + name + ".ccbi", std::ios::binary);
        std::stringstream bytes;
        bytes << in.rdbuf();
        // An unreadable file leaves the buffer empty and fails here. The assertion returns from
        // this helper only, so SetUp goes on with the next layout.
        ASSERT_FALSE(bytes.str().empty()) << name;
        putResource(name + ".ccbi", bytes.str());
    }
    // Writes the step file; each record under its own member name, in the given order.
    void putSteps(const std::vector<Json::object>& records, const std::string& file = "game_tutorial_config.json") {
        Json::object sheet;
        // json11 keeps object members sorted by key, so numbering from 100 keeps the given order:
        // r100, r101 and so on have equal length, whereas r10 would sort before r9. This holds for
        // up to 900 records.
        for (size_t i = 0; i < records.size(); ++i) sheet["r" + std::to_string(100 + i)] = records[i];
        putResource(file, Json(Json::object{{"main_sheet", sheet}}).dump());
        // Drops the steps already read, so that the next lookup reads the file just written.
        CtlTutorial::getInstance()->clearConfig();
    }
    // The board step guiding the swap of (2, 9) and (3, 9).
    static Json::object boardStep(int id) {
        // The x and y lists pair up by index: "2,3" with "9,9" gives the cells (2, 9) and (3, 9).
        // The hand is placed 10 right of and 20 below the focus point.
        return Json::object{{"id", id},         {"type", 1},          {"scene", "LyGame"}, {"focus_layer", "LyGame"},
                            {"focus_x", "2,3"}, {"focus_y", "9,9"},   {"pos_x", "2,3"},    {"pos_y", "9,9"},
                            {"show_rect_hand", "10,-20"}};
    }
    // Type 0 with no focus cells: the step points at ndTarget inside the layer registered as
    // "Panel", so startBoard must have run for that name to resolve.
    static Json::object screenStep(int id) {
        return Json::object{{"id", id}, {"type", 0}, {"scene", "LyMap"}, {"focus_layer", "Panel"},
                            {"show_rect_node", "ndTarget"}, {"show_rect_mask", "img_hole.png"}};
    }
    // Takes the record by value, so the base stays unchanged and calls can be nested to set
    // several fields. A key that is already there is overwritten.
    static Json::object with(Json::object record, const std::string& key, const Json& value) {
        record[key] = value;
        return record;
    }

    // Builds the board (the steps point at it) and lets input through.
    void startBoard() {
        setBoard(kQuietBoard);
        start();
        CtlGameInput::getInstance()->enableInput(true, INPUT_CONTROL_GAME_FIRST_START);
        panel_ = QCoreLayer::Layer("panel");
        ASSERT_NE(panel_, nullptr);
        runningScene()->addChild(panel_);
        // Steps refer to a focus layer by this name, not by the layout's file name. The panel is
        // registered once it is in the scene, because a layer that has left the scene is
        // forgotten.
        TutorialNode::registerFocusLayer("Panel", panel_);
    }
    // Returns null for a step that cannot be created and then adds nothing to the scene, so
    // callers check the result before using it.
    TutorialNode* show(int id) {
        TutorialNode* node = TutorialNode::create(id);
        if (node) runningScene()->addChild(node, TutorialNode::kOverlayZ);
        return node;
    }
    static TutorialNode* current() { return CtlTutorial::getInstance()->getCurrentTutorial(); }
    // Turns seconds into whole frames at 60 a second, rounding a fraction up: 0.31 s is 18.6
    // frames and runs 19, while 0.35 s runs 21. Rounding down could stop a wait just before an
    // animation ends.
    static void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.999f)); }
    static void nextStep() {
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("EVENT_TUTORIAL_NEXTSTEP");
    }
    static void touchAt(const Vec2& point) {
        engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
        touches->touchBegan(0, point);
        touches->touchEnded(0, point);
    }
    // Sends a full touch sequence from the cell's centre. The offset is in screen units with y
    // upwards, so (40, 0) asks for a swap with the right-hand neighbour and (0, -40) with the cell
    // below. 40 is less than half of a 90-wide cell, so the direction counts and the finger need
    // not reach the neighbour.
    void drag(const Vec2& cell, const Vec2& offset) const {
        engine::EventDispatcher* touches = engine::Director::getInstance()->getEventDispatcher();
        touches->touchBegan(0, worldOf(cell));
        touches->touchMoved(0, worldOf(cell) + offset);
        touches->touchEnded(0, worldOf(cell) + offset);
    }
    Vec2 worldOf(const Vec2& cell) const { return view->getLyCandy()->convertToWorldSpace(map()->getGridPosition(cell)); }
    static bool inputLocked() {
        // Looks only for the tutorial's own key, so an input lock held under another key does not
        // count.
        const auto& keys = CtlGameInput::getInstance()->getKeys();
        return std::find(keys.begin(), keys.end(), TutorialNode::kInputLockKey) != keys.end();
    }
    // The colours of the board's pieces, row by row ('.' for an empty cell).
    static std::string colours() {
        std::string text;
        // Cell (x, y) lands at index y * 9 + x, so (3, 9) is character 84. Two such strings differ
        // as soon as one cell's colour has changed, which is how the tests tell an accepted swap
        // from a refused one.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 9; ++x) {
                GameCandy* piece = candy(x, y);
                text += piece ? static_cast<char>('0' + piece->getColor()) : '.';
            }
        return text;
    }
    static bool screenLocked() { return runningScene()->getChildByTag(TutorialNode::kScreenLockTag) != nullptr; }

    // Set by startBoard and null before it. The scene keeps the panel alive, so the pointer must
    // not be read once the panel has been removed and a frame has run.
    QCoreLayer* panel_ = nullptr;
};

// --- The step file ---------------------------------------------------------------------------

TEST_F(TutorialTest, StepRecordsReadTheirListsAndPairsByTheFileRules) {
    struct Case {
        const char* name;
        Json::object record;
        std::vector<Vec2> focus;
        Vec2 descOffset;
    };
    const Json::object base{{"id", 1}};
    // The number of points is the length of the shorter list: two x values with three y values
    // give two points, with one y value a single point. Text after the digits is dropped and a
    // piece without digits counts as 0, so "4px,x" with "1,2" gives (4, 1) and (0, 2).
    const Case cases[] = {
        {"two points", with(with(base, "focus_x", "2,3"), "focus_y", "5,5"), {{2, 5}, {3, 5}}, {0, 0}},
        {"an extra y is ignored", with(with(base, "focus_x", "2,3"), "focus_y", "5,5,7"), {{2, 5}, {3, 5}}, {0, 0}},
        {"a short y list keeps the whole points", with(with(base, "focus_x", "2,3"), "focus_y", "5"), {{2, 5}}, {0, 0}},
        {"a list given as a number reads as empty", with(with(base, "focus_x", 2), "focus_y", "5"), {}, {0, 0}},
        {"an offset pair", with(base, "desc_offset", "12,-8"), {}, {12, -8}},
        {"an empty offset", with(base, "desc_offset", ""), {}, {0, 0}},
        {"one number: the second is 0", with(base, "desc_offset", "12"), {}, {12, 0}},
        {"pieces read by their leading integer", with(with(base, "focus_x", "4px,x"), "focus_y", "1,2"), {{4, 1}, {0, 2}}, {0, 0}},
    };
    for (const Case& c : cases) {
        putSteps({c.record});
        const auto step = CtlTutorial::getInstance()->getStepWithId(1);
        ASSERT_TRUE(step) << c.name;
        EXPECT_EQ(step->focus, c.focus) << c.name;
        EXPECT_EQ(step->desc_offset, c.descOffset) << c.name;
    }
    // Fields of the wrong JSON type read as 0 or empty; flags hold only for 1.
    putSteps({Json::object{{"id", 2}, {"type", "1"}, {"scene", 5}, {"save_touch", 2}, {"forbid_input", 1}}});
    const auto step = CtlTutorial::getInstance()->getStepWithId(2);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->type, 0);
    EXPECT_EQ(step->scene, "");
    EXPECT_FALSE(step->save_touch);
    EXPECT_TRUE(step->forbid_input);
}

TEST_F(TutorialTest, TheLevelTypesFileWinsAndTheFirstRecordOfAnIdStays) {
    putSteps({with(Json::object{{"id", 7}}, "scene", "plain")});
    putSteps({with(Json::object{{"id", 7}}, "scene", "typed")}, "game_tutorial_config2.json");
    // With level type 2 the file whose name ends in 2 is read. Type 3 has no file of its own here,
    // so the lookup falls back to the plain one.
    M3GVar::_levelType = 2;
    EXPECT_EQ(CtlTutorial::getInstance()->getStepWithId(7)->scene, "typed");
    // Without this the steps read for level type 2 would still answer the next lookup.
    CtlTutorial::getInstance()->clearConfig();
    M3GVar::_levelType = 3;
    EXPECT_EQ(CtlTutorial::getInstance()->getStepWithId(7)->scene, "plain");

    putSteps({with(Json::object{{"id", 7}}, "scene", "first"), with(Json::object{{"id", 7}}, "scene", "second")});
    // The level type is still 3, so these records come from the plain file. The second record with
    // id 7 is dropped, not added, hence a count of 1.
    EXPECT_EQ(CtlTutorial::getInstance()->getStepWithId(7)->scene, "first");
    EXPECT_EQ(CtlTutorial::getInstance()->getStepCount(), 1u);
}

TEST_F(TutorialTest, TheShippedStepsHoldABoardStepAndAScreenStep) {
    std::ifstream in(std::string(MARLOWEN_SOURCE_DIR) + "/assets/game_tutorial_config.json", std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    // Copies the shipped file in unchanged instead of building records, so the steps pass through
    // the same reader as the game's. SetUp has already cleared the configuration, so this file is
    // what the first lookup reads.
    putResource("game_tutorial_config.json", bytes.str());
    const auto board = CtlTutorial::getInstance()->getStepWithId(101);
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->isBoardStep());
    EXPECT_EQ(board->focus.size(), 2u);
    const auto screen = CtlTutorial::getInstance()->getStepWithId(102);
    ASSERT_TRUE(screen);
    EXPECT_FALSE(screen->isBoardStep());
    EXPECT_FALSE(screen->show_rect_node.empty());
}

TEST_F(TutorialTest, AnUnknownStepOrAMissingFileGivesNoOverlay) {
    startBoard();
    EXPECT_EQ(TutorialNode::create(5), nullptr) << "no file";
    // Writing the file also clears the configuration, so the failed lookup above has no effect on
    // the next ones. The last check shows that id 5 was refused for its id and not for the file.
    putSteps({boardStep(1)});
    EXPECT_EQ(TutorialNode::create(5), nullptr) << "no such id";
    EXPECT_NE(TutorialNode::create(1), nullptr);
}

// --- The queue -------------------------------------------------------------------------------

TEST_F(TutorialTest, TwoOverlaysOfOneUpdateShowOneAtATimeAndTheEventClosesOnlyTheFront) {
    startBoard();
    putSteps({boardStep(1), with(boardStep(2), "focus_x", "6,7")});
    TutorialNode* first = show(1);
    TutorialNode* second = show(2);
    ASSERT_TRUE(first && second);
    const engine::RefPtr<TutorialNode> keepFirst(first);  // read after it has left
    EXPECT_TRUE(first->getMaskSprite()->isVisible());
    EXPECT_FALSE(second->isVisible());
    EXPECT_FALSE(second->getMaskSprite()->isVisible());
    EXPECT_EQ(current(), first);
    // 0.35 s outlasts the fade-in, after which a step is active, and equally the fade-out after a
    // close. The tests therefore wait once for each of the two phases.
    seconds(0.35f);

    nextStep();
    EXPECT_TRUE(first->isClosing());
    EXPECT_FALSE(second->isClosing()) << "a queued overlay waits";
    seconds(0.35f);
    EXPECT_EQ(first->getParent(), nullptr);
    // The queue moves on as soon as the first overlay has left, but the second only starts its own
    // fade-in then. It needs another wait before it accepts a move and the screen lock goes.
    EXPECT_EQ(current(), second);
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(second->isAwaitingMove()) << "fading in";
    EXPECT_TRUE(screenLocked());
    seconds(0.35f);
    EXPECT_TRUE(second->isAwaitingMove());
    EXPECT_FALSE(screenLocked());
}

TEST_F(TutorialTest, AnOverlayThatLeftTheSceneIsDroppedAndTakesItsMaskAndBlockersAlong) {
    startBoard();
    putSteps({boardStep(1)});
    const size_t before = runningScene()->getChildrenCount();
    TutorialNode* node = show(1);
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(screenLocked()) << "fading in";
    // Removes the overlay directly in the middle of its fade-in, with no closing event, while the
    // screen lock still exists. The mask and the lock are children of the scene and not of the
    // overlay, so they would stay behind if the overlay did not take them along.
    node->removeFromParent();
    EXPECT_EQ(current(), nullptr);
    EXPECT_EQ(runningScene()->getChildrenCount(), before) << "no mask, blocker, hand or screen lock stays";
}

// --- The mask --------------------------------------------------------------------------------

TEST_F(TutorialTest, TheMaskHoldsTheDarkTilesThenTheNodeHoleThenTheBoardOutline) {
    startBoard();
    putSteps({with(with(with(with(boardStep(1), "focus_layer", "Panel"), "show_rect_node", "ndTarget"),
                        "show_rect_mask", "img_hole.png"),
                   "show_rect_size", "120,60")});
    TutorialNode* node = show(1);
    ASSERT_NE(node, nullptr);
    const auto& draws = node->getCanvas()->getDrawList();
    // 128 tiles plus one hole make 129 draws, so a larger count proves that at least one outline
    // piece follows.
    ASSERT_GT(draws.size(), 129u);
    for (size_t i = 0; i < 128; ++i) {
        // Tiles run up each column of 16 before the next column starts, 128 units apart: tile 1 is
        // at (0, 128), tile 16 at (128, 0) and tile 17 at (128, 128). The integer division has to
        // come before the multiplication.
        const Vec2 expected(static_cast<float>(i / 16 * 128), static_cast<float>(i % 16 * 128));
        EXPECT_EQ(draws[i].texturePath.find("bg_guide_1.png") != std::string::npos, true) << i;
        EXPECT_EQ(draws[i].position, expected) << i;
    }
    const engine::DrawRecord& hole = draws[128];
    EXPECT_NE(hole.texturePath.find("img_hole.png"), std::string::npos);
    // GL_ONE with GL_ZERO replaces the pixels underneath, alpha included, instead of blending with
    // them. That is what lets the picture cut through the dark tiles, and why it must be drawn
    // after them.
    EXPECT_EQ(hole.blend, (engine::BlendFunc{GL_ONE, GL_ZERO}));
    EXPECT_EQ(hole.position, Vec2(200, 300));
    // show_rect_size wins over the node's own size of 100 by 50.
    EXPECT_EQ(hole.contentSize, engine::Size(120, 60));
    for (size_t i = 129; i < draws.size(); ++i) {
        EXPECT_NE(draws[i].texturePath.find("img_novice_1_"), std::string::npos) << i;
        EXPECT_EQ(draws[i].blend, (engine::BlendFunc{GL_ONE, GL_ZERO})) << i;
    }

    engine::Sprite* mask = node->getMaskSprite();
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const Vec2 focus = worldOf(Vec2(2, 9));
    EXPECT_EQ(node->getFocusPoint(), focus);
    EXPECT_TRUE(mask->isFlippedY());
    // Anchor and position name the same point, so a window-sized mask still covers the window
    // exactly while any scaling is centred on the focus. With a focus x of 180 in a 720-wide
    // window the anchor is 0.25, and the left edge lies at 180 - 0.25 * 720 = 0.
    EXPECT_EQ(mask->getAnchorPoint(), Vec2(focus.x / window.width, focus.y / window.height));
    EXPECT_EQ(mask->getPosition(), focus);
    EXPECT_EQ(mask->getLocalZOrder(), TutorialNode::kMaskZ);
    EXPECT_EQ(node->getHand()->getPosition(), focus + Vec2(10, -20));
}

TEST_F(TutorialTest, TheBlockersFrameTheFocusRectangle) {
    startBoard();
    putSteps({with(boardStep(1), "show_rect_swallow_touch", 1)});
    TutorialNode* node = show(1);
    ASSERT_NE(node, nullptr);
    const Vec2 focus = worldOf(Vec2(2, 9));
    const engine::Rect r = node->getFocusRect();
    EXPECT_EQ(r, engine::Rect(focus.x - 45, focus.y - 45, 90, 90)) << "the focus cell alone";
    // Each blocker is pinned to one corner of the rectangle and extends away from it, in turn:
    // left of it from the top edge down, below it from the left edge rightwards, right of it from
    // the bottom edge up, and above it from the right edge leftwards. The four surround the hole
    // without overlapping one another or covering it.
    const std::vector<std::pair<Vec2, Vec2>> expected{
        {{1, 1}, {r.origin.x, r.origin.y + 90}},
        {{0, 1}, {r.origin.x, r.origin.y}},
        {{0, 0}, {r.origin.x + 90, r.origin.y}},
        {{1, 0}, {r.origin.x + 90, r.origin.y + 90}},
    };
    const std::vector<engine::Node*> blockers = node->getBlockers();
    ASSERT_EQ(blockers.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(blockers[i]->getLocalZOrder(), TutorialNode::kFirstBlockerZ + static_cast<int>(i));
        EXPECT_EQ(blockers[i]->getAnchorPoint(), expected[i].first) << i;
        EXPECT_EQ(blockers[i]->getPosition(), expected[i].second) << i;
    }
}

// --- Touches and the guided move -------------------------------------------------------------

TEST_F(TutorialTest, ASaveTouchStepHandsItsCellToTheNextStep) {
    for (bool save : {true, false}) {
        startBoard();
        // The second step guides the single cell (6, 2), so a further cell in its list can only be
        // the one handed over by the first step.
        putSteps({with(boardStep(1), "save_touch", save ? 1 : 0), with(with(boardStep(2), "focus_x", "6"), "focus_y", "2")});
        TutorialNode::_preSelectPos = Vec2(8, 8);  // left by an earlier step
        TutorialNode* first = show(1);
        ASSERT_NE(first, nullptr);
        const engine::RefPtr<TutorialNode> keep(first);  // read after it has left
        EXPECT_FALSE(first->isMergeGuideCandy(Vec2(2, 9))) << "not before the activation";
        seconds(0.35f);
        EXPECT_FALSE(first->isMergeGuideCandy(Vec2(2, 9))) << "no match stands there yet";
        const size_t layers = runningScene()->getChildrenCount();
        // Row 9 reads 221234123. Swapping columns 2 and 3 makes it 222134123, with three 2s from
        // column 0 to column 2, so the match covers the guided cell (2, 9).
        drag(Vec2(2, 9), Vec2(40, 0));  // the guided swap: (2, 9) completes the row of 2s
        seconds(0.25f);                 // the swap's animation
        EXPECT_FALSE(first->isAwaitingMove());
        EXPECT_TRUE(first->isClosing()) << "the board sent the next-step event";
        seconds(0.35f);
        TutorialNode* second = show(2);
        ASSERT_NE(second, nullptr);
        if (save) {
            // The saved cell comes before the step's own cells. As the focus point follows the
            // first guided cell, the second overlay points at (2, 9) and not at (6, 2).
            EXPECT_EQ(second->getGuidedCells(), (std::vector<Vec2>{{2, 9}, {6, 2}}));
            EXPECT_EQ(second->getFocusPoint(), worldOf(Vec2(2, 9)));
            EXPECT_TRUE(TutorialNode::query(Vec2(2, 9))) << "an extra outline cell";
            seconds(0.7f);
            EXPECT_LT(runningScene()->getChildrenCount(), layers + 8) << "the 1 s lock is gone";
        } else {
            EXPECT_EQ(second->getGuidedCells(), (std::vector<Vec2>{{6, 2}}));
            // Without save_touch the first step also wipes the older (8, 8), so a stale cell
            // cannot reach a later step.
            EXPECT_EQ(TutorialNode::_preSelectPos, Vec2(-1, 0));
        }
        // Empties the scene and lets a frame pass before the queue is cleared, so that the next
        // round starts on a new board with no overlay waiting.
        runningScene()->removeAllChildren();
        frames(1);
        CtlTutorial::getInstance()->clearTutorialNode();
    }
}

TEST_F(TutorialTest, ScreenStepsCloseByTheirTouchRules) {
    struct Case {
        const char* name;
        Json::object record;
        bool blockers;
        bool closesOutside;
        bool closesInside;
    };
    // A step that closes anywhere has no blockers. The others get four, and a missing node leaves
    // no rectangle whose touch could close the step, so that one waits for the event.
    const Case cases[] = {
        {"can_force_close: anywhere", with(screenStep(1), "can_force_close", 1), false, true, true},
        {"the node's rectangle only", screenStep(1), true, false, true},
        {"no node: only the event", with(screenStep(1), "show_rect_node", "missing"), true, false, false},
    };
    for (const Case& c : cases) {
        startBoard();
        putSteps({c.record});
        TutorialNode* node = show(1);
        ASSERT_NE(node, nullptr) << c.name;
        const engine::RefPtr<TutorialNode> keep(node);  // read after it has left
        // This point is the centre of ndTarget, where a touch would close the first two cases if
        // it got through the lock.
        touchAt(Vec2(200, 300));
        EXPECT_FALSE(node->isClosing()) << c.name << ": the screen lock swallows touches while it fades in";
        seconds(0.35f);
        EXPECT_EQ(node->getBlockers().size(), c.blockers ? 4u : 0u) << c.name;
        // The outside touch goes first, because a touch that closes the overlay ends the case. The
        // inside touch, and after it the event, are tried only on an overlay that is still open.
        touchAt(Vec2(600, 1000));
        EXPECT_EQ(node->isClosing(), c.closesOutside) << c.name;
        if (!node->isClosing()) {
            touchAt(Vec2(210, 310));
            EXPECT_EQ(node->isClosing(), c.closesInside) << c.name;
        }
        if (!node->isClosing()) {
            nextStep();
            EXPECT_TRUE(node->isClosing()) << c.name;
        }
        seconds(0.35f);
        EXPECT_EQ(node->getParent(), nullptr) << c.name;
        EXPECT_EQ(current(), nullptr) << c.name;
        runningScene()->removeAllChildren();
        frames(1);
    }
}

TEST_F(TutorialTest, AForbidInputStepLocksTheBoardUntilTheNextStepIsActive) {
    startBoard();
    putSteps({with(with(screenStep(1), "forbid_input", 1), "can_force_close", 1), screenStep(2)});
    TutorialNode* first = show(1);
    TutorialNode* second = show(2);
    ASSERT_TRUE(first && second);
    seconds(0.35f);
    // The first step becomes active at 0.35 s, has left by 0.7 s, and the second is active at 1.05
    // s. The board stays locked across the gap, so no move slips in between the two steps.
    nextStep();
    seconds(0.35f);
    EXPECT_TRUE(inputLocked());
    seconds(0.35f);
    EXPECT_FALSE(inputLocked()) << "the next step's activation";
}

TEST_F(TutorialTest, HidingHidesTheMaskHandAndTextBoxButNotTheBlockers) {
    startBoard();
    putSteps({with(with(boardStep(1), "desc_content", "tutorial_desc_swap"), "desc_target_node", "ndTarget")});
    TutorialNode* node = TutorialNode::create(1);
    ASSERT_NE(node, nullptr);
    // A text box needs a layout focus layer with the target node.
    node = nullptr;
    putSteps({with(with(with(boardStep(1), "focus_layer", "Panel"), "desc_content", "tutorial_desc_swap"),
                   "desc_target_node", "ndTarget")});
    node = show(1);
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getTextBox(), nullptr);
    EXPECT_EQ(node->getTextBox()->getByName("root_node")->getPosition(), Vec2(200, 300));
    node->setVisible(false);
    EXPECT_FALSE(node->getMaskSprite()->isVisible());
    EXPECT_FALSE(node->getHand()->isVisible());
    EXPECT_FALSE(node->getTextBox()->isVisible());
    for (engine::Node* blocker : node->getBlockers()) EXPECT_TRUE(blocker->isVisible());
}

TEST_F(TutorialTest, TheFinishEventClosesTheFrontOverlayAndLeavesNothingOfItBehind) {
    startBoard();
    putSteps({boardStep(1), with(screenStep(2), "can_force_close", 1)});
    const size_t before = runningScene()->getChildrenCount();
    TutorialNode* node = show(1);
    ASSERT_NE(node, nullptr);
    seconds(0.35f);
    TutorialNode* second = show(2);
    ASSERT_NE(second, nullptr);
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("EVENT_TUTORIAL_FINISH");
    EXPECT_FALSE(second->isClosing());
    seconds(0.35f);
    EXPECT_EQ(current(), second) << "the next step comes in";
    EXPECT_TRUE(second->isVisible());
    seconds(0.35f);
    EXPECT_TRUE(second->isAwaitingMove());
    // The second step can be closed by force and names no hand, so it has neither blockers nor a
    // hand. Only the overlay and its mask add to the count.
    EXPECT_EQ(runningScene()->getChildrenCount(), before + 2) << "the second and its mask; nothing of the first";
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent("EVENT_TUTORIAL_FINISH");
    seconds(0.35f);
    EXPECT_EQ(runningScene()->getChildrenCount(), before);
    EXPECT_EQ(current(), nullptr);
}

TEST_F(TutorialTest, NoGuidedMatchCountsBeforeTheActivation) {
    setBoard(kQuietBoard);
    setBoard({"123412341", "341234123", "123412341", "341234123", "123412341", "341234123", "123412341",
              "341234123", "123412341", "222412341"});  // a run stands at row 9; nothing clears it here
    // Starts the board directly, because startBoard would put kQuietBoard back and remove the run
    // of 2s in row 9.
    start();
    putSteps({with(with(boardStep(1), "focus_x", "0"), "focus_y", "9")});
    TutorialNode* node = show(1);
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->isMergeGuideCandy(Vec2(0, 9)));
    seconds(0.35f);
    // The early call above does not use up the match: the first call after activation still
    // reports it, and only the one after that gets false.
    EXPECT_TRUE(node->isMergeGuideCandy(Vec2(0, 9)));
    EXPECT_FALSE(node->isMergeGuideCandy(Vec2(0, 9))) << "once";
}

TEST_F(TutorialTest, AFocusLayerThatLeftTheSceneIsForgottenAndTheRunningSceneStandsIn) {
    startBoard();
    putSteps({with(screenStep(1), "can_force_close", 1)});
    panel_->removeFromParent();
    frames(1);  // the panel is gone
    EXPECT_EQ(TutorialNode::getRegisteredFocusLayer("Panel"), nullptr);
    TutorialNode* node = show(1);
    ASSERT_NE(node, nullptr);
    // ndTarget lives in the panel, so it cannot be found in the scene that stands in for it, and
    // the focus rectangle stays empty.
    EXPECT_EQ(node->getFocusLayer(), runningScene());
    EXPECT_EQ(node->getFocusRect(), engine::Rect()) << "no node, no rectangle";
}

// --- With the board --------------------------------------------------------------------------

TEST_F(TutorialTest, TheBoardTakesOnlyTheGuidedSwapAndShowsNoHintMeanwhile) {
    startBoard();
    putSteps({boardStep(1)});
    TutorialNode* node = show(1);
    ASSERT_NE(node, nullptr);
    const engine::RefPtr<TutorialNode> keep(node);  // read after it has left
    seconds(0.35f);
    const std::string start = colours();
    // This swaps (1, 6) with (1, 7) below it and brings a 2 to (1, 7). With the 2s at (1, 8) and
    // (1, 9) that makes a column of three, so only the tutorial's rule can be the reason for
    // refusing it.
    drag(Vec2(1, 6), Vec2(0, -40));  // a swap that would match, off the guided cells
    seconds(1);
    EXPECT_EQ(colours(), start) << "refused";
    seconds(6);
    EXPECT_TRUE(CtlCandyIdel::getInstance()->getTipInfo().cells.empty()) << "no idle hint under a tutorial";

    drag(Vec2(2, 9), Vec2(40, 0));
    seconds(0.5f);
    // Half a second covers the swap and part or all of the fade-out, so the overlay may be closing
    // still or already gone.
    EXPECT_TRUE(node->isClosing() || node->getParent() == nullptr);
    seconds(3);
    EXPECT_EQ(current(), nullptr);
    const std::string afterGuided = colours();
    EXPECT_NE(afterGuided, start);
    // Asks the board for a possible move instead of naming cells, because the pieces that have
    // fallen in after the guided match are not known in advance.
    const s_tip_info next = CtlCandyIdel::getInstance()->getShowTipInfo();
    ASSERT_NE(next.priority, s_tip_info::kNoMove);
    const Vec2 step = next.to - next.from;  // rows grow downwards, screen y upwards
    // A step of (0, 1), one row down, becomes the offset (0, -40), and a step of (1, 0) becomes
    // (40, 0).
    drag(next.from, Vec2(step.x * 40, -step.y * 40));
    seconds(3);
    EXPECT_NE(colours(), afterGuided) << "the board plays on";
}

}  // namespace
