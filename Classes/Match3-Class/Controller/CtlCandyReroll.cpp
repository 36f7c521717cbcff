/*
 * Deals the pieces of a stuck board over their own cells again, then plays ghosts over the
 * finished result. startReroll drives it: collect records and hides the pieces, deal writes one
 * random layout to the board per attempt, and animate pairs up cells and sets the timer that leads
 * to end. items_ and cells_ have the same length, and each attempt starts from them afresh. old_
 * and oldTable_ hold the looks from before the first deal, which the board no longer has when the
 * ghosts are made. The input key taken at the start is released in end or in its delayed lose
 * step.
 */
#include "Match3-Class/Controller/CtlCandyReroll.h"

#include <algorithm>

#include "Match3-Class/Candy/GameCandy.h"
#include "Match3-Class/Candy/GameCandyFactory.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/BoardScan.h"
#include "Match3-Class/Controller/CtlCandyIdel.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlGameLose.h"
#include "Match3-Class/Controller/CtlUserActRec.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGrid.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/Actions.h"

namespace {

bool isRerollKind(CANDY_TYPE kind) {
    return std::find(REROLL_CANDY_TYPE_ARRAY, REROLL_CANDY_TYPE_ARRAY + reroll_candy_type_array_len(), kind) !=
           REROLL_CANDY_TYPE_ARRAY + reroll_candy_type_array_len();
}

// Row by row on a board nine cells wide: x 4, y 2 gives 2 * 9 + 4 = 22. The tables it indexes hold
// 90 entries, so x must stay within 0 to 8 and y within 0 to 9.
int cellIndex(const engine::Vec2& pos) { return static_cast<int>(pos.y) * 9 + static_cast<int>(pos.x); }

// A ghost's flight from S to D: travel, squash and, for a jump, a tilt, all at once.
engine::FiniteTimeAction* flight(const engine::Vec2& from, const engine::Vec2& to, float t2,
                                 engine::FiniteTimeAction* fade) {
    CtlGridMap* map = CtlGridMap::getInstance();
    const engine::Vec2 target = map->getGridPosition(to);
    // A cell paired with itself: the move covers no distance, so only the fade and a squash of
    // 0.128 s show.
    if (from == to) {
        return engine::Spawn::create(engine::MoveTo::create(t2, target), fade,
                                     engine::Sequence::create(engine::ScaleTo::create(0.032f, 1.0f, 0.8f),
                                                              engine::ScaleTo::create(0.096f, 1.0f, 1.0f)));
    }
    // A flight to the right or straight up or down leans to -45 degrees, one to the left to 45;
    // the second RotateTo brings the ghost upright again.
    const float tilt = from.x <= to.x ? -45.0f : 45.0f;
    return engine::Spawn::create(
        engine::JumpTo::create(t2, target, 50.0f, 1), fade,
        engine::Sequence::create(engine::ScaleTo::create(0.064f, 1.0f, 0.8f), engine::ScaleTo::create(0.112f, 1.0f, 1.0f)),
        engine::Sequence::create(engine::RotateTo::create(0.208f, tilt), engine::RotateTo::create(0.144f, 0.0f)));
}

}  // namespace

CtlCandyReroll* CtlCandyReroll::getInstance() {
    static CtlCandyReroll instance;
    return &instance;
}

void CtlCandyReroll::init() {
    items_.clear();
    cells_.clear();
    old_.clear();
    oldTable_.fill(s_reroll_old_candy{});
    failed_ = false;
    attempts_ = 0;
}

bool CtlCandyReroll::takesPart(const engine::Vec2& pos) {
    CtlGrid* grid = CtlGridMap::getInstance()->getCtlGrid(pos);
    if (grid == nullptr || grid->isTileLock()) return false;
    GameCandy* candy = grid->getCandy();
    return candy != nullptr && isRerollKind(candy->getType());
}

void CtlCandyReroll::startReroll() {
    failed_ = false;
    CtlAudioMgr::getInstance()->playEffect("sound_cup_reRollShow.mp3", 100);
    CtlCandyIdel::getInstance()->stopTip();
    CtlGameInput::getInstance()->enableInput(false, INPUT_CONTROL_REROLL);
    collect();
    // The counter rises only after a failed attempt below the limit, so it ends at the number of
    // deals made: 1 when the first deal works, 20 when the last one fails too. A failed deal is
    // not undone; the next one writes over the same cells.
    for (attempts_ = 1;; ++attempts_) {
        if (deal()) break;
        if (attempts_ == kMaxAttempts) {
            failed_ = true;
            break;
        }
    }
    // Runs after a failed reshuffle too, since the pieces are hidden and the input key is held in
    // both cases.
    animate();
}

