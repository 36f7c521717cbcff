/*
 * Drives the picker for an item's playable variants through the map screen and checks what a
 * confirm or a cancel does to the group of linked items. Saved data is put in place before
 * enterMap(), then open() shows the picker, choose() clicks a cell and press() fires a named
 * button. The close and finish callbacks write into calls_, where the digit is 1 after a confirm
 * and 0 after a cancel. Their order differs: a confirm closes first and finishes once the group
 * has played, a cancel finishes first and then closes.
 */
#include "Building-Class/Map/BILyItemPlayable.h"

#include <gtest/gtest.h>

#include "Building-Class/Map/BIIG_ItemPlayable.h"
#include "PickerFixture.h"

namespace game_test {
namespace {

using building::LyItemPlayable;
using Names = std::vector<std::string>;

class BILyItemPlayableTest : public PickerFixture {
protected:
    LyItemPlayable* open(const std::string& item) {
        screen_->showLyItemPlayable(item, record("close"), record("finish"));
        auto* variants = dynamic_cast<LyItemPlayable*>(picker());
        // EXPECT rather than ASSERT, because gtest's ASSERT macros return without a value and
        // cannot be used in a function that returns one.
        EXPECT_NE(variants, nullptr);
        return variants;
    }
    static void choose(LyItemPlayable* variants, int cell) { click(variants->getCell(cell)->getBtnSelect()); }
};

TEST_F(BILyItemPlayableTest, APlayedVariantShowsWrongAndCannotBeChosen) {
    // The last value is a mask with one bit per variant: 2 is binary 10, so bit 0 is clear and the
    // first variant is still free.
    save("l1", 0, 0, 0, 2);  // bit 1 played
    enterMap();
    LyItemPlayable* variants = open("l1");
    building::IG_ItemPlayable* first = variants->getCell(0);
    building::IG_ItemPlayable* second = variants->getCell(1);
    EXPECT_EQ(first->getBit(), 0);
    EXPECT_EQ(second->getBit(), 1);
    EXPECT_FALSE(first->hasPlayed());
    EXPECT_TRUE(second->hasPlayed());
    EXPECT_TRUE(first->getArrow()->isVisible()) << "no item repaired yet";
    EXPECT_FALSE(second->getArrow()->isVisible());
    const Names plays = layoutPlays();
    EXPECT_NE(std::find(plays.begin(), plays.end(), "IG_ItemPlayable.ccbi:wrong"), plays.end());
    EXPECT_FALSE(variants->isChosen()) << "nothing chosen at opening";

    // A click on the played cell leaves the picker without a choice; the click on the free cell
    // after it shows that choosing still works.
    choose(variants, 1);
    EXPECT_FALSE(variants->isChosen());
    EXPECT_FALSE(second->isSelected());
    choose(variants, 0);
    EXPECT_TRUE(variants->isChosen());
    EXPECT_TRUE(first->isSelected());
    EXPECT_EQ(variants->getChosenBit(), 0);
}

TEST_F(BILyItemPlayableTest, OkBeforeAChoiceReArmsItselfAndKeepsThePickerOpen) {
    enterMap();
    open("l1");
    building::QCoreBtn* ok = picker()->getCoreBtn("btnOk");
    // The handler itself has to turn touch on again. Otherwise a player who pressed too early
    // could not confirm after making a choice.
    ok->setTouchEnable(false);  // as a fired button is
    click(ok);
    EXPECT_TRUE(ok->isTouchEnable());
    EXPECT_TRUE(calls_.empty());
    // A picker that was closing would be gone after a frame, so two frames are enough to show that
    // it stays.
    frames(2);
    EXPECT_NE(picker(), nullptr);
    EXPECT_FALSE(picker()->getCoreBtn("btnNo")->isVisible()) << "no item repaired yet";
}

TEST_F(BILyItemPlayableTest, TheChosenBitGivesTheEndTypeAndTheSecondVariantCountsAStart) {
    struct Case {
        int cell;
        int endType;
        int startsAdded;
    };
    // The end type is the chosen bit plus one: bit 0 gives 1, bit 1 gives 2. Bit 1 alone adds a
    // task start.
    for (const Case& c : {Case{0, 1, 0}, Case{1, 2, 1}}) {
        enterMap();
        analytics()->eventTaskStart("m1_task_x");
        // Read after the start made by hand, so the difference below holds just what the picker
        // adds.
        const int starts = analytics()->getTaskStartNum("m1_task_x");
        LyItemPlayable* variants = open("l1");
        choose(variants, c.cell);
        press("btnOk");
        EXPECT_EQ(analytics()->getTaskEndType(), c.endType) << c.cell;
        EXPECT_EQ(analytics()->getTaskStartNum("m1_task_x"), starts + c.startsAdded) << c.cell;
        analytics()->eventTaskEnd();
        screen_->removeFromParent();
        frames(1);
        // Empty data for the whole group lets the second round begin like the first, whatever the
        // first confirm stored.
        for (const char* lamp : {"l1", "l2", "l3"}) building::PlayerData::getInstance()->saveItemData(lamp, {});
    }
}

TEST_F(BILyItemPlayableTest, TheVariantPlaysOnTheGroupOneGapApartWithoutRemovingLooks) {
    repairedOne();
    enterMap();
    // Opened from the middle item, yet the group is listed and played from "l1" on.
    LyItemPlayable* variants = open("l2");
    EXPECT_EQ(variants->getGroup(), (Names{"l1", "l2", "l3"}));
    choose(variants, 1);
    press("btnOk");
    EXPECT_EQ(calls_, (Names{"close:1"}));
    // The first item starts on the frame after the confirm, the next ones 1 s apart: "l1" near 0
    // s, "l2" near 1 s, "l3" near 2 s. The finish comes when the 0.5 s of "l3" are over.
    frames(1);
    EXPECT_EQ(lastPlay("l1"), "offP");
    EXPECT_NE(lastPlay("l2"), "offP");
    seconds(1);
    EXPECT_EQ(lastPlay("l2"), "offP");
    EXPECT_NE(lastPlay("l3"), "offP");
    seconds(1);
    EXPECT_EQ(lastPlay("l3"), "offP");
    EXPECT_EQ(calls_, (Names{"close:1"}));
    seconds(0.5f);
    EXPECT_EQ(calls_, (Names{"close:1", "finish:1"}));
    frames(1);
    EXPECT_EQ(picker(), nullptr);
    // Bit 1 was chosen, so the item's mask becomes 2.
    EXPECT_EQ(screen_->getMapItem("l3")->getItemData().curPlayableNum, 2);
}

TEST_F(BILyItemPlayableTest, CancellingAGroupOfThreeFinishesClosesAndRemovesThePicker) {
    repairedOne();
    enterMap();
    analytics()->eventTaskStart("m1_task_x");
    open("l1");
    ASSERT_TRUE(picker()->getCoreBtn("btnNo")->isVisible());
    press("btnNo");
    // The reverse of a confirm, which reports its close first.
    EXPECT_EQ(calls_, (Names{"finish:0", "close:0"}));
    // The cancel ends the running task itself, with end type 0; the test does not call
    // eventTaskEnd().
    EXPECT_EQ(analytics()->getSentTaskEndTypes(), (std::vector<int32_t>{0}));
    EXPECT_NE(picker(), nullptr);
    frames(1);
    EXPECT_EQ(picker(), nullptr) << "every item of the group counted";
    EXPECT_EQ(screen_->getMapItem("l1")->getItemData().curPlayableNum, 0) << "nothing played";
}

}  // namespace
}  // namespace game_test
