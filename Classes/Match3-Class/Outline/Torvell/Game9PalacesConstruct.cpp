/*
 * Builds the outline of the cells its query accepts, from small sprites placed at the cells'
 * corners. For each cell, buildAtPos reads the neighbours and hands the choice of pieces to
 * palace_rules::layCell, which calls back to test, make and record them. palaces_ holds the pieces
 * by id, while cellPalaces_ and cornerIds_ hold bare ids that can outlive their piece, so an id
 * has to be looked up in palaces_ before use. The factory and the query must be set before a
 * build, and so must the layer when the pieces are to hang in nodes.
 */
#include "Match3-Class/Outline/Torvell/Game9PalacesConstruct.h"

#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Outline/PalaceRules.h"
#include "Match3-Class/Outline/Torvell/Game9PalacesFactory.h"
#include "engine/actions/EaseIn.h"
#include "engine/actions/FadeTo.h"
#include "engine/base/AffineTransform.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace PALACE_TORVELL {
namespace {

constexpr float kDisappearEase = 3.0f;
// getCellPalaces returns a reference, so its answer for a cell off the board has to be an object
// that outlives the call.
const std::vector<int64_t> kNoPieces;

}  // namespace

Game9PalacesConstruct* Game9PalacesConstruct::create(const std::string& innerFile, const std::string& outerFile,
                                                     bool mode) {
    auto* construct = new Game9PalacesConstruct(mode);
    construct->init(innerFile, outerFile);
    return construct;
}

Game9PalacesConstruct::Game9PalacesConstruct(bool mode) : mode_(mode) {}

Game9PalacesConstruct::~Game9PalacesConstruct() { dropFactory(); }

// Deletes the factory only when init made it from file names; one passed in by the caller is just
// let go.
void Game9PalacesConstruct::dropFactory() {
    if (ownsFactory_) delete factory_;
    factory_ = nullptr;
    ownsFactory_ = false;
}

void Game9PalacesConstruct::init(const std::string& innerFile, const std::string& outerFile) {
    reset();
    dropFactory();
    factory_ = new Game9PalacesFactory(innerFile, outerFile);
    ownsFactory_ = true;
}

void Game9PalacesConstruct::init(Game9PalacesFactory* factory) {
    reset();
    dropFactory();
    factory_ = factory;
}

// The members hold references to both nodes, so they exist even without a parent. Both get the
// same depth, so the order of adding puts outer pieces above inner ones.
void Game9PalacesConstruct::setLayer(engine::Node* parent, int depth) {
    innerNode_ = engine::Node::create();
    outerNode_ = engine::Node::create();
    innerNode_->setLocalZOrder(depth);
    outerNode_->setLocalZOrder(depth);
    if (parent == nullptr) return;
    parent->addChild(innerNode_.get(), depth);
    parent->addChild(outerNode_.get(), depth);
}

void Game9PalacesConstruct::build() {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 10; ++y) buildAtPos(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    }
}

void Game9PalacesConstruct::buildAtPos(const engine::Vec2& cell) {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    // The lists cover the board only: a cell off it makes nothing, whatever the query says.
    if (!query_ || !palace_rules::onBoard(x, y) || !query_(cell)) return;
    const palace_rules::Neighbours n = palace_rules::readNeighbours(x, y, query_);
    // makePiece already records a piece under its own cell. The last callback takes a cell of its
    // own, so that one piece can be entered under another cell as well.
    palace_rules::layCell(
        x, y, n, mode_, [&](int corner) { return isLive(cornerIds_[indexOf(x, y)][corner]); },
        [&](int corner, int kind) { return makePiece(x, y, corner, kind); },
        [&](int cx, int cy, int corner, GamePalace* piece) { record(cx, cy, corner, piece); });
}

GamePalace* Game9PalacesConstruct::makePiece(int x, int y, int corner, int kind) {
    if (factory_ == nullptr) return nullptr;
    GamePalace* piece = factory_->getPalaces(static_cast<PALACES_POS>(kind));
    if (piece == nullptr) return nullptr;
    piece->setPalacePosition(static_cast<PALACES_POS>(kind));
    const engine::Vec2 cell(static_cast<float>(x), static_cast<float>(y));
    const engine::Vec2 offset = palace_rules::cornerOffset(corner);
    piece->setPosition(CtlGridMap::getInstance()->getGridPosition(cell) + offset);
    // In render mode the piece is drawn right here and gets no parent. The identity transform
    // means its own position alone decides where it lands in the target.
    if (renderMode_) {
        if (positionFunc_) piece->setPosition(positionFunc_(cell, offset));
        piece->setBlendFunc(blend_);
        piece->visit(engine::Renderer::getCurrent(), engine::AffineTransform::IDENTITY);
    } else {
        // Kinds 0 to 8 are cut from the inner texture and 9 to 17 from the outer one, so each node
        // holds pieces of one texture.
        engine::Node* parent = kind < 9 ? innerNode_.get() : outerNode_.get();
        if (parent != nullptr) parent->addChild(piece);
    }
    // The map's reference keeps the autoreleased piece alive, even when there is no node to hold
    // it.
    palaces_.emplace(piece->id(), piece);
    record(x, y, corner, piece);
    return piece;
}

