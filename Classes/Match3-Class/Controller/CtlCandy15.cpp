/*
 * Builds lines of lollies behind their heads at level start, then shortens a line by one lolly per
 * bite. A piece stores only the index of its group, and groups_ holds the pieces, so both must
 * stay in step. A hit on a lolly is passed on as a board hit at the head's cell, while pacManBeat
 * does the eating. Board data changes at once; the piece's removal and the bursts follow on
 * timers.
 */
#include "Match3-Class/Controller/CtlCandy15.h"

#include <string>

#include "Match3-Class/Candy/GameCandy15.h"
#include "Match3-Class/Candy/PieceBurst.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/QCoreSpine.h"
#include "Match3-Class/Controller/BoardScan.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "engine/base/Log.h"

namespace {

constexpr CANDY_TYPE kLollyKind = static_cast<CANDY_TYPE>(15);
constexpr float kEatenDelay = 0.25f;
constexpr float kFirstBurst = 0.2f;
constexpr float kSecondBurst = 0.4666667f;

// The kind is tested before the cast; an empty cell or a piece of another kind gives null.
GameCandy15* lollyPieceAt(const engine::Vec2& cell) {
    GameCandy* piece = CtlGridMap::getInstance()->getCandy(cell);
    return piece != nullptr && piece->getType() == kLollyKind ? static_cast<GameCandy15*>(piece) : nullptr;
}

// Rows count downward, so up is y - 1. An unknown direction gives a zero step, which
// findGroupCandy takes as no line at all.
engine::Vec2 stepOf(int32_t dir) {
    switch (dir) {
        case 1: return {0, -1};
        case 2: return {0, 1};
        case 3: return {-1, 0};
        case 4: return {1, 0};
        default: return {0, 0};
    }
}

// The five bursts of a bite at the head's face.
void biteBursts(const engine::Vec2& at) {
    for (int i = 1; i <= 5; ++i) playPieceBurst("pt_candy_15_s" + std::to_string(i), at);
}

}  // namespace

CtlCandy15* CtlCandy15::getInstance() {
    static CtlCandy15 instance;
    return &instance;
}

void CtlCandy15::init() {
    groups_.clear();
    board_scan::eachCell([this](const engine::Vec2& cell) {
        GameCandy15* head = lollyPieceAt(cell);
        if (head == nullptr || !head->isPacMan()) return;
        // The index is the slot the group is about to get in groups_, so nothing may be pushed
        // between here and the push_back below.
        head->setGroupIndex(static_cast<int32_t>(groups_.size()));
        std::vector<GameCandy15*> group{head};
        findGroupCandy(group);
        if (group.size() == 1) {
            engine::Log::format(engine::LogLevel::Warning, "CtlCandy15",
                                "lolly head at (%g, %g) has no lolly in front of it", cell.x, cell.y);
        }
        groups_.push_back(std::move(group));
    });
    for (const std::vector<GameCandy15*>& group : groups_) {
        // The size includes the head: a head with three lollies is set up with 4.
        group.front()->initPacManUI(static_cast<int32_t>(group.size()));
    }
}

// Expects a group holding just its head, with the head's group index already set, because the
// lollies copy it. A head at (6, 4) facing left tries (5, 4), then (4, 4), and stops at the first
// cell that does not fit.
void CtlCandy15::findGroupCandy(std::vector<GameCandy15*>& group) {
    GameCandy15* head = group.front();
    const engine::Vec2 step = stepOf(head->getDir());
    if (step == engine::Vec2(0, 0)) return;
    engine::Vec2 cell = head->getLogicPos();
    for (int k = 1; k <= kMaxLollies; ++k) {
        cell = cell + step;
        GameCandy15* lolly = lollyPieceAt(cell);
        // Another head ends the line, and so does a lolly an earlier group holds.
        if (lolly == nullptr || lolly->isPacMan() || lolly->getGroupIndex() >= 0) return;
        lolly->setGroupIndex(head->getGroupIndex());
        group.push_back(lolly);
    }
}

// Null for a piece without a group and for a group already eaten up. The pointer leads into
// groups_ and is valid only until the groups are rebuilt or forgotten.
std::vector<GameCandy15*>* CtlCandy15::groupOf(GameCandy15* piece) {
    const int32_t index = piece->getGroupIndex();
    if (index < 0 || index >= static_cast<int32_t>(groups_.size()) || groups_[static_cast<size_t>(index)].empty()) {
        return nullptr;
    }
    return &groups_[static_cast<size_t>(index)];
}

void CtlCandy15::lollyBeat(GameCandy15* lolly) {
    std::vector<GameCandy15*>* group = groupOf(lolly);
    if (group == nullptr) return;
    CtlGridMap::getInstance()->beat(group->front()->getLogicPos(), false);
}

void CtlCandy15::pacManBeat(GameCandy15* head) {
    std::vector<GameCandy15*>* group = groupOf(head);
    if (group == nullptr) return;
    // Taken before the lolly leaves the group, because the animation name needs the counts before
    // and after: a head with three lollies has n = 4 and plays "4-3".
    const size_t n = group->size();
    const engine::Vec2 face = head->getPacManFacePos();
    if (n >= 2) {
        GameCandy15* eaten = group->back();
        // Lollies are stored from near to far, so the last one is the farthest and the rest of the
        // line stays unbroken.
        group->pop_back();
        const engine::Vec2 cell = eaten->getLogicPos();
        // The cell gives up its candy at once, but the piece stays in the scene until the delayed
        // callback removes it and marks the cell empty.
        CtlGridMap::getInstance()->setCandy(cell, nullptr);
        if (QCoreSpine* spine = head->getSpineNode()) {
            spine->setAnimation(0, std::to_string(n) + "-" + std::to_string(n - 1), false);
        }
        eaten->scheduleOnce(
            [eaten, cell](float) {
                CtlGridMap::getInstance()->setState(cell, GRID_STATE_EMPTY);
                eaten->removeSelf();
            },
            kEatenDelay, "pacManBeat");
        if (IG_TileMap* view = M3GVar::_IG_TileMap) {
            // The face position makes the keys differ between heads, as all of them schedule on
            // the same view.
            const std::string at = std::to_string(face.x) + std::to_string(face.y);
            view->scheduleOnce([face](float) { biteBursts(face); }, kFirstBurst, "pacManBeat1-" + at);
            view->scheduleOnce([face](float) { biteBursts(face); }, kSecondBurst, "pacManBeat2-" + at);
        }
    }
    // A head left alone has nothing more to eat. Its group is emptied but keeps its slot, because
    // erasing it would shift the indexes stored in the pieces of later groups; groupOf then
    // answers null and further bites do nothing.
    if (group->size() <= 1) group->clear();
}
