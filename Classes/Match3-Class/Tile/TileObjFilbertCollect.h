#pragma once
// The exit at which filbert pieces are collected. It jumps when a collected filbert's flight
// reports its cell ("EVENT_CANDY11_DROP" with the cell).
#include "Match3-Class/ColEfx/ColEfxEvents.h"
#include "Match3-Class/Tile/TileObj.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventListenerCustom.h"

class QCoreSpine;

namespace engine {
class EventCustom;
}  // namespace engine

class TileObjFilbertCollect : public TileObj {
public:
    TileObjFilbertCollect();
    ~TileObjFilbertCollect() override;

    void objInit(const engine::Vec2& logicPos, int data) override;

private:
    void onFilbertDrop(engine::EventCustom* event);

    QCoreSpine* spine_ = nullptr;  // child of the exit
    // Held so the destructor can remove it even after the dispatcher dropped it.
    engine::RefPtr<engine::EventListenerCustom> listener_;
};
