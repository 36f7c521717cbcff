// The map's settings drawer and its sound switches on the virtual clock, with a module bus that
// keeps the switches and counts the dialogs it hands out.
#include "Building-Class/Map/BILyMapSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "Building-Class/Map/BIModuleBusFake.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Building-Class/Map/BISoundBtn.h"
#include "Classes/GameStoreFixture.h"
#include "engine/assets/AudioEngine.h"
#include "engine/core/EventKeyboard.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutReader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace {

using building::LyMapSettings;
using building::SoundBtn;
using Event = engine::Control::EventType;

// Keeps both switches in plain fields, so a test can set them before the drawer is made and read
// what a click wrote. The layer calls count just the dialogs really handed out: with dialogs false
// they return null and the counters stay as they are.
class SwitchBus : public building::ModuleBusFake {
public:
    bool getMusicEnabled() override { return music; }
    void setMusicEnabled(bool on) override { music = on; }
    bool getSoundEnabled() override { return sound; }
    void setSoundEnabled(bool on) override { sound = on; }
    engine::Layer* getLyExitGame() override { return dialogs ? (++exitDialogs, engine::Layer::create()) : nullptr; }
    engine::Layer* getLyRate() override { return dialogs ? (++ratePrompts, engine::Layer::create()) : nullptr; }

    bool music = true;
    bool sound = true;
    bool dialogs = true;
    int exitDialogs = 0;
    int ratePrompts = 0;
};

// Gives a JSON array with 0.1 s for each name; the comma is put before a name once the list has
// text, and no names give [].
std::string timelines(const std::vector<const char*>& names) {
    std::string list;
    for (const char* name : names) list += std::string(list.empty() ? "" : ", ") + R"({"name": ")" + name + R"(", "duration": 0.1})";
    return "[" + list + "]";
}

std::string file(const std::string& root, const std::vector<const char*>& names) {
    return R"({"format": "layout", "version": 1, "timelines": )" + timelines(names) + R"(, "root": )" + root + "}";
}

// Describes a child loaded from another layout. The layout is named without the .ccbi that
// putResource uses, so the reader has to resolve it.
std::string nested(const char* member, const char* layout) {
    return std::string(R"({"class": "LayoutFile", "member": ")") + member +
           R"(", "properties": [{"name": "file", "type": "file", "value": ")" + layout + R"("}]})";
}

class LyMapSettingsTest : public game_test::GameStoreFixture {
protected:
    void SetUp() override {
        GameStoreFixture::SetUp();
        // The tests write different versions of lyMapSettings.ccbi under one name, so a layout
        // cached by an earlier test would give the wrong buttons. The play records and audio calls
        // are shared as well, and the counts below expect them to start empty.
        engine::LayoutReader::clearCache();
        engine::AnimationManager::clearPlayRecords();
        engine::AudioEngine::reset();
        // bus_ is a fixture member, so the bus that was registered is kept and put back in
        // TearDown; the manager would otherwise hold a pointer to a destroyed object.
        previous_ = building::ModuleBusMgr::getInstance()->getModuleBus();
        building::ModuleBusMgr::getInstance()->registerModuleBus(&bus_);
        putResource("btnPlain.ccbi", file(R"({"class": "QCoreBtn"})", {"tap", "release", "release copy"}));
        // One timeline for each mix of phase, kind of switch and state, so the name that was
        // played shows what the button took itself to be.
        putResource("btnSwitch.ccbi",
                    file(R"({"class": "SoundBtn"})",
                         {"init_music_on", "init_music_off", "init_sound_on", "init_sound_off", "tap_music_on",
                          "tap_music_off", "tap_sound_on", "tap_sound_off", "release_music_on", "release_music_off",
                          "release_sound_on", "release_sound_off"}));
    }
    void TearDown() override {
        // Reset first, so the scene goes while bus_ is still registered.
        engine::Director::getInstance()->reset();
        building::ModuleBusMgr::getInstance()->registerModuleBus(previous_);
        engine::LayoutReader::clearCache();
        GameStoreFixture::TearDown();
    }