void Game9PalacesConstruct::record(int x, int y, int corner, GamePalace* piece) {
    cellPalaces_[indexOf(x, y)].push_back(piece->id());
    // Ids start at 1, so 0 can stand for a corner that never had a piece.
    cornerIds_[indexOf(x, y)][corner] = static_cast<int32_t>(piece->id());
}

void Game9PalacesConstruct::buildInRender(engine::RenderTexture*) {
    // The mode stays on after this call, so a later build() or buildAtPos() draws its pieces too
    // instead of adding them to the nodes.
    renderMode_ = true;
    build();
    reset();
}

// Drops the records and references only. Pieces that hang in a node stay there; clear() is the
// call that takes them out.
void Game9PalacesConstruct::reset() {
    for (auto& list : cellPalaces_) list.clear();
    for (auto& corners : cornerIds_) corners.fill(0);
    palaces_.clear();
}

// Skips ids whose piece is gone, as happens when a shared piece was erased through another cell.
// The result is a separate list, so callers may erase from palaces_ while they loop over it.
std::vector<GamePalace*> Game9PalacesConstruct::livePiecesOf(int x, int y) const {
    std::vector<GamePalace*> pieces;
    if (!palace_rules::onBoard(x, y)) return pieces;
    for (int64_t id : cellPalaces_[indexOf(x, y)]) {
        auto it = palaces_.find(id);
        if (it != palaces_.end()) pieces.push_back(it->second.get());
    }
    return pieces;
}

void Game9PalacesConstruct::eraseAtPos(const engine::Vec2& cell) {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    if (!palace_rules::onBoard(x, y)) return;
    for (GamePalace* piece : livePiecesOf(x, y)) {
        piece->setVisible(false);
        piece->removeFromParent();
        // This comes last because the map's reference keeps the piece alive through
        // removeFromParent. Other cells and cornerIds_ may still list the id, which then counts as
        // not live.
        palaces_.erase(piece->id());
    }
    cellPalaces_[indexOf(x, y)].clear();
}

void Game9PalacesConstruct::clear() {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 10; ++y) eraseAtPos(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    }
}

void Game9PalacesConstruct::disappear(const engine::Vec2& cell, float first, float second) {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    if (!palace_rules::onBoard(x, y)) return;
    for (GamePalace* piece : livePiecesOf(x, y)) {
        // The two times are added into one fade: 0.2 and 0.3 give a single fade of 0.5 seconds.
        // The parent keeps the piece alive for it once the map lets go.
        piece->runAction(engine::EaseIn::create(engine::FadeTo::create(first + second, 0), kDisappearEase));
        palaces_.erase(piece->id());
    }
    cellPalaces_[indexOf(x, y)].clear();
}

void Game9PalacesConstruct::melt(const engine::Vec2& cell) {
    // Erasing first makes the shared corners count as free when the neighbours are laid again. The
    // query must already give the new answer for this cell, because the neighbours are read
    // through it.
    eraseAtPos(cell);
    // up, down, left, right, then up-right, up-left, down-right, down-left
    static const int kSteps[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
    // Steps off the board are dropped by buildAtPos: around cell (0, 0) only (0, 1), (1, 0) and
    // (1, 1) are rebuilt.
    for (const auto& step : kSteps) buildAtPos(engine::Vec2(cell.x + step[0], cell.y + step[1]));
}

const std::vector<int64_t>& Game9PalacesConstruct::getCellPalaces(const engine::Vec2& cell) const {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    return palace_rules::onBoard(x, y) ? cellPalaces_[indexOf(x, y)] : kNoPieces;
}

// The corner must be 0 to 3, as it indexes a four-entry array directly. The id returned may belong
// to a piece that has since been erased.
int32_t Game9PalacesConstruct::getCornerId(const engine::Vec2& cell, int corner) const {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    return palace_rules::onBoard(x, y) ? cornerIds_[indexOf(x, y)][corner] : 0;
}

}  // namespace PALACE_TORVELL
