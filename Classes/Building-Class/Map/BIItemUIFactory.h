#pragma once
// Makes the visual of an animation entry by its material type.
#include "Building-Class/Map/BIItemUI.h"

namespace building {

class ItemUIFactory {
public:
    // "SPINE" a skeletal visual, "LAYOUT" a layout visual, "IMG" an image visual; any other type a
    // visual that draws nothing and finishes one frame later (logged). Autoreleased, playing.
    static ItemUI* createItemUI(const s_item_ui_anim* entry);
};

}  // namespace building