    // The drawer on a running scene, inside a holder (its parent), with or without the optional buttons.
    LyMapSettings* drawer(bool withRateAndExit = true) {
        std::string children = nested("btnMenu", "btnPlain") + ", " + nested("btnClose", "btnPlain") + ", " +
                               nested("btnMusic", "btnSwitch") + ", " + nested("btnSound", "btnSwitch");
        if (withRateAndExit) children += ", " + nested("btnEvaluate", "btnPlain") + ", " + nested("btnExit", "btnPlain");
        putResource("lyMapSettings.ccbi", file(R"({"class": "LyMapSettings", "children": [)" + children + "]}",
                                               {"Default Timeline", "in", "out"}));
        engine::NodeLoaderLibrary* library = building::QCoreLayer::createLoaderLibrary();
        library->registerNodeLoader("LyMapSettings", building::LyMapSettingsLoader::create());
        library->registerNodeLoader("SoundBtn", building::SoundBtnLoader::create());
        auto* layer = building::QCoreLayer::readLayer<LyMapSettings>("lyMapSettings", library, true);
        scene_ = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene_);
        // The holder stands between scene and drawer, so a dialog put on the drawer's parent can
        // be told from one put on the scene.
        holder_ = engine::Node::create();
        scene_->addChild(holder_);
        if (layer) holder_->addChild(layer);
        return layer;
    }
    // Sends a full press and release inside the button. What it sets off may come later, so the
    // tests run some frames before they look.
    static void press(building::QCoreBtn* button) {
        button->OnClickLayoutButton(nullptr, Event::TOUCH_DOWN);
        button->OnClickLayoutButton(nullptr, Event::TOUCH_UP_INSIDE);
    }
    // Rounds to whole frames at 60 a second: 0.05 s gives 3 frames, 0.2 s gives 12.
    static void seconds(float s) { engine::Director::getInstance()->stepFrames(static_cast<int>(s * 60 + 0.5f)); }
    static size_t sounds(const std::string& name) {
        size_t count = 0;
        for (const auto& call : engine::AudioEngine::callsOf("play2d")) count += call.file == name;
        return count;
    }
    static size_t played(const std::string& timeline) {
        size_t count = 0;
        for (const auto& record : engine::AnimationManager::playRecords()) count += record.timeline == timeline;
        return count;
    }
    template <class T>
    static T* member(LyMapSettings* layer, const char* name) {
        return dynamic_cast<T*>(layer->getByName(name));
    }

    SwitchBus bus_;
    building::ModuleBus* previous_ = nullptr;
    engine::Scene* scene_ = nullptr;
    engine::Node* holder_ = nullptr;
};

TEST_F(LyMapSettingsTest, TheMenuButtonTogglesAtMostOncePerFifthOfASecond) {
    LyMapSettings* layer = drawer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(played("Default Timeline"), 1u);
    auto* menu = member<building::QCoreBtn>(layer, "btnMenu");
    ASSERT_NE(menu, nullptr);
    press(menu);
    seconds(0.05f);
    EXPECT_TRUE(layer->isOpen());
    // About 0.05 s after the accepted press, so it is swallowed: neither the state nor the count
    // of opening sounds changes.
    press(menu);
    seconds(0.05f);
    EXPECT_TRUE(layer->isOpen()) << "the second press came within 0.2 s";
    EXPECT_EQ(sounds("sound_lysetting_open.mp3"), 1u);
    seconds(0.2f);
    press(menu);
    seconds(0.05f);
    EXPECT_FALSE(layer->isOpen());
    EXPECT_EQ(sounds("sound_lysetting_close.mp3"), 1u);

    seconds(0.2f);
    // The close button toggles too: on a shut drawer it opens it.
    press(member<building::QCoreBtn>(layer, "btnClose"));
    seconds(0.05f);
    EXPECT_TRUE(layer->isOpen());
    EXPECT_EQ(played("release copy"), 1u);
}

TEST_F(LyMapSettingsTest, ExitPlaysOneClosingSoundAndAddsOneDialog) {
    LyMapSettings* layer = drawer();
    // Opened directly, and the audio calls are cleared afterwards, so the counts cover the Exit
    // press alone.
    layer->showOrCloseLy();
    engine::AudioEngine::clearCalls();
    press(member<building::QCoreBtn>(layer, "btnExit"));
    seconds(0.05f);
    EXPECT_FALSE(layer->isOpen());
    EXPECT_EQ(sounds("sound_lysetting_close.mp3"), 1u);
    EXPECT_EQ(bus_.exitDialogs, 1);
    EXPECT_NE(scene_->getChildByTag(LyMapSettings::kDialogTag), nullptr);

    engine::AudioEngine::clearCalls();
    // The drawer is shut by now, so Exit opens it, yet the closing sound is counted once again.
    // The dialog of the first press is still on the scene under kDialogTag, and no second one is
    // asked for.
    press(member<building::QCoreBtn>(layer, "btnExit"));
    seconds(0.05f);
    EXPECT_TRUE(layer->isOpen()) << "the drawer still toggles";
    EXPECT_EQ(sounds("sound_lysetting_close.mp3"), 1u);
    EXPECT_EQ(bus_.exitDialogs, 1) << "no second dialog";

    press(member<building::QCoreBtn>(layer, "btnEvaluate"));
    seconds(0.05f);
    EXPECT_EQ(bus_.ratePrompts, 1);
    // The same tag serves the rate prompt, but on the holder, so the exit dialog on the scene does
    // not stand in its way.
    EXPECT_NE(holder_->getChildByTag(LyMapSettings::kDialogTag), nullptr) << "the rate prompt goes on the drawer's parent";
}

