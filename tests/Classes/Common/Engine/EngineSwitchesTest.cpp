// The engine switches as the engine sees them, and the game's rules for missing pictures, sprite
// frames and sound names that the switches turn on.
#include "Common/Engine/EngineSwitches.h"

#include <gtest/gtest.h>

#include "Classes/AudioFixture.h"
#include "Classes/Common/Widgets/LayoutFilesTest.h"
#include "Common/Engine/EngineAssetRules.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "PngFixture.h"
#include "engine/assets/AudioEngine.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/NotificationCenter.h"
#include "engine/core/EngineThreadQueue.h"
#include "engine/layout/LayoutReader.h"
#include "engine/scene/Sprite.h"
#include "platform/EngineHelper.h"
#include "platform/FakeJavaBackend.h"

namespace {

using engine::AudioEngine;
using engine::TextureCache;

// Layouts, sprite frames and textures are cached process-wide by name. They are emptied before and
// after each test, since several tests use the same names with other contents and a kept entry
// would hide the file just written.
class EngineSwitchesTest : public game_test::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        engine::LayoutReader::clearCache();
        engine::SpriteFrameCache::getInstance()->reset();
        TextureCache::getInstance()->reset();
    }
    void TearDown() override {
        engine::LayoutReader::clearCache();
        engine::SpriteFrameCache::getInstance()->reset();
        TextureCache::getInstance()->reset();
        // Drops the answers given for Java calls, such as the API level, so that they do not reach
        // the next test.
        platform::FakeJavaBackend::shared().reset();
        AudioFixture::TearDown();
    }
    // The sizes let a test tell by the content size which picture a sprite shows. The assertion
    // ends this helper only, not the test that calls it.
    void putPicture(const std::string& name, int width = 4, int height = 4) const {
        ASSERT_TRUE(testing_support::writePng((resourceRoot() / name).string(), width, height));
    }
    // Gives the file the engine really used for a sound, after the naming rule. Clears the
    // recorded calls first, so earlier plays are lost to the caller; at() throws when nothing was
    // played.
    static std::string resolvedPlay(const std::string& file) {
        AudioEngine::clearCalls();
        AudioEngine::play2d(file);
        return AudioEngine::callsOf("play2d").at(0).resolvedFile;
    }
};

TEST_F(EngineSwitchesTest, EveryValueStartsAtItsDefault) {
    EXPECT_TRUE(EngineSwitches::getLayoutAudioEnable());
    // The getters share one signature, so a new switch that starts off needs just another entry
    // here.
    for (bool (*off)() : {&EngineSwitches::getIgnoreLayoutPath, &EngineSwitches::getLayoutOpacityEnable,
                          &EngineSwitches::getLayoutColorEnable, &EngineSwitches::getParticleVisibleReset,
                          &EngineSwitches::getParticleOpacity, &EngineSwitches::isLayoutParticleUseEmitrate,
                          &EngineSwitches::getAutoAddSingleImage2Cache, &EngineSwitches::isAndroidMp3ReplaceOgg,
                          &EngineSwitches::isPictureReplaceWebp, &EngineSwitches::isParticleUpdateOptimize,
                          &EngineSwitches::isLayoutParticleUseTexturePlist,
                          &EngineSwitches::pushNotificationWhenLayoutSoundPlayed,
                          &EngineSwitches::isLayoutParticlePositionTypeSettable}) {
        EXPECT_FALSE(off());
    }
    EXPECT_EQ(EngineSwitches::minAudioCacheSupportAndroidSystemVersion(), 17);
    EXPECT_EQ(EngineSwitches::getLayoutEfxPrefix(), "");
    EXPECT_EQ(EngineSwitches::getDefaultEmptyPic(), "");
}

