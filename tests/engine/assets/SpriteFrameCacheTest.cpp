/*
 * Checks how sprite sheets fill, share and leave the sprite frame cache. Each test writes pictures
 * and plist sheets through the TempAssets fixture, loads them by file name, then looks frames up
 * by name. The sheet helper builds the plist text around a set of frame entries, and frames()
 * gives access to the shared cache. Because a load changes what later lookups, counts and removals
 * see, the order of calls within a test matters.
 */
#include "engine/assets/SpriteFrameCache.h"

#include <gtest/gtest.h>

#include "TempAssets.h"
#include "engine/base/Log.h"

using engine::SpriteFrame;
using engine::SpriteFrameCache;
using engine::TextureCache;

namespace {

// An empty textureFile leaves the textureFileName key out altogether, which makes the cache find
// the picture from the name of the sheet: old.plist leads to old.png.
std::string sheet(const std::string& frames, int format, const std::string& textureFile) {
    std::string metadata = "<key>format</key><integer>" + std::to_string(format) + "</integer>";
    if (!textureFile.empty()) metadata += "<key>textureFileName</key><string>" + textureFile + "</string>";
    return "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict>" + metadata + "</dict></dict></plist>";
}

// Two entries that differ in each field, so a mix-up between frames or a value left at its default
// would show. Sheets built from this add exactly two frames to the counts checked below.
const char* kFormat2Frames = R"(
    <key>tile_1.png</key><dict>
        <key>frame</key><string>{{3,6},{30,15}}</string>
        <key>offset</key><string>{1,-2}</string>
        <key>rotated</key><true/>
        <key>sourceSize</key><string>{33,18}</string>
    </dict>
    <key>tile_2.png</key><dict>
        <key>frame</key><string>{{0,0},{9,9}}</string>
        <key>offset</key><string>{0,0}</string>
        <key>rotated</key><false/>
        <key>sourceSize</key><string>{9,9}</string>
    </dict>)";

// The cache is one shared instance, so the exact counts in these tests hold only if it is empty
// when a test starts.
SpriteFrameCache* frames() { return SpriteFrameCache::getInstance(); }

}  // namespace

// Adds nothing to TempAssets; TEST_F takes the suite name from the fixture class, so this gives
// the tests a name of their own.
class SpriteFrameCacheTest : public TempAssets {};

