/*
 * Keeps one effect layout alive for reuse and shows it wherever a hit lands. A layout that failed
 * to load leaves the pointer null, and each method then does nothing.
 */
#include "Match3-Class/Candy/CandyDeathLayer.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/LyGame.h"

CandyDeathLayer::CandyDeathLayer(const std::string& file) : layer_(QCoreLayer::Layer(file)) {
    // This reference keeps the layer valid while it has no parent, between two plays.
    if (layer_) layer_->retain();
}

CandyDeathLayer::~CandyDeathLayer() {
    if (layer_) layer_->release();
}

void CandyDeathLayer::play(const engine::Vec2& cell, const std::string& timeline, bool once) {
    if (layer_ == nullptr) return;
    // A layer played once has left the effect layer when its timeline ended: it goes back on.
    if (layer_->getParent() == nullptr) {
        if (M3GVar::_lyGame == nullptr) return;
        M3GVar::_lyGame->addChildToLyEfx(layer_, ZORDER_IN_LYEFX_DEAD);
    }
    // Set on each use, because the layer still stands where it last played.
    layer_->setPosition(CtlGridMap::getInstance()->getGridPosition(cell));
    if (once) {
        layer_->iPlayAnimOnce(timeline);
    } else {
        layer_->iPlayAnim(timeline);
    }
}
