/*
 * Turns the answers of a region query into outline sprites and keeps track of which board cells
 * each sprite touches. For a region cell the corner rules choose slots and piece kinds, the
 * factory makes the sprites, and record notes their ids under the cells that share the vertex.
 * palaces_ decides which pieces are live; the per-cell lists and corner slots hold plain ids that
 * may outlast their piece, so they are checked against it. Factory, layer, query and group must be
 * set before building, and flashing before the pieces that should flash.
 */
#include "Match3-Class/Outline/Game9PalacesConstruct.h"

#include <cmath>

#include "Match3-Class/Controller/CtlGameLose.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Outline/Game9PalacesFactory.h"
#include "Match3-Class/Outline/PalaceRules.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Node.h"

namespace {

constexpr float kFlashRestSeconds = 8.0f;
constexpr float kFlashSpeed = 0.4f;
constexpr float kFlashEnd = 0.7f;

const std::vector<int64_t> kNoPieces;

}  // namespace

Game9PalacesConstruct* Game9PalacesConstruct::create(const std::string& innerFile, const std::string& outerFile,
                                                     bool mode) {
    auto* builder = new Game9PalacesConstruct(mode);
    builder->init(innerFile, outerFile);
    return builder;
}

Game9PalacesConstruct::Game9PalacesConstruct(bool mode) : mode_(mode) {}

Game9PalacesConstruct::~Game9PalacesConstruct() {
    // The scheduled callback captures this, so it must be cancelled before the object goes.
    engine::Director::getInstance()->getScheduler()->unscheduleUpdate(this);
    Game9PalacesFactory::release(factory_);
}

void Game9PalacesConstruct::init(const std::string& innerFile, const std::string& outerFile) {
    reset();
    Game9PalacesFactory::release(factory_);
    factory_ = Game9PalacesFactory::create(innerFile, outerFile);
}

void Game9PalacesConstruct::setLayer(engine::Node* layer, int zOrder) {
    // The nodes are made even without a layer; pieces then get a parent that is in no scene.
    innerNode_ = engine::Node::create();
    outerNode_ = engine::Node::create();
    if (layer == nullptr) return;
    layer->addChild(innerNode_.get(), zOrder);
    layer->addChild(outerNode_.get(), zOrder);
}

void Game9PalacesConstruct::build() {
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 10; ++y) buildAtPos(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    }
}

void Game9PalacesConstruct::buildAtPos(const engine::Vec2& cell) {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    // Pieces are only recorded with board cells; a factory without pictures makes none (and
    // draws no random looks for them).
    if (!query_ || !palace_rules::onBoard(x, y) || factory_ == nullptr || !factory_->canMakePieces()) return;
    auto in = [this](const engine::Vec2& p) { return query_(p, group_); };
    if (!in(cell)) return;
    const palace_rules::Neighbours n = palace_rules::readNeighbours(x, y, in);
    // Each corner slot is tested by live id, so a piece already laid by a neighbour is not
    // doubled. For a region cell (2,3) whose right neighbour (3,3) is inside and whose upper and
    // upper-right ones are not, piece 1 goes on the top-right corner and is recorded as the
    // top-left of (3,3).
    palace_rules::layCell(
        x, y, n, mode_, [&](int corner) { return isLive(cornerIds_[indexOf(x, y)][corner]); },
        [&](int corner, int kind) { return makePiece(x, y, corner, kind); },
        [&](int cx, int cy, int corner, GamePalace* piece) { record(cx, cy, corner, piece); });
}

GamePalace* Game9PalacesConstruct::makePiece(int x, int y, int corner, int index) {
    if (factory_ == nullptr) return nullptr;
    GamePalace* piece = factory_->getPalaces(static_cast<PALACES_POS>(index));
    // Null when the texture for this kind is missing; layCell then goes on with the next rule.
    if (piece == nullptr) return nullptr;
    const engine::Vec2 centre = CtlGridMap::getInstance()->getGridPosition(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    // The piece sits on the vertex, not in the cell: a top-right corner lies at the cell's
    // position plus (45, 45).
    piece->setPosition(centre + palace_rules::cornerOffset(corner));
    piece->setPalacePosition(static_cast<PALACES_POS>(index));
    if (flash_) piece->startFlashLight();
    engine::Node* parent = index < 9 ? innerNode_.get() : outerNode_.get();
    if (parent != nullptr) parent->addChild(piece);
    // This reference keeps the piece alive independently of the scene, and being in the map is
    // what makes its id live.
    palaces_.emplace(piece->id(), piece);
    // Records the cell that made the piece; layCell adds the other cells at the vertex afterwards.
    record(x, y, corner, piece);
    return piece;
}

void Game9PalacesConstruct::record(int x, int y, int corner, GamePalace* piece) {
    // The list collects the pieces of all four corners, while a corner slot holds just the latest
    // id. A second piece on the same corner replaces the slot's id but leaves the first in the
    // list.
    cellPalaces_[indexOf(x, y)].push_back(piece->id());
    cornerIds_[indexOf(x, y)][corner] = static_cast<int32_t>(piece->id());
}

void Game9PalacesConstruct::reset() {
    for (auto& list : cellPalaces_) list.clear();
    for (auto& corners : cornerIds_) corners.fill(0);
    palaces_.clear();
}

void Game9PalacesConstruct::reBuild() {
    // Behind a popup the outline stays as it was.
    if (CtlWinCondition::getInstance()->isPopGameWinLy() || CtlGameLose::getInstance()->isPopGameLose()) return;
    // Sprites must leave their parent before reset, which drops only this object's references and
    // would leave the old outline on screen.
    for (auto& [id, piece] : palaces_) {
        piece->setVisible(false);
        piece->removeFromParent();
    }
    reset();
    build();
}

void Game9PalacesConstruct::hiddenAllPalaces() {
    for (auto& [id, piece] : palaces_) piece->setVisible(false);
}

// A snapshot, so that the caller may erase pieces while walking it.
std::vector<GamePalace*> Game9PalacesConstruct::livePiecesOf(const engine::Vec2& cell) const {
    std::vector<GamePalace*> pieces;
    forEachLivePiece(cell, [&](GamePalace* piece) { pieces.push_back(piece); });
    return pieces;
}

void Game9PalacesConstruct::palaceAppear(const engine::Vec2& cell, float duration, float delay) {
    forEachLivePiece(cell, [&](GamePalace* piece) {
        // Transparent at once, so the piece does not show during the delay before it fades in.
        piece->setOpacity(0);
        piece->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(duration)));
    });
}