// A layer whose timeline "go" moves its child and plays a sound at 0.25 s and at 0.75 s.
TEST_F(EngineSwitchesTest, SoundEffectsSwitchedOffSilenceLayoutSoundKeyframes) {
    LayoutFolder folder;
    folder.write("lySound.ccbi", LayoutFolder::layout(R"({"class": "QCoreLayer", "children": [
        {"class": "Node", "name": "box", "member": "box", "keyframes": {"go": {"position": [
            {"time": 0, "value": [0, 0]}, {"time": 1, "value": [60, 0]}]}}}]})",
                                                      R"([{"name": "go", "duration": 1, "sounds": [
        {"time": 0.25, "file": "pop.mp3"}, {"time": 0.75, "file": "pop.mp3"}]}])"));
    putSounds({"pop.mp3"});
    QCoreLayer* layer = QCoreLayer::Layer("lySound");
    ASSERT_NE(layer, nullptr);
    runningScene()->addChild(layer);
    // Switched off after the layer has entered the scene and before the timeline starts, so the
    // check is made when a sound keyframe is due and not when the layout is loaded.
    audio()->setSoundEnabled(false);

    layer->iPlayAnim("go");
    // 30 frames are 0.5 s: the sound at 0.25 s has passed in silence, and the box has moved half
    // of its 60 units.
    frames(30);
    EXPECT_TRUE(played().empty());
    EXPECT_NEAR(layer->getByName("box")->getPositionX(), 30, 1) << "the other keyframes run";
    // The timeline goes on from 0.5 s, so the sound at 0.75 s is heard. The one missed at 0.25 s
    // is not made up for, which is why a single play is expected.
    audio()->setSoundEnabled(true);
    frames(30);
    EXPECT_EQ(played(), std::vector<std::string>{"pop.mp3"}) << "the next sound keyframe plays";
}

TEST_F(EngineSwitchesTest, PlayedSoundKeyframesPostTheirAudioIdsWhileTheSwitchIsOn) {
    LayoutFolder folder;
    folder.write("lySound.ccbi", LayoutFolder::layout(R"({"class": "QCoreLayer"})",
                                                      R"([{"name": "go", "duration": 1, "sounds": [
        {"time": 0.25, "file": "pop.mp3"}, {"time": 0.75, "file": "pop.mp3"}]}])"));
    putSounds({"pop.mp3"});
    std::vector<int> posted;
    // Its address identifies the observer and its value is not used. It has to stay alive until
    // the removal at the end.
    const int observer = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        &observer, [&](engine::Ref* object) { posted.push_back(static_cast<engine::Integer*>(object)->getValue()); },
        EngineSwitches::kLayoutSoundNotification);
    QCoreLayer* layer = QCoreLayer::Layer("lySound");
    ASSERT_NE(layer, nullptr);
    runningScene()->addChild(layer);
    // Plays the one-second timeline through in 60 frames, which covers both sounds, and returns
    // their audio ids in the order played. Both records are cleared first, so a round is judged by
    // itself.
    auto playOnce = [&] {
        posted.clear();
        AudioEngine::clearCalls();
        layer->iPlayAnim("go");
        frames(60);
        std::vector<int> ids;
        for (const auto& call : AudioEngine::callsOf("play2d")) ids.push_back(call.audioId);
        return ids;
    };

    // The sounds themselves play whether or not they are announced: the switch governs the
    // notification and not the audio.
    EXPECT_EQ(playOnce().size(), 2u);
    EXPECT_TRUE(posted.empty()) << "off by default";
    EngineSwitches::setPushNotificationWhenLayoutSoundPlayed(true);
    EngineSwitches::setPushNotificationWhenLayoutSoundPlayed(false);
    EXPECT_EQ(playOnce().size(), 2u);
    EXPECT_TRUE(posted.empty()) << "switched off again";
    EngineSwitches::setPushNotificationWhenLayoutSoundPlayed(true);
    const std::vector<int> ids = playOnce();
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(posted, ids);
    // Posting is still switched on here. With layout audio off no sound is played, so there is no
    // id to post.
    EngineSwitches::setLayoutAudioEnable(false);
    EXPECT_TRUE(playOnce().empty());
    EXPECT_TRUE(posted.empty()) << "nothing played, nothing posted";
    // The callback refers to the local list of ids, so it must be removed before this test
    // returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(&observer);
}

