// The steps that talk to the player: the dialogue and the name entry.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "Building-Class/Common/Utils/BILocalizationStr.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "Building-Class/Task/BIPlotDialogue.h"
#include "Building-Class/Task/BIPlotPlayerName.h"
#include "Building-Class/Task/BITaskPlotFactory.h"
#include "Classes/Building-Class/Task/TaskRunFixture.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"

namespace game_test {
namespace {

using building::PlayerData;
using building::PlotDialogue;
using building::PlotPlayerName;

class BIPlotTalkStepsTest : public TaskRunFixture {
protected:
    void SetUp() override {
        TaskRunFixture::SetUp();
        // The step finds its controls by these member names, and the 0.3 s "out" timeline sets how
        // long closing takes in the tests.
        putResource("lyTaskDialogue.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "out", "duration": 0.3}],
            "root": {"class": "QCoreLayer", "children": [{"class": "QCoreBtn", "member": "btnNext"},
            {"class": "QCoreBtn", "member": "btnSkip"}, {"class": "Label", "member": "lb_words"},
            {"class": "Sprite", "member": "sp_r1Pic"}, {"class": "Sprite", "member": "sp_r2Pic"},
            {"class": "Node", "member": "nd_r1Name"}, {"class": "Node", "member": "nd_r2Name"},
            {"class": "Label", "member": "lb_r1Name"}, {"class": "Label", "member": "lb_r2Name"}]}})");
        putResource("lyTaskPlayerName.ccbi", R"({"format": "layout", "version": 1, "timelines": [{"name": "out", "duration": 0.3}],
            "root": {"class": "QCoreLayer", "children": [{"class": "QCoreBtn", "member": "btnOk"},
            {"class": "Node", "member": "nameNd", "properties": [{"name": "contentSize", "type": "size", "value": [300, 60]}]}]}})");
        putResource("bi_lan_english.plist", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                                            "<key>T_HI</key><string>Hi @name@, @name@!</string></dict></plist>");
        // The texts are held by a shared instance. Dropping it after writing the plist makes the
        // next lookup load T_HI from the new file, and TearDown drops it again so that these texts
        // do not reach other tests.
        building::LocalizationStr::destroyInstance();
        putPng("btn_empty.png", 8, 8);
        enterWith({});
    }
    void TearDown() override {
        building::LocalizationStr::destroyInstance();
        TaskRunFixture::TearDown();
    }
    PlotDialogue* dialogue(const std::vector<building::s_dialog_info>& lines, bool wait = true) {
        building::s_plot_info plot;
        plot.type = building::PLOT_TYPE_DIALOGUE;
        plot.waitFinish = wait;
        plot.data.dialogInfos = lines;
        auto* step = static_cast<PlotDialogue*>(building::TaskPlotFactory::createTaskPlot(plot));
        map_->addChild(step);
        return step;
    }
    // The dialogue and name layers are the first child of their step. The result is null if that
    // child is no QCoreLayer.
    static building::QCoreLayer* layerOf(engine::Node* step) {
        return dynamic_cast<building::QCoreLayer*>(step->getChildren().front());
    }
    PlotPlayerName* nameStep() {
        building::s_plot_info plot;
        plot.type = building::PLOT_TYPE_PLAYERNAME;
        auto* step = static_cast<PlotPlayerName*>(building::TaskPlotFactory::createTaskPlot(plot));
        map_->addChild(step);
        return step;
    }
};

TEST_F(BIPlotTalkStepsTest, OnlyTheFirstNameMarkIsReplacedAndEmptySpeakersHide) {
    PlayerData::getInstance()->setPlayerName("Ada");
    // Each line gives picture and name of the first speaker, then of the second, then the text
    // key. Here the first speaker is empty, so both the picture and the name node hide. T_HI holds
    // the mark twice, and the second one stays as plain text.
    engine::RefPtr<PlotDialogue> step(dialogue({{"", "", "girl.png", "Bea", "T_HI"}}));
    building::QCoreLayer* layer = layerOf(step.get());
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLabel("lb_words")->getString(), "Hi Ada, @name@!");
    EXPECT_FALSE(layer->getByName("sp_r1Pic")->isVisible());
    EXPECT_FALSE(layer->getByName("nd_r1Name")->isVisible());
    EXPECT_TRUE(layer->getByName("sp_r2Pic")->isVisible());
    EXPECT_EQ(layer->getLabel("lb_r2Name")->getString(), "Bea");
}

