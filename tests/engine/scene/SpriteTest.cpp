/*
 * Checks where a sprite's texture, rectangle, size and offset come from when it is made from a
 * picture file, a named frame or a piece of a texture. The fixture puts a sheet of two frames into
 * the shared frame cache before each test, so frames can be asked for by name. Missing pictures
 * and unknown frames are covered too: creation gives null, and a sprite that already exists keeps
 * what it shows.
 */
#include "engine/scene/Sprite.h"

#include <gtest/gtest.h>

#include "TempAssets.h"
#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"

using engine::BlendFunc;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::Vec2;

namespace {

// Two frames for a sheet of 60 by 30. The first is whole: frame and source size are equal and the
// offset is zero. The second is trimmed from 18 by 12 to 12 by 9, and its offset tells how far the
// trimmed part's centre lies from that of the full picture.
const char* kSheet = R"(<plist><dict><key>frames</key><dict>
    <key>tile_map_paper1.png</key><dict>
        <key>frame</key><string>{{0,0},{30,30}}</string><key>offset</key><string>{0,0}</string>
        <key>sourceSize</key><string>{30,30}</string></dict>
    <key>tile_pet_mask2.png</key><dict>
        <key>frame</key><string>{{30,0},{12,9}}</string><key>offset</key><string>{3,-1.5}</string>
        <key>rotated</key><false/><key>sourceSize</key><string>{18,12}</string></dict>
    </dict><key>metadata</key><dict><key>format</key><integer>2</integer></dict></dict></plist>)";

}  // namespace

class SpriteTest : public TempAssets {
protected:
    void SetUp() override {
        TempAssets::SetUp();
        writePng("tiles.png", 60, 30);
        writeFile("tiles.plist", kSheet);
        // Loaded last, after the picture and the plist are written. The plist's metadata names no
        // picture, so the texture is found through the plist's own name, tiles.png.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("tiles.plist");
    }
};

TEST_F(SpriteTest, FromAFileIsCentredWithThePicturesSizeAndTheDefaultBlend) {
    writePng("light2.png", 9, 6);
    Sprite* sprite = Sprite::create("light2.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size(9, 6));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 9, 6));
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getBlendFunc(), (BlendFunc{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));
    ASSERT_NE(sprite->getGLProgramState(), nullptr);
    EXPECT_EQ(sprite->getGLProgramState()->getGLProgram(),
              engine::GLProgramCache::getInstance()->getGLProgram(
                  engine::GLProgram::SHADER_NAME_POSITION_TEXTURE_COLOR_NO_MVP));

    sprite->setBlendFunc({GL_ONE, GL_ONE});
    EXPECT_EQ(sprite->getBlendFunc(), (BlendFunc{GL_ONE, GL_ONE}));
}

TEST_F(SpriteTest, MissingPicturesAndFramesGiveNullUnlessTheHookAnswers) {
    engine::CapturingLog log;
    EXPECT_EQ(Sprite::create("none.png"), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("none.png"), nullptr);
    EXPECT_TRUE(log.contains("none.png"));

    writePng("empty.png", 3, 3);
    // The hook supplies a texture for a picture that cannot be found, so the same call that gave
    // null above now gives a sprite of 3 by 3.
    engine::TextureCache::getInstance()->setMissingImageHook(
        [](const std::string&) { return engine::TextureCache::getInstance()->addImage("empty.png"); });
    Sprite* fallback = Sprite::create("none.png");
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->getContentSize(), Size(3, 3));
}

TEST_F(SpriteTest, FramesByNameSetRectangleSizeAndOffset) {
    Sprite* sprite = Sprite::createWithSpriteFrameName("tile_map_paper1.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture()->getPath(), fullPath("tiles.png"));

    sprite->setSpriteFrame("tile_pet_mask2.png");
    EXPECT_EQ(sprite->getTextureRect(), Rect(30, 0, 12, 9));
    // The content size is the untrimmed 18 by 12, not the 12 by 9 that is cut from the sheet, so
    // layout does not depend on the trimming.
    EXPECT_EQ(sprite->getContentSize(), Size(18, 12));
    // The offset plus half of the trimmed margin: 3 + (18 - 12) / 2 = 6 on x and -1.5 + (12 - 9) /
    // 2 = 0 on y.
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(3 + 3, -1.5f + 1.5f));
    sprite->setFlippedX(true);
    // Flipping negates the offset's x before the margin is added, so 6 becomes -3 + 3 = 0.
    EXPECT_EQ(sprite->getOffsetPosition(), Vec2(-3 + 3, 0));
    EXPECT_TRUE(sprite->isFrameDisplayed(engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(
        "tile_pet_mask2.png")));

    sprite->setSpriteFrame("tile_pet_mask9.png");  // unknown: unchanged
    EXPECT_EQ(sprite->getTextureRect(), Rect(30, 0, 12, 9));
}

TEST_F(SpriteTest, FromATextureAndARectangle) {
    auto* texture = engine::TextureCache::getInstance()->addImage("tiles.png");
    // Taken after loading, so the references that already exist are counted and the sprite has to
    // add exactly one.
    const auto holders = texture->getReferenceCount();
    Sprite* piece = Sprite::createWithTexture(texture, Rect(20, 10, 20, 10));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->getContentSize(), Size(20, 10));
    EXPECT_EQ(piece->getTexture(), texture);
    EXPECT_EQ(texture->getReferenceCount(), holders + 1);
    EXPECT_FALSE(piece->isTextureRectRotated());
}