TEST_F(EngineSwitchesTest, AMissingPictureFollowsTheDefaultEmptyPicture) {
    putPicture("bg_empty.png", 2, 2);
    putPicture("here.png");
    LayoutFolder folder;
    folder.write("lyFrame.ccbi", LayoutFolder::layout(R"({"class": "QCoreLayer", "children": [
        {"class": "Sprite", "name": "sp", "member": "sp", "properties": [
            {"name": "displayFrame", "type": "spriteFrame", "value": {"frame": "gone.png"}}]}]})"));
    TextureCache* textures = TextureCache::getInstance();

    // An empty name means no substitute, so a missing picture gives null. The layout still loads
    // and its sprite exists without a texture.
    EngineSwitches::setDefaultEmptyPic("");
    EXPECT_EQ(textures->addImage("gone.png"), nullptr);
    QCoreLayer* withoutFallback = QCoreLayer::Layer("lyFrame");
    ASSERT_NE(withoutFallback, nullptr);
    auto* sprite = dynamic_cast<engine::Sprite*>(withoutFallback->getByName("sp"));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr) << "a frame reference to a missing picture gives no frame";

    EngineSwitches::setDefaultEmptyPic("bg_empty.png");
    engine::Texture2D* empty = textures->addImage("gone.png");
    ASSERT_NE(empty, nullptr);
    // Compares pointers: the substitute is the same cached texture that a request for the
    // substitute's own name gives, not a copy.
    EXPECT_EQ(empty, textures->addImage("bg_empty.png"));
    EXPECT_EQ(textures->addImage("also-gone.png"), empty) << "every missing picture shares one texture";
    EXPECT_NE(textures->addImage("here.png"), empty);
    // This name is an exception and gets no substitute even while one is set.
    EXPECT_EQ(textures->addImage("(null).tiff"), nullptr);

    bool called = false;
    // Starts with a texture, so a null afterwards must have been written by the callback.
    engine::Texture2D* asyncResult = empty;
    textures->addImageAsync("gone.png", [&](engine::Texture2D* texture) {
        called = true;
        asyncResult = texture;
    });
    // The result of an asynchronous load arrives with a later frame, and both locals are captured
    // by reference, so the frames have to run before this scope ends.
    frames(2);
    EXPECT_TRUE(called);
    EXPECT_EQ(asyncResult, nullptr) << "an asynchronous load gets no substitute";
}

TEST_F(EngineSwitchesTest, APictureIsRetriedAsWebpOnlyWhileItsSwitchIsOn) {
    // The helper writes PNG data under a webp name. That is enough here, because the test is about
    // which file name is tried.
    putPicture("bg.webp");
    TextureCache* textures = TextureCache::getInstance();
    EngineSwitches::setPictureReplaceWebp(false);
    EXPECT_EQ(textures->addImage("bg.png"), nullptr);
    // The failed request just before is not remembered: the same name succeeds as soon as the
    // switch is on.
    EngineSwitches::setPictureReplaceWebp(true);
    EXPECT_NE(textures->addImage("bg.png"), nullptr);
}

TEST_F(EngineSwitchesTest, SoundsTakeTheOggFileOfTheirNameWhenItExists) {
    putSounds({"with.mp3", "with.ogg", "without.mp3", "bare.ogg", "bare", "clip.ogg"});
    EngineSwitches::setAndroidMp3ReplaceOgg(true);
    // A name with an ogg file beside it changes, also one without an extension, even though "bare"
    // itself exists. Without an ogg file the name stays, and an ogg name is left as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"with.mp3", "with.ogg"}, {"without.mp3", "without.mp3"}, {"bare", "bare.ogg"}, {"clip.ogg", "clip.ogg"}};
    for (const auto& [asked, used] : cases) EXPECT_EQ(resolvedPlay(asked), used) << asked;

    // Preloading and uncaching must arrive at the same file as playing. Otherwise a sound would be
    // loaded under one name and played or released under another.
    AudioEngine::clearCalls();
    AudioEngine::preload("with.mp3");
    AudioEngine::uncache("with.mp3");
    for (const AudioEngine::Call& call : AudioEngine::calls()) EXPECT_EQ(call.resolvedFile, "with.ogg") << call.operation;

    EngineSwitches::setAndroidMp3ReplaceOgg(false);
    EXPECT_EQ(resolvedPlay("with.mp3"), "with.mp3");
}

