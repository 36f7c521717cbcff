/*
 * Finds the sprite frame for a sheet and frame name, loading the sheet or a whole picture when
 * needed. The reference overload forwards to the one with two names, which picks the route and
 * finally tries the default picture if the switches supply one. The caller's set of loaded sheets
 * carries over from call to call.
 */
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
    // The frame covers the texture from its origin to its full content size.
    return SpriteFrame::createWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

void loadSheetOnce(const std::string& sheet, std::set<std::string>* loadedSheets) {
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    // With a set, the set alone decides, so a sheet is requested once per set even if the cache
    // already has it. Without one, the cache is asked.
    if (loadedSheets != nullptr) {
        if (loadedSheets->insert(sheet).second) cache->addSpriteFramesWithFile(sheet);
    } else if (!cache->isSpriteFramesWithFileLoaded(sheet)) {
        cache->addSpriteFramesWithFile(sheet);
    }
}

// The root path in front of the name; the name itself when there is no root path.
const std::string& underRoot(const std::string& rootPath, const std::string& name, std::string& storage) {
    if (rootPath.empty()) return name;
    storage = rootPath + name;
    return storage;
}

}  // namespace

SpriteFrame* LayoutSpriteFrames::resolve(const LayoutSpriteFrameRef& reference, const std::string& rootPath,
                                         std::set<std::string>* loadedSheets) {
    return resolve(reference.sheet, reference.frame, rootPath, loadedSheets);
}

SpriteFrame* LayoutSpriteFrames::resolve(const std::string& sheet, const std::string& frameName,
                                         const std::string& rootPath, std::set<std::string>* loadedSheets) {
    // No frame name means no picture is wanted, so the default picture is not used either.
    if (frameName.empty()) return nullptr;
    const LayoutSwitches& switches = LayoutSwitches::shared();
    SpriteFrameCache* cache = SpriteFrameCache::getInstance();
    SpriteFrame* frame = nullptr;
    std::string storage;
    if (sheet.empty() || LayoutSwitches::on(switches.ignoreSheetNames)) {
        frame = cache->getSpriteFrameByName(frameName);
        // Only file names get the root path: with root "hd/" the cache is asked for "a.png", then
        // the picture "hd/a.png" is loaded.
        if (frame == nullptr) frame = wholePictureFrame(underRoot(rootPath, frameName, storage));
    } else {
        loadSheetOnce(underRoot(rootPath, sheet, storage), loadedSheets);
        frame = cache->getSpriteFrameByName(frameName);
    }
    if (frame == nullptr && switches.defaultEmptyPicture) frame = wholePictureFrame(switches.defaultEmptyPicture());
    return frame;
}

}  // namespace engine
