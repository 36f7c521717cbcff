#pragma once
// The death or hit layout of a piece kind that shows one where it is hit: built once when the
// piece is made and held for the piece's life, put on the level scene's main effect layer (z-order
// 5) when first shown, and on every use placed at the cell and played there.
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

class QCoreLayer;

class CandyDeathLayer {
public:
    explicit CandyDeathLayer(const std::string& file);
    ~CandyDeathLayer();
    CandyDeathLayer(const CandyDeathLayer&) = delete;
    CandyDeathLayer& operator=(const CandyDeathLayer&) = delete;

    // Plays the timeline at the cell; `once` takes the layer off the effect layer when it ends.
    void play(const engine::Vec2& cell, const std::string& timeline, bool once);
    QCoreLayer* getLayer() const { return layer_; }

private:
    QCoreLayer* layer_ = nullptr;  // retained
};