TEST_F(BIPlotTalkStepsTest, NextWalksTheLinesAndSkipClosesAtOnce) {
    engine::RefPtr<PlotDialogue> step(dialogue({{"a.png", "A", "", "", "ONE"}, {"a.png", "A", "", "", "TWO"}}));
    building::QCoreLayer* layer = layerOf(step.get());
    building::QCoreBtn* next = layer->getCoreBtn("btnNext");
    next->clickCallback(next, -1);
    // The index counts the lines already shown: it is 1 on opening and 2 after the first press,
    // when the last line is visible. The next press finds no further line and starts the "out"
    // animation, and the step ends when that is done.
    EXPECT_EQ(step->getLineIndex(), 2);
    next->clickCallback(next, -1);
    EXPECT_EQ(layoutPlays().back(), "lyTaskDialogue.ccbi:out");
    EXPECT_FALSE(step->hasFinished());
    seconds(0.35f);
    EXPECT_TRUE(step->isOver());

    engine::RefPtr<PlotDialogue> skipped(dialogue({{"a.png", "A", "", "", "ONE"}, {"a.png", "A", "", "", "TWO"}}, false));
    // hasFinished is true from the start here, but the dialogue stays on screen and isOver follows
    // only after it has closed.
    EXPECT_TRUE(skipped->hasFinished()) << "wait_finish 0 reports at once";
    building::QCoreBtn* skip = layerOf(skipped.get())->getCoreBtn("btnSkip");
    skip->clickCallback(skip, -1);
    // Skipping also switches off the next button, so a press during the closing animation cannot
    // advance the dialogue.
    EXPECT_FALSE(layerOf(skipped.get())->getCoreBtn("btnNext")->isTouchEnable());
    seconds(0.35f);
    EXPECT_TRUE(skipped->isOver());
}

TEST_F(BIPlotTalkStepsTest, ADialogueWithoutLinesEndsAtOnce) {
    // With no line to show there would be nothing to press, so the step must not wait for the
    // player.
    EXPECT_TRUE(dialogue({})->isOver());
}

TEST_F(BIPlotTalkStepsTest, TheNameBoxProposesANameAndReturnSwitchesTheConfirmButton) {
    // The file has to exist before the step is created, because the box is filled with a proposed
    // name at that point.
    putResource("randomNames.json", R"(["Ada", "Bea", "Cleo", "Dora"])");
    // A fixed seed makes the draws repeatable. With nine draws from four names, more than one
    // distinct name is expected.
    std::srand(7);
    engine::RefPtr<PlotPlayerName> step(nameStep());
    engine::EditBox* box = step->getEditBox();
    ASSERT_NE(box, nullptr);
    const std::string first = box->getText();
    EXPECT_TRUE(first == "Ada" || first == "Bea" || first == "Cleo" || first == "Dora") << first;
    std::set<std::string> proposed{first};
    for (int i = 0; i < 8; ++i) proposed.insert(PlotPlayerName::proposeName());
    EXPECT_GT(proposed.size(), 1u) << "a fresh draw for each entry";

    box->openKeyboard();
    // Inserting replaces the whole text: the empty string clears the proposed name. The confirm
    // button is updated when the keyboard closes, so it is off for the empty name and on again for
    // the next one.
    box->insertText("");
    box->closeKeyboard();
    EXPECT_FALSE(step->getConfirmButton()->isTouchEnable());
    box->openKeyboard();
    box->insertText("Zoe Zanzibarian");
    box->closeKeyboard();
    // "Zoe Zanzib" is exactly 10 characters with the space counted.
    EXPECT_EQ(box->getText(), "Zoe Zanzib") << "at most 10 characters";
    EXPECT_TRUE(step->getConfirmButton()->isTouchEnable());

    step->getConfirmButton()->clickCallback(step->getConfirmButton(), -1);
    // The name is stored on the click itself, before the closing animation has played, while the
    // step is over only after it.
    EXPECT_EQ(PlayerData::getInstance()->getPlayerName(), "Zoe Zanzib");
    seconds(0.35f);
    EXPECT_TRUE(step->isOver());
}

TEST_F(BIPlotTalkStepsTest, AnEmptyNamesFileProposesAnEmptyName) {
    // The cases are an empty list, an object instead of a list, a list without strings, and text
    // that is not JSON. Each gives an empty proposal instead of a failure, and since the file is
    // replaced between calls, proposeName must read it afresh each time.
    for (const char* file : {"[]", "{\"a\": 1}", "[1, 2]", "not json"}) {
        putResource("randomNames.json", file);
        EXPECT_EQ(PlotPlayerName::proposeName(), "") << file;
    }
}

}  // namespace
}  // namespace game_test
