/*
 * Builds the meeting of two swapped pieces in two stages: play turns the direction into a table
 * row and decides which record goes in which sprite, then playRow fetches the layer, dresses it
 * and starts the timeline. Nothing is remembered between calls, and a layer left alone goes when
 * its parent does.
 */
#include "Match3-Class/Efx/EfxCandySwapShow.h"

#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Controller/CtlGamePool.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"

// "sp1_1" always shows the upper piece of a vertical swap or the right-hand piece of a horizontal
// one; the first record is the piece that moved in the swap's direction.
const EfxCandySwapShow::Table EfxCandySwapShow::kCrossTable = {{
    {"shu_shang", {0, -45}, true},
    {"shu_xia", {0, 45}, false},
    {"heng_zuo", {45, 0}, false},
    {"heng_you", {-45, 0}, true},
}};

// Kind 1 in colour 3 gives "efx_1_3_base.png".
std::string EfxCandySwapShow::frameName(int32_t kind, int32_t color) {
    return "efx_" + std::to_string(kind) + "_" + std::to_string(color) + "_base.png";
}

void EfxCandySwapShow::showFrame(engine::Sprite* sprite, const std::string& name) {
    if (sprite == nullptr) return;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) {
        sprite->setSpriteFrame(frame);
    } else if (engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name)) {
        sprite->setTexture(texture);
        // The rectangle must be set along with the texture, or the sprite could go on showing the
        // area of its former frame.
        sprite->setTextureRect(engine::Rect(engine::Vec2(0, 0), texture->getContentSize()));
    } else {
        engine::Log::format(engine::LogLevel::Warning, "EfxCandySwapShow", "no frame %s", name.c_str());
    }
}

QCoreLayer* EfxCandySwapShow::play(engine::Node* parent, const std::string& file, ZEL_DIR dir, const s_candy_mes& first,
                                   const s_candy_mes& second, const Table& table) {
    const bool known = dir >= ZEL_DIR_UP && dir <= ZEL_DIR_RIGHT;
    // Directions count from 1 and rows from 0: left is 3, so it reads row 2, "heng_zuo" at (45,
    // 0), with the second record in "sp1_1". The range test guards the index, since an array
    // access outside the four rows is undefined.
    const Row row = known ? table[static_cast<size_t>(dir) - 1] : Row{nullptr, {0, 0}, true};
    return playRow(parent, file, row.timeline, row.offset, row.firstInSp1 ? first : second,
                   row.firstInSp1 ? second : first);
}

QCoreLayer* EfxCandySwapShow::playRow(engine::Node* parent, const std::string& file, const char* timeline,
                                      const engine::Vec2& offset, const s_candy_mes& inSp1, const s_candy_mes& inSp2) {
    QCoreLayer* layer = CtlGamePool::getInstance()->getLayoutLayer(file, false);
    if (layer == nullptr) return nullptr;
    parent->addChild(layer);
    showFrame(layer->getSprite("sp1_1"), frameName(inSp1.type, inSp1.color));
    showFrame(layer->getSprite("sp2_1"), frameName(inSp2.type, inSp2.color));
    layer->setPosition(offset);
    if (timeline) layer->iPlayAnim(timeline);
    return layer;
}
