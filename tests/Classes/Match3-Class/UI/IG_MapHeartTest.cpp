/*
 * Tests the lives widget, which is driven by two custom events. On EVENT_LIFE_CHANGE it takes the
 * number of lives from PlayerData and shows or hides the countdown parts; EVENT_LIFE_CD_UPDATE
 * brings the countdown text itself. A test therefore writes the layout, makes the widget, changes
 * PlayerData and then sends the event, in that order.
 */
#include "Match3-Class/UI/IG_MapHeart.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/AudioFixture.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/EventDispatcher.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"
#include "json/Json.h"

namespace game_test {
namespace {

using json11::Json;

class IG_MapHeartTest : public AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        // Tests write different layouts under the same name IG_MapHeart.ccbi, so a cached one
        // would give lbLife the wrong class.
        engine::LayoutReader::clearCache();
        putSounds({"sound_window_play.mp3"});
        engine::Clock::setMonotonicSeconds(10);  // the sound gate measures from 0
    }

    // The widget's layout with the member `lbLife` bound to a node of the class.
    void writeLayout(const std::string& lbLifeClass) {
        auto member = [](const std::string& cls, const std::string& name) {
            return Json::object{{"class", cls}, {"member", name}};
        };
        // Only the class of lbLife varies. The other four members stay correct, which lets a test
        // show that one bad member does not spoil the rest.
        const Json layout = Json::object{
            {"format", "layout"},
            {"version", 1},
            {"root", Json::object{{"class", "IG_MapHeart"},
                                  {"children", Json::array{member(lbLifeClass, "lbLife"), member("Label", "lbLifeCD"),
                                                           member("Sprite", "sp_lbBg"),
                                                           member("ControlButton", "btnLifeShop"),
                                                           member("Sprite", "imgPlus")}}}},
        };
        putResource("IG_MapHeart.ccbi", layout.dump());
    }

    // Carries no data: the new number has to be in PlayerData before the event is sent.
    static void lifeChanged() { dispatcher()->dispatchCustomEvent(EVENT_LIFE_CHANGE, nullptr); }
    static engine::EventDispatcher* dispatcher() { return engine::Director::getInstance()->getEventDispatcher(); }
};

TEST_F(IG_MapHeartTest, FullLivesHideTheCountdownItsBackgroundAndThePlusSign) {
    writeLayout("Label");
    IG_MapHeart* heart = IG_MapHeart::Layer();
    ASSERT_NE(heart, nullptr);
    runningScene()->addChild(heart);
    ASSERT_NE(heart->getLbLife(), nullptr);
    ASSERT_NE(heart->getBtnLifeShop(), nullptr);

    struct Case {
        int32_t lives;
        bool missing;
    };
    // Five lives are full and hide the three parts; 4 is the first value below that and 0 the
    // lowest, and both show them.
    for (const Case& c : {Case{5, false}, Case{4, true}, Case{0, true}}) {
        PlayerData::getInstance()->setLife(c.lives);
        lifeChanged();
        EXPECT_EQ(heart->getLbLife()->getString(), std::to_string(c.lives));
        EXPECT_EQ(heart->getLbLifeCD()->isVisible(), c.missing) << c.lives;
        EXPECT_EQ(heart->getSpLbBg()->isVisible(), c.missing) << c.lives;
        EXPECT_EQ(heart->getImgPlus()->isVisible(), c.missing) << c.lives;
    }

    std::string text = "04:59";
    // The event data is a pointer to a std::string, so the string has to live through the
    // dispatch. The label is already changed when the call returns.
    dispatcher()->dispatchCustomEvent(EVENT_LIFE_CD_UPDATE, &text);
    EXPECT_EQ(heart->getLbLifeCD()->getString(), "04:59");
    heart->setBtnEnable(false);
    EXPECT_FALSE(heart->getBtnLifeShop()->isEnabled());
}

TEST_F(IG_MapHeartTest, TheShopSoundPlaysOnlyWhileLivesAreMissing) {
    // Made with create() and no layout, since the choice to play the sound depends on the number
    // of lives and not on any bound member.
    IG_MapHeart* heart = IG_MapHeart::create();
    PlayerData::getInstance()->setLife(5);
    heart->onLifeShop();
    EXPECT_TRUE(played().empty());
    PlayerData::getInstance()->setLife(3);
    heart->onLifeShop();
    EXPECT_EQ(played(), std::vector<std::string>{"sound_window_play.mp3"});
}

TEST_F(IG_MapHeartTest, AMemberOfTheWrongTypeIsLeftUnsetAndLogged) {
    writeLayout("Sprite");
    // Opened before Layer() because the message is logged while members are bound.
    engine::CapturingLog log;
    IG_MapHeart* heart = IG_MapHeart::Layer();
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(heart->getLbLife(), nullptr);
    EXPECT_NE(heart->getImgPlus(), nullptr);  // binding went on
    EXPECT_TRUE(log.contains("member \"lbLife\" is not of the expected type"));
    // The message also has to name the source file, so that a reader of the log can find the
    // binding.
    EXPECT_TRUE(log.contains("IG_MapHeart.cpp:"));
    PlayerData::getInstance()->setLife(2);
    lifeChanged();  // no label: nothing to update, no crash
}

TEST_F(IG_MapHeartTest, ADestroyedWidgetHearsNoMoreEvents) {
    writeLayout("Label");
    IG_MapHeart* heart = IG_MapHeart::Layer();
    runningScene()->addChild(heart);
    heart->removeFromParent();
    // Lets the removed widget be destroyed, so that the events below are sent when it no longer
    // exists.
    frames(1);
    // There is nothing to compare: the test passes if neither event reaches the dead widget and
    // crashes.
    lifeChanged();
    std::string text = "01:00";
    dispatcher()->dispatchCustomEvent(EVENT_LIFE_CD_UPDATE, &text);
}

}  // namespace
}  // namespace game_test
