#include "engine/layout/LayoutSpriteFrames.h"

#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/Texture2D.h"
#include "engine/assets/TextureCache.h"
#include "engine/layout/LayoutSwitches.h"

namespace engine {

namespace {

SpriteFrame* wholePictureFrame(const std::string& file) {
    if (file.empty()) return nullptr;
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    if (texture == nullptr) return nullptr;
    return SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

void loadSheetOnce(const std::string& sheet, std::set<std::string>* loadedSheets) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    if (loadedSheets != nullptr) {
        if (loadedSheets->insert(sheet).second) cache->addSpriteFramesWithFile(sheet);
    } else if (!cache->isSpriteFramesWithFileLoaded(sheet)) {
        cache->addSpriteFramesWithFile(sheet);
    }
}

}  // namespace

SpriteFrame* LayoutSpriteFrames::resolve(const LayoutSpriteFrameRef& reference, const std::string& rootPath,
                                         std::set<std::string>* loadedSheets) {
    if (reference.frame.empty()) return nullptr;
    const LayoutSwitches& switches = LayoutSwitches::shared();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    SpriteFrame* frame = nullptr;
    if (reference.sheet.empty() || LayoutSwitches::on(switches.ignoreSheetNames)) {
        frame = cache->getSpriteFrameByName(reference.frame);
        if (frame == nullptr) frame = wholePictureFrame(rootPath + reference.frame);
    } else {
        loadSheetOnce(rootPath + reference.sheet, loadedSheets);
        frame = cache->getSpriteFrameByName(reference.frame);
    }
    if (frame == nullptr && switches.defaultEmptyPicture) frame = wholePictureFrame(switches.defaultEmptyPicture());
    return frame;
}

}  // namespace engine
