#pragma once
// Paper on a tile: one or two layers, hit layer by layer; every layer counts one paper goal and
// the last one shrinks away.
#include "Match3-Class/Tile/TileObj.h"
#include <string>

#include "engine/base/RefPtr.h"

class QCoreLayer;

namespace engine {
class Sprite;
}

class TileObjPaper : public TileObj {
public:
    TileObjPaper();
    ~TileObjPaper() override;

    // data is tile-word bit 23: 1 for two layers.
    void objInit(const engine::Vec2& logicPos, int data) override;
    int getBeatScore() override { return 100; }
    bool beat() override;
    int getTileObjData() override { return layers_; }

    // The sprite frame shown for that many layers.
    static std::string frameName(int layers);

private:
    void playBreakEffect();

    Recorded<int> layers_{recordStamp_, 0};
    engine::Sprite* sprite_ = nullptr;  // child of the paper
    // Made with the paper and reused by every hit; it joins the effect layer when it plays.
    engine::RefPtr<QCoreLayer> breakEfx_;
};