// The rule's answers are kept: each change a lookup can see must still reach the next play.
TEST_F(EngineSwitchesTest, TheOggRuleSeesEveryChangeOfTheFilesThatALookupCanSee) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    putSounds({"late.mp3"});
    EngineSwitches::setAndroidMp3ReplaceOgg(true);
    // This play makes the rule keep the answer that there is no ogg file, which the steps below
    // have to overturn.
    EXPECT_EQ(resolvedPlay("late.mp3"), "late.mp3");

    const std::string downloads = files.getWritablePath() + "downloads/";
    files.createDirectory(downloads);
    // Adding the folder makes the file written next visible to lookups by its bare name.
    files.addSearchPath(downloads);
    ASSERT_TRUE(files.writeStringToFile("ogg", downloads + "late.ogg"));
    EXPECT_EQ(resolvedPlay("late.mp3"), "late.ogg") << "written through the file utilities";
    files.removeFile(downloads + "late.ogg");
    EXPECT_EQ(resolvedPlay("late.mp3"), "late.mp3") << "removed through the file utilities";

    // Written straight to the disk, so the file utilities do not hear of it and the kept answer
    // still stands.
    putSounds({"late.ogg"});
    EXPECT_EQ(resolvedPlay("late.mp3"), "late.mp3") << "a file put behind their back waits for a notice";
    files.noteFilesChanged();
    EXPECT_EQ(resolvedPlay("late.mp3"), "late.ogg");
    // Replacing the search paths removes the downloads folder and is a change that discards kept
    // answers too. The ogg file is now found in the resource root.
    files.setSearchPaths({"elsewhere"});
    EXPECT_EQ(resolvedPlay("late.mp3"), "late.ogg") << "the resource root stays searched";
}

TEST_F(EngineSwitchesTest, BelowApiLevelSeventeenSoundsStreamAndPreloadingCompletesAtOnce) {
    putSounds({"pop.mp3"});
    auto& java = platform::FakeJavaBackend::shared();
    for (const int apiLevel : {16, 17}) {
        SCOPED_TRACE(apiLevel);
        // A reset makes the engine forget the answer of the round before, so the hook is set again
        // afterwards and the new API level gets asked for.
        AudioEngine::reset();
        java.answer({platform::EngineHelper::kClassPath, "getAndroidApiLevel", "()I"}, apiLevel);
        AudioEngine::setDecodedCacheHook(&EngineAssetRules::decodedSoundCacheAvailable);
        bool completed = false;
        AudioEngine::preload("pop.mp3", [&](bool success) { completed = success; });
        // At level 16 there is no decoded cache to fill, so the callback runs inside preload. At
        // level 17 it runs with a later frame.
        EXPECT_EQ(completed, apiLevel < 17);
        frames(1);
        EXPECT_TRUE(completed);
        const int id = AudioEngine::play2d("pop.mp3");
        ASSERT_NE(AudioEngine::instance(id), nullptr);
        EXPECT_EQ(AudioEngine::instance(id)->streamed, apiLevel < 17);
    }
    // Two rounds with one reset each give two questions, although each round both preloads and
    // plays.
    EXPECT_EQ(java.callsTo("getAndroidApiLevel").size(), 2u) << "asked once per audio engine";
}

TEST_F(EngineSwitchesTest, ASpriteFrameNameNoCacheHoldsLeavesTheSpriteAsItWas) {
    putPicture("shown.png", 8, 8);
    putPicture("loose.png", 3, 5);
    engine::Sprite* sprite = engine::Sprite::create("shown.png");
    ASSERT_NE(sprite, nullptr);
    engine::Texture2D* before = sprite->getTexture();

    EngineSwitches::setAutoAddSingleImage2Cache(false);
    // The picture exists on disk but has no entry in the frame cache. With the switch off neither
    // this name nor the empty one may alter texture or size.
    sprite->setSpriteFrame("loose.png");
    sprite->setSpriteFrame("");
    EXPECT_EQ(sprite->getTexture(), before);
    EXPECT_EQ(sprite->getContentSize(), engine::Size(8, 8));

    EngineSwitches::setAutoAddSingleImage2Cache(true);
    sprite->setSpriteFrame("loose.png");
    // The 3 by 5 size shows that the loose picture is now on the sprite. It also stays in the
    // frame cache under its file name, so later requests find it there.
    EXPECT_EQ(sprite->getContentSize(), engine::Size(3, 5));
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName("loose.png"), nullptr);
}

}  // namespace
