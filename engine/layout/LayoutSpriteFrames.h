#pragma once
// Sprite-frame references of layout files, resolved as LayoutSwitches say: a frame of the
// sprite-frame cache (its sheet loaded first), else a whole picture, else the default empty
// picture, else none. See FORMAT.md.
#include <set>
#include <string>

#include "engine/layout/LayoutDocument.h"

namespace engine {

class SpriteFrame;

class LayoutSpriteFrames {
public:
    // An autoreleased or cached frame; null for none. The root path goes in front of sheet and
    // picture names. Sheets named in `loadedSheets` are not loaded again (null: ask the cache).
    static SpriteFrame* resolve(const LayoutSpriteFrameRef& reference, const std::string& rootPath,
                                std::set<std::string>* loadedSheets);
    static SpriteFrame* resolve(const std::string& sheet, const std::string& frame, const std::string& rootPath,
                                std::set<std::string>* loadedSheets);
};

}  // namespace engine
