#pragma once
// A pet picture spanning several cells, anchored at the bottom-left cell of its footprint. It
// listens for masks breaking ("EVENT_CHECK_REMOVE_PET") and is freed, counting one pet goal, when
// the last masked cell of its footprint is unmasked.
#include <vector>

#include "Match3-Class/Tile/TileObj.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventListenerCustom.h"

class QCoreSpine;

namespace engine {
class EventCustom;
}  // namespace engine

class TileObjPet : public TileObj {
public:
    TileObjPet();
    ~TileObjPet() override;

    // data is tile-word bits 29-31: bit 0 the direction (0 upright, 1 lying), bits 1-2 the size.
    void objInit(const engine::Vec2& logicPos, int data) override;
    // Never hit: a pet is in no hit stack.
    bool beat() override { return true; }

    // The picture's centre in cell units.
    const engine::Vec2& getNewLogicPos() const { return newLogicPos_; }
    int getPetDir() const { return petDir_; }
    int getPetType() const { return petType_; }
    // The footprint cells under a mask still waiting to be unmasked.
    const std::vector<engine::Vec2>& getMaskedCells() const { return maskedCells_; }

    // The footprint of a pet anchored at the cell (columns left to right, each from the anchor's
    // row upward), and the centre of its picture.
    static std::vector<engine::Vec2> footprint(const engine::Vec2& anchor, int dir, int size);
    static engine::Vec2 centre(const engine::Vec2& anchor, int dir, int size);

private:
    void onMaskRemoved(engine::EventCustom* event);
    void collectMaskedCells();

    // Held so the destructor can remove it even after the dispatcher dropped it.
    engine::RefPtr<engine::EventListenerCustom> listener_;
    engine::Vec2 newLogicPos_;
    std::vector<engine::Vec2> maskedCells_;
    QCoreSpine* spine_ = nullptr;  // child of the pet
    int petDir_ = 0;
    int petType_ = 0;
};