void CtlCandyReroll::collect() {
    items_.clear();
    cells_.clear();
    old_.clear();
    oldTable_.fill(s_reroll_old_candy{});
    CtlGridMap* map = CtlGridMap::getInstance();
    board_scan::eachCell([&](const engine::Vec2& pos) {
        if (!takesPart(pos)) return;
        GameCandy* candy = map->getCandy(pos);
        items_.push_back(candy);
        cells_.push_back(pos);
        // Copied before any deal, because dealing changes which piece the cell holds. The list
        // serves the ordered walk in animate, the table the lookup by cell, where valid tells a
        // filled entry from an empty one.
        const s_reroll_old_candy record{pos, candy->getType(), candy->getColor(), candy->getData(), true};
        old_.push_back(record);
        oldTable_[cellIndex(pos)] = record;
    });
    for (GameCandy* candy : items_) {
        candy->rerollResetAniToInit();
        candy->setVisible(false);
    }
}

bool CtlCandyReroll::deal() {
    CtlGridMap* map = CtlGridMap::getInstance();
    CtlCandyIdel* idel = CtlCandyIdel::getInstance();
    // Working copies: each step takes one entry from both, so they run out together while the
    // members stay whole for the next attempt. With nothing collected the loop is skipped and only
    // the move check runs.
    std::vector<GameCandy*> pieces = items_;
    std::vector<engine::Vec2> free = cells_;
    // The cells already dealt this attempt, in scan order: the only ones a forced piece may trade
    // with. A cell not yet dealt still shows its old piece, which is either waiting to be dealt
    // or already dealt elsewhere; trading with it would put one piece in two cells.
    std::vector<bool> dealt(cells_.size(), false);
    while (!pieces.empty()) {
        // The upper bound is inclusive, hence the - 1: with 12 cells left the draw is 0 to 11.
        const int32_t drawn = ZelUtil::randomInt(0, static_cast<int32_t>(free.size()) - 1);
        CtlUserActRec::getInstance()->recordOneReroll(drawn);
        const engine::Vec2 target = free[drawn];
        // The cell is drawn first, then a piece for it is looked for. A negative result means none
        // was found; the first remaining piece is then put there and offered for a trade with a
        // cell dealt earlier.
        int32_t chosen = idel->calcPosMathCandy(pieces, target);
        const bool forced = chosen < 0;
        if (forced) chosen = 0;
        GameCandy* candy = pieces[chosen];
        pieces.erase(pieces.begin() + chosen);
        free.erase(free.begin() + drawn);

        map->setCandy(target, candy);
        candy->updateLogicPos(target);
        candy->setPosition(map->getGridPosition(target));
        candy->setScale(1.0f);
        candy->stopAllActions();
        // Found in cells_ because dealt follows that order; drawn is an index into the shrinking
        // free list and means another cell once entries have been erased.
        const size_t targetIndex = std::find(cells_.begin(), cells_.end(), target) - cells_.begin();
        if (forced) {
            std::vector<engine::Vec2> placed;
            for (size_t i = 0; i < cells_.size(); ++i) {
                if (dealt[i]) placed.push_back(cells_[i]);
            }
            idel->calcPosToExchange(candy, target, placed);
        }
        // Marked only after the trade, so a forced piece is never offered its own cell.
        dealt[targetIndex] = true;
    }
    return idel->checkHaveEffectiveCandyExchange();
}

// --- Animation -----------------------------------------------------------------------------------