TEST_F(SpriteFrameCacheTest, ASheetAddsItsFramesOverThePictureItNames) {
    writePng("sheets/tiles_pic.png", 60, 30);
    writeFile("sheets/tiles.plist", sheet(kFormat2Frames, 2, "tiles_pic.png"));

    frames()->addSpriteFramesWithFile("sheets/tiles.plist");
    EXPECT_TRUE(frames()->isSpriteFramesWithFileLoaded("sheets/tiles.plist"));
    SpriteFrame* frame = frames()->getSpriteFrameByName("tile_1.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getRect().origin.x, 3.0f);
    EXPECT_EQ(frame->getRect().origin.y, 6.0f);
    // The rotated flag does not swap the sides: the rectangle keeps the 30 by 15 written in the
    // sheet.
    EXPECT_EQ(frame->getRect().size.width, 30.0f);
    EXPECT_EQ(frame->getRect().size.height, 15.0f);
    EXPECT_TRUE(frame->isRotated());
    EXPECT_EQ(frame->getOffset().y, -2.0f);
    EXPECT_EQ(frame->getOriginalSize().width, 33.0f);
    ASSERT_NE(frame->getTexture(), nullptr);
    // The sheet names just tiles_pic.png, so the picture has to be looked up in the folder of the
    // sheet, not at the root.
    EXPECT_EQ(frame->getTexture()->getPath(), fullPath("sheets/tiles_pic.png"));
    EXPECT_FALSE(frames()->getSpriteFrameByName("tile_2.png")->isRotated());
    EXPECT_EQ(frames()->getSpriteFrameByName("tile_3.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, ReadsTheOlderAndNewerFrameLayouts) {
    writePng("old.png", 30, 30);
    writePng("new.png", 30, 30);
    // Format 0 spells out each number under its own key. The original width of -4 is deliberate:
    // it must come back as 4.
    writeFile("old.plist", sheet(R"(<key>a.png</key><dict>
        <key>x</key><integer>1</integer><key>y</key><integer>2</integer>
        <key>width</key><integer>3</integer><key>height</key><integer>6</integer>
        <key>offsetX</key><real>0.5</real><key>offsetY</key><real>0</real>
        <key>originalWidth</key><integer>-4</integer><key>originalHeight</key><integer>7</integer></dict>)",
                                 0, ""));
    // Here spriteSize and textureRect disagree on purpose. The origin {6,3} comes from
    // textureRect, but the size comes from spriteSize, so the width is 12 and not 9.
    writeFile("new.plist", sheet(R"(<key>b.png</key><dict>
        <key>spriteSize</key><string>{12,9}</string>
        <key>spriteOffset</key><string>{0,1}</string>
        <key>spriteSourceSize</key><string>{12,12}</string>
        <key>textureRect</key><string>{{6,3},{9,12}}</string>
        <key>textureRotated</key><true/>
        <key>aliases</key><array><string>b_alias.png</string></array></dict>)",
                                 3, "new.png"));

    frames()->addSpriteFramesWithFile("old.plist");
    frames()->addSpriteFramesWithFile("new.plist");
    SpriteFrame* a = frames()->getSpriteFrameByName("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getRect().size.height, 6.0f);
    EXPECT_EQ(a->getOffset().x, 0.5f);
    EXPECT_EQ(a->getOriginalSize().width, 4.0f);
    EXPECT_EQ(a->getTexture()->getPath(), fullPath("old.png"));
    SpriteFrame* b = frames()->getSpriteFrameByName("b_alias.png");
    ASSERT_NE(b, nullptr);
    // An alias is a second name for the same frame object, not a copy, so the pointers must match.
    EXPECT_EQ(b, frames()->getSpriteFrameByName("b.png"));
    EXPECT_EQ(b->getRect().origin.x, 6.0f);
    EXPECT_EQ(b->getRect().size.width, 12.0f);
    EXPECT_TRUE(b->isRotated());
}

TEST_F(SpriteFrameCacheTest, RemovesByFileAndByTextureAndLoadsAgain) {
    writePng("one.png", 30, 30);
    writePng("two.png", 30, 30);
    writeFile("one.plist", sheet(kFormat2Frames, 2, ""));
    // This frame has no offset, rotation or source size, so a sheet may leave those out and still
    // load.
    writeFile("two.plist", sheet("<key>solo.png</key><dict><key>frame</key><string>{{0,0},{3,3}}</string></dict>",
                                 1, ""));
    frames()->addSpriteFramesWithFile("one.plist");
    frames()->addSpriteFramesWithFile("two.plist");
    ASSERT_EQ(frames()->getSpriteFrameCount(), 3u);

    // Removal by file takes away the two tiles but leaves solo.png, and also clears the loaded
    // mark, without which the reload at the end could be skipped.
    frames()->removeSpriteFramesFromFile("one.plist");
    EXPECT_EQ(frames()->getSpriteFrameByName("tile_1.png"), nullptr);
    EXPECT_NE(frames()->getSpriteFrameByName("solo.png"), nullptr);
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("one.plist"));

    // Asking for two.png again must give the texture the frames already hold, since the frames to
    // remove are picked by that texture.
    frames()->removeSpriteFramesFromTexture(TextureCache::getInstance()->addImage("two.png"));
    EXPECT_EQ(frames()->getSpriteFrameCount(), 0u);
    EXPECT_FALSE(frames()->isSpriteFramesWithFileLoaded("two.plist"));

    frames()->addSpriteFramesWithFile("one.plist");
    EXPECT_EQ(frames()->getSpriteFrameCount(), 2u);
}

TEST_F(SpriteFrameCacheTest, AGivenTextureIsUsedAndBrokenListsAddNothing) {
    writePng("staged.png", 90, 90);
    // No elsewhere.png is written, so the frames can only get a picture from the texture passed
    // in, which takes precedence over the name in the sheet.
    writeFile("staged.plist", sheet(kFormat2Frames, 2, "elsewhere.png"));
    writeFile("broken.plist", "<plist><dict><key>frames</key>");
    auto* texture = TextureCache::getInstance()->addImage("staged.png");

    frames()->addSpriteFramesWithFile("staged.plist", texture);
    EXPECT_EQ(frames()->getSpriteFrameByName("tile_2.png")->getTexture(), texture);

    engine::CapturingLog log;
    frames()->addSpriteFramesWithFile("broken.plist");
    frames()->addSpriteFramesWithFile("absent.plist");
    // The count is still the two frames from staged.plist: a broken or absent sheet neither adds
    // frames nor disturbs those already present.
    EXPECT_EQ(frames()->getSpriteFrameCount(), 2u);
    EXPECT_TRUE(log.contains("broken.plist", engine::LogLevel::Error));
    EXPECT_TRUE(log.contains("absent.plist", engine::LogLevel::Error));
}

TEST_F(SpriteFrameCacheTest, ANameAskedAgainGetsTheAnswerOfTheCacheAsItIsNow) {
    writePng("two.png", 30, 30);
    writeFile("two.plist", sheet("<key>solo.png</key><dict><key>frame</key><string>{{0,0},{3,3}}</string></dict>",
                                 1, ""));
    engine::CapturingLog log;
    // These misses come before the sheet is loaded. If the cache remembered them, the lookup after
    // loading would still return null.
    EXPECT_EQ(frames()->getSpriteFrameByName("solo.png"), nullptr);
    EXPECT_EQ(frames()->getSpriteFrameByName("solo.png"), nullptr);
    EXPECT_EQ(log.count("no sprite frame named solo.png"), 2u);  // every miss is told

    frames()->addSpriteFramesWithFile("two.plist");
    SpriteFrame* solo = frames()->getSpriteFrameByName("solo.png");
    ASSERT_NE(solo, nullptr);

    EXPECT_EQ(frames()->getSpriteFrameByName("extra.png"), nullptr);
    // The frame is now held under two names. Removing solo.png below must drop only that name and
    // leave extra.png pointing to the same frame.
    frames()->addSpriteFrame(solo, "extra.png");
    EXPECT_EQ(frames()->getSpriteFrameByName("extra.png"), solo);

    frames()->removeSpriteFrameByName("solo.png");
    EXPECT_EQ(frames()->getSpriteFrameByName("solo.png"), nullptr);
    EXPECT_EQ(frames()->getSpriteFrameByName("extra.png"), solo);
    frames()->removeSpriteFrames();
    EXPECT_EQ(frames()->getSpriteFrameByName("extra.png"), nullptr);
    // Five misses in total: solo.png twice at the start, extra.png before it is added, solo.png
    // after its removal, and extra.png after the cache is emptied.
    EXPECT_EQ(log.count("no sprite frame named"), 5u);
}