TEST_F(LyMapSettingsTest, WithoutDialogsFromTheBusRateAndExitOnlyToggle) {
    bus_.dialogs = false;
    LyMapSettings* layer = drawer();
    press(member<building::QCoreBtn>(layer, "btnEvaluate"));
    seconds(0.05f);
    EXPECT_TRUE(layer->isOpen());
    // It follows the other press by about 0.05 s and still toggles, so the 0.2 s limit of the menu
    // button does not hold here.
    press(member<building::QCoreBtn>(layer, "btnExit"));
    seconds(0.05f);
    EXPECT_FALSE(layer->isOpen());
    EXPECT_EQ(scene_->getChildByTag(LyMapSettings::kDialogTag), nullptr);
    EXPECT_EQ(holder_->getChildByTag(LyMapSettings::kDialogTag), nullptr);
}

TEST_F(LyMapSettingsTest, WithSoundEffectsOffNothingSounds) {
    bus_.sound = false;
    LyMapSettings* layer = drawer();
    press(member<building::QCoreBtn>(layer, "btnMenu"));
    // The presses are 0.3 s apart, so the second one is not swallowed by the 0.2 s limit.
    seconds(0.3f);
    press(member<building::QCoreBtn>(layer, "btnMenu"));
    seconds(0.3f);
    press(member<SoundBtn>(layer, "btnMusic"));
    seconds(0.2f);
    for (const auto& call : engine::AudioEngine::callsOf("play2d")) ADD_FAILURE() << "played " << call.file;
    EXPECT_FALSE(bus_.music) << "the music switch flipped the music setting";
}

TEST_F(LyMapSettingsTest, ASwitchFlipsItsSettingAfterATenthAndADragOutChangesNothing) {
    LyMapSettings* layer = drawer(false);
    auto* sound = member<SoundBtn>(layer, "btnSound");
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->isMusic());
    // Each switch chooses its first look from its own kind and setting, so one sound and one music
    // timeline have run.
    EXPECT_EQ(played("init_sound_on"), 1u);
    EXPECT_EQ(played("init_music_on"), 1u);

    sound->OnClickLayoutButton(nullptr, Event::TOUCH_DOWN);
    // Leaving the button and lifting outside are two events, but the release look is played once
    // between them, and the setting stays on even after the 0.1 s that a click would take.
    sound->OnClickLayoutButton(nullptr, Event::DRAG_OUTSIDE);
    sound->OnClickLayoutButton(nullptr, Event::TOUCH_UP_OUTSIDE);
    seconds(0.2f);
    EXPECT_TRUE(bus_.sound);
    EXPECT_EQ(played("release_sound_on"), 1u) << "one release look of the unchanged setting";

    press(sound);
    seconds(0.05f);
    EXPECT_TRUE(bus_.sound) << "the click comes 0.1 s after the release";
    // The switch takes no touches between the release and the handling of its click, so a second
    // tap cannot flip it back meanwhile.
    EXPECT_FALSE(sound->isTouchEnable());
    seconds(0.1f);
    EXPECT_FALSE(bus_.sound);
    EXPECT_EQ(played("release_sound_off"), 1u);
    EXPECT_TRUE(sound->isTouchEnable()) << "the drawer re-arms the switch";
}

TEST_F(LyMapSettingsTest, TheBackKeyEndsAtTheDrawer) {
    LyMapSettings* layer = drawer();
    engine::EventKeyboard back(engine::EventKeyboard::KeyCode::KEY_BACK, false);
    // The drawer is shut when the key comes and stays shut; the event is stopped all the same, so
    // listeners after it do not get it.
    layer->onKeyReleased(engine::EventKeyboard::KeyCode::KEY_BACK, &back);
    EXPECT_FALSE(layer->isOpen());
    EXPECT_TRUE(back.isStopped());
}

}  // namespace
