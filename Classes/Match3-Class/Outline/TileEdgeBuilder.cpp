/*
 * Lays an outline of sprite pieces around the cells that hold a real tile, and fades those pieces
 * cell by cell. build(layer) has to run first, since the fades and the decorations work on the
 * pieces it lays. Fades reach a piece through its cell, so a piece shared by several cells can get
 * several fades. Decorations are kept in a separate list with no link to a cell, so a fade of one
 * cell takes all of them along.
 */
#include "Match3-Class/Outline/TileEdgeBuilder.h"

#include <cstdlib>

#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Outline/Game9PalacesFactory.h"
#include "Match3-Class/Tile/GameTile.h"
#include "engine/actions/DelayedFade.h"
#include "engine/actions/DelayedFades.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/scene/Node.h"

namespace {

constexpr int kZOrder = 999;
constexpr float kEaseRate = 0.4f;

engine::ActionInterval* easedFade(float duration, uint8_t opacity) {
    return engine::EaseIn::create(engine::FadeTo::create(duration, opacity), kEaseRate);
}

// The tag of a piece's group of fades.
constexpr int kFadesTag = 0x9A1;

// A piece shared by several cells gets each cell's fade in one group while the group is the
// piece's only action and has not stepped: the group steps them as separate actions added in that
// order would, with one step a frame.
void fadePiece(GamePalace* piece, float delay, float duration, uint8_t opacity) {
    engine::DelayedFade* fade = engine::DelayedFade::createEasedIn(delay, duration, opacity, kEaseRate);
    // A tag lookup that finds nothing, or an action of another type, gives null and leads to a new
    // group below.
    auto* group = dynamic_cast<engine::DelayedFades*>(piece->getActionByTag(kFadesTag));
    if (group != nullptr && group->canAdd() && piece->getNumberOfRunningActions() == 1 && group->add(fade)) return;
    group = engine::DelayedFades::create();
    group->setTag(kFadesTag);
    group->add(fade);
    piece->runAction(group);
}

bool isCornerPiece(PALACES_POS pos) {
    switch (pos) {
        case PALACES_IN_TOP_LEFT:
        case PALACES_IN_TOP_RIGHT:
        case PALACES_IN_BOTTOM_LEFT:
        case PALACES_IN_BOTTOM_RIGHT:
        case PALACES_OUT_TOP_LEFT:
        case PALACES_OUT_TOP_RIGHT:
        case PALACES_OUT_BOTTOM_LEFT:
        case PALACES_OUT_BOTTOM_RIGHT: return true;
        default: return false;
    }
}

}  // namespace

TileEdgeBuilder::TileEdgeBuilder() : Game9PalacesConstruct(false) {}

TileEdgeBuilder::~TileEdgeBuilder() { Game9PalacesFactory::release(decorationFactory_); }

// A cell without a tile and a cell with a fake tile both count as outside, so the outline runs
// between them and real tiles.
bool TileEdgeBuilder::queryEdge(const engine::Vec2& cell, int) {
    GameTile* tile = CtlGridMap::getInstance()->getTile(cell);
    return tile != nullptr && !tile->isFakeTile();
}

void TileEdgeBuilder::build(engine::Node* layer) {
    setLayer(layer, kZOrder);
    init("img_edge_1_in.png", "img_edge_1_out.png");
    // Without a factory there is nothing to cut pieces from, so the build ends before the query is
    // set.
    if (!hasFactory()) return;
    setQuery(&TileEdgeBuilder::queryEdge);
    build();
}

void TileEdgeBuilder::fadeDecorations(float duration) {
    for (auto& decoration : decorations_) decoration->runAction(easedFade(duration, 0));
}

void TileEdgeBuilder::palaceAppear(const engine::Vec2& cell, float duration, float delay) {
    forEachLivePiece(cell, [&](GamePalace* piece) {
        // The piece is hidden at once, not when its fade starts, so it does not show during the
        // delay.
        piece->setOpacity(0);
        fadePiece(piece, delay, duration, 255);
    });
    fadeDecorations(duration);
}

void TileEdgeBuilder::palaceDissapper(const engine::Vec2& cell, float duration, float delay) {
    forEachLivePiece(cell, [&](GamePalace* piece) {
        fadePiece(piece, delay, duration, 0);
    });
    fadeDecorations(duration);
    // Only the builder's references go. The decorations are children of the pieces' parents, which
    // keep them alive while the fade runs, and a later fade finds an empty list.
    decorations_.clear();
}

void TileEdgeBuilder::decorateCorner() {
    if (decorationFactory_ == nullptr) decorationFactory_ = Game9PalacesFactory::create("img_edge_2_in.png", "img_edge_2_out.png");
    for (auto& [id, piece] : palaces_) {
        // The random number is drawn for corner pieces only, because the position test comes
        // first.
        if (!isCornerPiece(piece->getPalacePosition()) || std::rand() % 3 != 1) continue;
        GamePalace* decoration = decorationFactory_->getPalaces(piece->getPalacePosition());
        if (decoration == nullptr || piece->getParent() == nullptr) continue;
        // One z step above the piece and in the same parent, so the piece's own position can be
        // copied as it is.
        piece->getParent()->addChild(decoration, piece->getLocalZOrder() + 1);
        decoration->setPosition(piece->getPosition());
        decorations_.emplace_back(decoration);
    }
}
