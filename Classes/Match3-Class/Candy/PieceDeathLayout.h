#pragma once
// The death or hit layout of a piece: built once when the piece is made and held for its whole
// life, put on the level scene's main effect layer the first time it is shown, and on every use
// placed at the piece's cell with one of its timelines played. A layout played "once" leaves the
// effect layer when its timeline ends.
#include <string>

#include "engine/base/Geometry.h"

class QCoreLayer;

class PieceDeathLayout {
public:
    explicit PieceDeathLayout(const std::string& file);
    ~PieceDeathLayout();
    PieceDeathLayout(const PieceDeathLayout&) = delete;
    PieceDeathLayout& operator=(const PieceDeathLayout&) = delete;

    // Shows the layout at the board point; nothing without a level scene.
    void play(const engine::Vec2& at, const std::string& timeline, bool once);
    QCoreLayer* getLayer() const { return layer_; }

private:
    QCoreLayer* layer_ = nullptr;  // retained
    bool placed_ = false;
};
