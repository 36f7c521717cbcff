/*
 * Keeps one outline around the cells whose tile reports finished honey, by passing each call on to
 * a single builder that asks queryHoney which cells belong inside. Building, rebuilding and the
 * two palace calls do nothing before init or after release.
 */
#include "Match3-Class/Controller/CtlTileObjHoney.h"

#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Outline/Game9PalacesConstruct.h"
#include "Match3-Class/Tile/GameTile.h"

namespace {
constexpr int kZOrder = 1;
}

CtlTileObjHoney* CtlTileObjHoney::getInstance() {
    static CtlTileObjHoney instance;
    return &instance;
}

bool CtlTileObjHoney::queryHoney(const engine::Vec2& cell, int) {
    GameTile* tile = CtlGridMap::getInstance()->getTile(cell);
    // A cell without a tile counts as having no honey.
    return tile != nullptr && tile->honeyFinish();
}

void CtlTileObjHoney::init() {
    if (builder_ != nullptr) return;
    builder_ = Game9PalacesConstruct::create("img_tile_honey_in.png", "img_tile_honey_out.png", true);
    builder_->setQuery(&CtlTileObjHoney::queryHoney);
}

void CtlTileObjHoney::exit() {
    if (builder_ != nullptr) builder_->reset();
}

void CtlTileObjHoney::release() {
    Game9PalacesConstruct::release(builder_);
    // The singleton outlives its builder. Without this null the tests in the other methods would
    // pass on a freed object, and init would not make a new one.
    builder_ = nullptr;
}

void CtlTileObjHoney::build(engine::Node* layer) {
    if (builder_ == nullptr) return;
    builder_->setLayer(layer, kZOrder);
    builder_->build();
}

void CtlTileObjHoney::reBuild() {
    if (builder_ != nullptr) builder_->reBuild();
}

void CtlTileObjHoney::palaceAppear(const engine::Vec2& cell, float duration, float delay) {
    if (builder_ != nullptr) builder_->palaceAppear(cell, duration, delay);
}

void CtlTileObjHoney::palaceDissapper(const engine::Vec2& cell, float duration, float delay) {
    if (builder_ != nullptr) builder_->palaceDissapper(cell, duration, delay);
}
