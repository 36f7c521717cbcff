/*
 * Keeps one layout layer ready for repeated use, holding its own reference from constructor to
 * destructor. A play() call without a level scene leaves the layer unplaced, so a later call can
 * still add it.
 */
#include "Match3-Class/Candy/PieceDeathLayout.h"

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/UI/LayoutFallback.h"
#include "Match3-Class/UI/LyGame.h"

namespace {
constexpr int kDeathZOrder = 5;
}  // namespace

PieceDeathLayout::PieceDeathLayout(const std::string& file) : layer_(layoutLayerOrEmpty(file)) {
    // This reference keeps the layer alive while it has no parent.
    if (layer_ != nullptr) layer_->retain();
}

PieceDeathLayout::~PieceDeathLayout() {
    if (layer_ != nullptr) layer_->release();
}

void PieceDeathLayout::play(const engine::Vec2& at, const std::string& timeline, bool once) {
    LyGame* game = M3GVar::_lyGame;
    if (layer_ == nullptr || game == nullptr) return;
    if (!placed_) {
        game->addChildToLyEfx(layer_, kDeathZOrder);
        placed_ = true;
    }
    layer_->setPosition(at);
    if (once) {
        layer_->iPlayAnimOnce(timeline);
    } else {
        layer_->iPlayAnim(timeline);
    }
}
