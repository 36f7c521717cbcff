#pragma once
// A layout visual: the layout file "name1". Each "TimeLine" configuration plays one of its
// timelines drawn by weight, and the next configuration starts when that timeline's length has
// passed (key "ffff" + its index). "loop", "randomTl" and "delay" play no part here.
#include "Building-Class/Map/BIItemUI.h"
#include "engine/base/Create.h"

namespace building {

class QCoreLayer;

class ItemLayout : public ItemUI {
public:
    ENGINE_CREATE_FUNC(ItemLayout)

    void initUI(const s_item_ui_anim* entry) override;
    void playAnim(int index);

    QCoreLayer* getLayer() const { return layer_; }

protected:
    ItemLayout() = default;

private:
    QCoreLayer* layer_ = nullptr;
};

}  // namespace building