float CtlCandyReroll::animateDirection(const engine::Vec2& from, const engine::Vec2& to) {
    CtlGridMap* map = CtlGridMap::getInstance();
    IG_TileMap* view = M3GVar::_IG_TileMap;
    // Frame counts at 60 per second turned into seconds: a start delay of 0 to 0.33 s and a flight
    // of 0.33 to 0.5 s.
    const float t1 = ZelUtil::randomInt(0, 20) / 60.0f;
    const float t2 = ZelUtil::randomInt(20, 30) / 60.0f;
    const s_reroll_old_candy& old = oldTable_[cellIndex(from)];
    GameCandy* arrived = map->getCandy(to);
    if (view == nullptr || !old.valid || arrived == nullptr) return t1;

    // Looks the piece up by cell when the ghost is done instead of keeping its pointer. Both
    // ghosts of a direction end this way, and showing the piece a second time changes nothing.
    auto finish = [to](GameCandy* ghost) {
        return engine::CallFunc::create([ghost, to] {
            if (GameCandy* real = CtlGridMap::getInstance()->getCandy(to)) real->setVisible(true);
            ghost->removeSelf();
        });
    };
    const engine::Vec2 start = map->getGridPosition(from);
    if (GameCandy* ghost = GameCandyFactory::createCandy(from, old.type, old.color, old.data, true)) {
        view->addChildToLyCandy(ghost, kGhostZOrder);
        ghost->setPosition(start);
        ghost->runAction(engine::Sequence::create(engine::DelayTime::create(t1),
                                                  flight(from, to, t2, engine::FadeOut::create(0.6f * t2)),
                                                  engine::DelayTime::create(0.2f), finish(ghost)));
    }
    // Same path and timing as the ghost above, so the two look like one piece changing on its way.
    // It starts transparent, or it would show during the start delay. In a flight of 0.5 s the old
    // look is gone after 0.3 s and this one is full after 0.35 s.
    if (GameCandy* ghost = GameCandyFactory::createCandy(from, arrived->getType(), arrived->getColor(),
                                                         arrived->getData(), true)) {
        view->addChildToLyCandy(ghost, kGhostZOrder);
        ghost->setPosition(start);
        ghost->setOpacity(0);
        ghost->runAction(engine::Sequence::create(engine::DelayTime::create(t1),
                                                  flight(from, to, t2, engine::FadeIn::create(0.7f * t2)),
                                                  engine::DelayTime::create(0.2f), finish(ghost)));
    }
    return t1;
}

// Pairs each cell with a random unvisited neighbour or with itself and lets the two trade ghosts.
// The pairs do not follow where the deal really moved the pieces: a flight begins with the old
// look of one cell and ends with the new look of the other.
void CtlCandyReroll::animate() {
    std::array<bool, 90> visited{};
    float longestStart = 0;
    for (const s_reroll_old_candy& record : old_) {
        const engine::Vec2 cell = record.pos;
        if (visited[cellIndex(cell)]) continue;
        const engine::Vec2 candidates[9] = {cell,
                                            ZelUtil::up(cell),
                                            ZelUtil::down(cell),
                                            ZelUtil::left(cell),
                                            ZelUtil::right(cell),
                                            ZelUtil::upLeft(cell),
                                            ZelUtil::upRight(cell),
                                            ZelUtil::downLeft(cell),
                                            ZelUtil::downRight(cell)};
        // The cell itself always qualifies, so the draw ends.
        engine::Vec2 partner;
        // takesPart is tested first, so visited is indexed only for a cell that has a grid; a
        // neighbour of an edge cell can lie outside the board.
        do {
            partner = candidates[ZelUtil::randomInt(0, 8)];
        } while (!takesPart(partner) || visited[cellIndex(partner)]);
        visited[cellIndex(cell)] = true;
        visited[cellIndex(partner)] = true;
        longestStart = std::max(longestStart, animateDirection(cell, partner));
        // Skipped for a cell paired with itself, whose single call has already brought in the new
        // look.
        if (partner != cell) longestStart = std::max(longestStart, animateDirection(partner, cell));
    }
    // Counted from the longest start delay: if that is 0.3 s, the end step runs after 0.8 s.
    const float delay = longestStart + kEndDelay;
    if (engine::Node* scene = M3GVar::_lyGame != nullptr ? static_cast<engine::Node*>(M3GVar::_lyGame)
                                                           : static_cast<engine::Node*>(M3GVar::_IG_TileMap)) {
        scene->scheduleOnce([this](float) { end(); }, delay, kEndKey);
    } else {
        // Without a node to carry the timer the end step runs at once; otherwise the input key
        // would stay held.
        end();
    }
}

void CtlCandyReroll::end() {
    CtlGameInput* input = CtlGameInput::getInstance();
    IG_TileMap* view = M3GVar::_IG_TileMap;
    // A win during the animation cancels the loss. This is tested here once, not again when the
    // lose timer fires.
    if (!failed_ || CtlWinCondition::getInstance()->isGameWin()) {
        input->enableInput(true, INPUT_CONTROL_REROLL);
        return;
    }
    // gameLoseByReroll takes its own lock key before the reroll key is released, so input does not
    // open in between.
    auto lose = [input](float) {
        CtlGameLose::getInstance()->gameLoseByReroll();
        input->enableInput(true, INPUT_CONTROL_REROLL);
    };
    if (view != nullptr) {
        view->scheduleOnce(lose, kLoseDelay, kLoseKey);
    } else {
        lose(0);
    }
}
