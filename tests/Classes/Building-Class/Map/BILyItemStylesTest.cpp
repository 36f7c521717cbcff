/*
 * Drives the style picker through the map screen and checks the preview, the confirm and the
 * cancel on a single item and on a linked group. Saved data comes first, then enterMap(), then
 * open(), since the picker takes its starting style and the looks to restore from that data. A
 * choice previews the style on the group. A confirm closes at once and finishes after the last
 * item has played, while a cancel restores the looks, finishes and then closes. Results are read
 * from the play records, the recorded callbacks and the analytics counters.
 */
#include "Building-Class/Map/BILyItemStyles.h"

#include <gtest/gtest.h>

#include "Building-Class/Map/BIIG_ItemStyles.h"
#include "PickerFixture.h"
#include "engine/scene/Sprite.h"

namespace game_test {
namespace {

using building::LyItemStyles;
using Names = std::vector<std::string>;

class BILyItemStylesTest : public PickerFixture {
protected:
    LyItemStyles* open(const std::string& item) {
        screen_->showLyItemStyles(item, record("close"), record("finish"));
        auto* styles = dynamic_cast<LyItemStyles*>(picker());
        EXPECT_NE(styles, nullptr);
        return styles;
    }
    static void choose(LyItemStyles* styles, int index) { click(styles->getCell(index)->getBtnSelect()); }
    // Gives the latest recorded play of each item, in the order asked for. A record outlives the
    // look that made it, so an entry does not prove that the look is still shown.
    static Names lastPlays(const Names& items) {
        Names plays;
        for (const std::string& item : items) plays.push_back(lastPlay(item));
        return plays;
    }
};

TEST_F(BILyItemStylesTest, ConfirmingTheStartingStyleOfABuiltItemPlaysItsIdleOnTheGroupAtOnce) {
    // The last value is the saved style, here 1, which is why cell 1 is selected at opening.
    for (const char* item : {"a", "b", "c"}) save(item, 1, 1, 1);
    repairedOne();
    enterMap();
    LyItemStyles* styles = open("b");
    EXPECT_EQ(styles->getGroup(), (Names{"a", "b", "c"})) << "the framing link's group";
    EXPECT_EQ(styles->getStartStyle(), 1);
    EXPECT_TRUE(styles->getCell(1)->isSelected());
    // In these names the digit is the style. The ending w is played as the preview, p when a new
    // style is put up and i as the idle afterwards.
    EXPECT_EQ(lastPlays({"a", "b", "c"}), (Names{"s1w", "s1w", "s1w"})) << "the starting style previewed";
    press("btnOk");
    EXPECT_EQ(calls_, (Names{"close:1"}));
    for (const char* item : {"a", "b", "c"})
        EXPECT_NE(screen_->getMapItem(item)->getUiNode(), nullptr) << item << ": its look stays";
    // One frame serves the whole group: an unchanged style has no process to show, so there is no
    // gap between the items.
    frames(1);
    EXPECT_EQ(lastPlays({"a", "b", "c"}), (Names{"s1i", "s1i", "s1i"}));
}

TEST_F(BILyItemStylesTest, ANewStylePlaysOnTheGroupOneGapApartAndFinishesAfterTheLast) {
    for (const char* item : {"a", "b", "c"}) save(item, 1, 1, 0);
    repairedOne();
    enterMap();
    LyItemStyles* styles = open("a");
    choose(styles, 2);
    press("btnOk");
    for (const char* item : {"a", "b", "c"})
        EXPECT_EQ(screen_->getMapItem(item)->getUiNode(), nullptr) << item << ": its look went at confirm";
    frames(1);
    // Only "a" has started. The "s2w" of the other two is what the preview left in the records, as
    // their looks are already gone.
    EXPECT_EQ(lastPlays({"a", "b", "c"}), (Names{"s2p", "s2w", "s2w"}));
    // The gap is 0.5 s here: "b" starts near 0.5 s, "c" near 1.0 s, and the process of "c" ends
    // near 1.5 s, which brings the finish.
    seconds(0.5f);
    EXPECT_EQ(lastPlay("b"), "s2p");
    EXPECT_EQ(lastPlay("c"), "s2w");
    seconds(0.5f);
    EXPECT_EQ(lastPlay("c"), "s2p");
    EXPECT_EQ(calls_, (Names{"close:1"}));
    seconds(0.5f);
    EXPECT_EQ(calls_, (Names{"close:1", "finish:1"})) << "the third item's process ended";
    EXPECT_NE(picker(), nullptr);
    frames(1);
    EXPECT_EQ(picker(), nullptr) << "removed a frame after the finish";
    EXPECT_EQ(screen_->getMapItem("c")->getItemData().styleIdx, 2);
    // The end type is the style plus one, so style 2 gives 3.
    EXPECT_EQ(analytics()->getTaskEndType(), 3) << "style 2";
}

TEST_F(BILyItemStylesTest, CancellingPutsEveryItemBackAndFinishesBeforeClosing) {
    save("a", 1, 1, 0);  // built
    save("b", 0, 1, 0);  // one build step done
    save("c", 0, 0, 0);  // nothing done
    repairedOne();
    enterMap();
    analytics()->eventTaskStart("m1_task_x");
    LyItemStyles* styles = open("a");
    choose(styles, 2);
    press("btnNo");
    // Each item goes back to its own saved state and not to one look for the group: the built one
    // to the idle of style 0, the half-built one to its first step, the untouched one to its old
    // look.
    EXPECT_EQ(lastPlays({"a", "b", "c"}), (Names{"s0i", "b1i", "old"}));
    // A cancel has nothing left to play, so both callbacks have arrived as soon as the button is
    // pressed.
    EXPECT_EQ(calls_, (Names{"finish:0", "close:0"}));
    EXPECT_EQ(analytics()->getSentTaskEndTypes(), (std::vector<int32_t>{0}));
    EXPECT_NE(picker(), nullptr);
    frames(1);
    EXPECT_EQ(picker(), nullptr);
    EXPECT_EQ(screen_->getMapItem("a")->getItemData().styleIdx, 0) << "the preview's style is undone";
}

TEST_F(BILyItemStylesTest, TheSelectedCellAndTheCancleButtonDoNothing) {
    save("a", 1, 1, 0);
    repairedOne();
    enterMap();
    LyItemStyles* styles = open("a");
    // Both counts are read after opening, because opening already previews the starting style and
    // so adds a play.
    const int choices = analytics()->getTaskChooseNum();
    const size_t plays = spinePlays("a.skel").size();
    // Cell 0 is the starting style and already selected, so this click must neither count as a
    // choice nor play the preview again.
    choose(styles, 0);
    EXPECT_EQ(analytics()->getTaskChooseNum(), choices);
    EXPECT_EQ(spinePlays("a.skel").size(), plays);
    // The button's name is spelled this way in the layout. Unlike "btnNo" it triggers no callback
    // and leaves the picker open.
    press("btnCancle");
    EXPECT_TRUE(calls_.empty());
    EXPECT_EQ(picker(), styles);
    choose(styles, 1);
    EXPECT_EQ(analytics()->getTaskChooseNum(), choices + 1);
    EXPECT_TRUE(styles->getCell(1)->isSelected());
    EXPECT_FALSE(styles->getCell(0)->isSelected());
    EXPECT_EQ(lastPlay("a"), "s1w");
}

TEST_F(BILyItemStylesTest, TheFirstRestyleOffersOnlyTheConfirmButton) {
    struct Case {
        bool repaired;
        bool noShown;
        float okY;
        bool arrows;
    };
    // The unrepaired case has to run first, since repairedOne() changes saved data that the next
    // round would still see. Without a repair the cancel button is hidden, the confirm button sits
    // at 150 instead of 100 and the arrows show.
    for (const Case& c : {Case{false, false, 150, true}, Case{true, true, 100, false}}) {
        if (c.repaired) repairedOne();
        save("a", 1, 1, 0);
        enterMap();
        open("a");
        EXPECT_EQ(picker()->getCoreBtn("btnNo")->isVisible(), c.noShown) << c.repaired;
        EXPECT_FLOAT_EQ(picker()->getCoreBtn("btnOk")->getPositionY(), c.okY) << c.repaired;
        for (const char* arrow : {"jiantou1", "jiantou2", "jiantou3"})
            EXPECT_EQ(picker()->getCoreLayer(arrow)->isVisible(), c.arrows) << arrow;
        // The old screen must be gone before the next round enters the map again.
        screen_->removeFromParent();
        frames(1);
    }
}

TEST_F(BILyItemStylesTest, ACancelPutsTheSavedStarBalanceBackOnTheCounter) {
    building::PlayerData::getInstance()->setStarNum(7);
    save("a", 1, 1, 0);
    repairedOne();
    enterMap();
    engine::Label* stars = screen_->getTopStar()->getLabel("starNum");
    open("a");
    // Stands for an opener that already shows the balance less the price, while the saved balance
    // is still 7.
    stars->setString("3");
    press("btnOk");
    EXPECT_EQ(stars->getString(), "3") << "a confirm leaves what the opener showed";
    // Lets the confirmed picker go away before the second one is opened.
    frames(2);
    open("a");
    stars->setString("3");
    press("btnNo");
    EXPECT_EQ(stars->getString(), "7");
}

TEST_F(BILyItemStylesTest, AnItemWithoutALinkIsPlayedAloneAndAtOnce) {
    save("solo", 1, 1, 0);
    repairedOne();
    enterMap();
    LyItemStyles* styles = open("solo");
    EXPECT_EQ(styles->getGroup(), (Names{"solo"}));
    choose(styles, 1);
    press("btnOk");
    frames(1);
    EXPECT_EQ(lastPlay("solo"), "s1p");
    // A single item has no gap to wait for, so its 0.5 s process is over within this step.
    seconds(0.6f);
    EXPECT_EQ(calls_, (Names{"close:1", "finish:1"}));
}

TEST_F(BILyItemStylesTest, AMissingThirdStyleShowsAnEmptyIconAndNoLook) {
    // Two icon images for three cells: the third cell has none to show.
    putPng("icon0.png", 4, 4);
    putPng("icon1.png", 4, 4);
    save("pair", 1, 1, 0);
    repairedOne();
    enterMap();
    LyItemStyles* styles = open("pair");
    EXPECT_TRUE(styles->getCell(1)->getSprite("icon")->isVisible());
    EXPECT_FALSE(styles->getCell(2)->getSprite("icon")->isVisible());
    choose(styles, 2);
    // The preview removes the old look even though there is no new one to put in its place.
    EXPECT_EQ(screen_->getMapItem("pair")->getUiNode(), nullptr);
    press("btnOk");
    // An item without a look has no animation whose end could be awaited. It has to report at
    // once, or the group's finish would never come.
    frames(2);
    EXPECT_EQ(calls_, (Names{"close:1", "finish:1"})) << "the item reports its end at once";
}

}  // namespace
}  // namespace game_test