void Game9PalacesConstruct::palaceDissapper(const engine::Vec2& cell, float duration, float delay) {
    // A faded piece stays live and keeps its corner slot. Pieces shared with neighbouring cells
    // fade as well, since they are listed there too.
    forEachLivePiece(cell, [&](GamePalace* piece) {
        piece->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeOut::create(duration)));
    });
}

void Game9PalacesConstruct::palaceInOut(const engine::Vec2& cell, float fadeIn, float fadeOut, float delay) {
    forEachLivePiece(cell, [&](GamePalace* piece) {
        // Undoes hiddenAllPalaces, as fading changes opacity and cannot show an invisible node.
        piece->setVisible(true);
        piece->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeIn::create(fadeIn),
                                                  engine::FadeOut::create(fadeOut)));
    });
}

void Game9PalacesConstruct::melt(const engine::Vec2& cell) {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    if (!palace_rules::onBoard(x, y)) return;
    for (GamePalace* piece : livePiecesOf(cell)) {
        // The map's reference holds the piece through removeFromParent; the erase may destroy it,
        // so it comes last.
        piece->setVisible(false);
        piece->removeFromParent();
        palaces_.erase(piece->id());
    }
    // Corner slots here and the neighbours' lists keep the erased ids. They do no harm because ids
    // are not reused: isLive reports such a slot as free and forEachLivePiece skips the id.
    cellPalaces_[indexOf(x, y)].clear();
    // up, down, left, right, up-right, up-left, down-right, down-left
    static const int kSteps[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {-1, -1}, {1, 1}, {-1, 1}};
    // The neighbours ask the query again, so it must already answer false for this cell if the gap
    // is to be outlined. Corners whose pieces are still live stay as they are where a rule needs a
    // free slot.
    for (const auto& step : kSteps) buildAtPos(engine::Vec2(cell.x + step[0], cell.y + step[1]));
}

const std::vector<int64_t>& Game9PalacesConstruct::getCellPalaces(const engine::Vec2& cell) const {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    // Ids of erased pieces may still be in the list; look them up in getPalaces before use. Off
    // the board the shared empty list is returned.
    return palace_rules::onBoard(x, y) ? cellPalaces_[indexOf(x, y)] : kNoPieces;
}

// corner must be 0 to 3. The id may belong to a piece that is already gone.
int32_t Game9PalacesConstruct::getCornerId(const engine::Vec2& cell, int corner) const {
    const int x = static_cast<int>(cell.x);
    const int y = static_cast<int>(cell.y);
    return palace_rules::onBoard(x, y) ? cornerIds_[indexOf(x, y)][corner] : 0;
}

void Game9PalacesConstruct::setPalaceFlash() {
    // A second call must not schedule the update again.
    if (flash_) return;
    flash_ = true;
    engine::Director::getInstance()->getScheduler()->scheduleUpdate(this, 1, false, [this](float dt) { updateFlash(dt); });
}

// A sweep runs the fraction from 0 to 0.7 (1.75 s), then the light rests for 8 s.
void Game9PalacesConstruct::updateFlash(float dt) {
    flashTotal_ += dt;
    // flashLast_ is both state and time: 0 during a sweep, otherwise the total at which the rest
    // began. If a sweep ends at 1.8 s (1.8 * 0.4 = 0.72, above 0.7), the fraction is held at 0
    // until the total reaches 9.8 s, and then both start again from 0.
    if (flashLast_ > 0) {
        if (flashTotal_ - flashLast_ >= kFlashRestSeconds) flashTotal_ = flashLast_ = 0;
        GamePalace::setFlashFract(0);
        return;
    }
    float whole = 0;
    const float fraction = std::modf(flashTotal_ * kFlashSpeed, &whole);
    GamePalace::setFlashFract(fraction);
    if (fraction > kFlashEnd) flashLast_ = flashTotal_;
}
