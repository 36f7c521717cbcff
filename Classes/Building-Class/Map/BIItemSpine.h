#pragma once
// A skeletal visual: the skeleton "name1".skel with the atlas "name2".atlas. Each "TimeLine"
// configuration plays one name drawn by weight, after its delay, looping as it says; when it
// completes, "randomTl" hands the list to the skeleton's random playback, and the next
// configuration starts. A configuration of another type ends the chain.
#include "Building-Class/Map/BIItemUI.h"
#include "engine/base/Create.h"

namespace building {

class QCoreSpine;

class ItemSpine : public ItemUI {
public:
    ENGINE_CREATE_FUNC(ItemSpine)

    void initUI(const s_item_ui_anim* entry) override;
    void playAnim(int index);

    QCoreSpine* getSkeleton() const { return skeleton_; }

protected:
    ItemSpine() = default;

private:
    QCoreSpine* skeleton_ = nullptr;
};

}  // namespace building
