#pragma once
// An image visual: it keeps its entry and draws nothing; it never calls its finish callback.
// (Its "name1" is the picture the item's preload rule names.)
#include "Building-Class/Map/BIItemUI.h"
#include "engine/base/Create.h"

namespace building {

class ItemIMG : public ItemUI {
public:
    ENGINE_CREATE_FUNC(ItemIMG)

    void initUI(const s_item_ui_anim* entry) override { ItemUI::initUI(entry); }

protected:
    ItemIMG() = default;
};

}  // namespace building
