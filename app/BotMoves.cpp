// The bot's view of the game's move search (CtlCandyIdel): the hint's best-ranked swap, and every
// swap the search accepts. Positions come as the search gives them: `from` moves into `to`.
#include <algorithm>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlCandyIdel.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "PlayBot.h"

namespace marlowen::botmoves {
namespace {

// The search ranks "no move" at this priority.
constexpr int kNoMovePriority = 1000;

bool sameSwap(const BoardSwap& a, const BoardSwap& b) {
    return (a.from == b.from && a.to == b.to) || (a.from == b.to && a.to == b.from);
}

template <typename Search>
bool hintOf(Search& search, BoardSwap& swap) {
    if constexpr (requires { search.getShowTipInfo(); }) {
        const auto tip = search.getShowTipInfo();
        if (tip.priority >= kNoMovePriority) return false;
        swap = {tip.from, tip.to};
        return true;
    } else {
        return false;  // a search without hints offers no move
    }
}

template <typename Search>
void appendCandidates(Search& search, const engine::Vec2& cell, std::vector<BoardSwap>& swaps) {
    if constexpr (requires { search.checkEffectivePos(cell); search.checkEffectivePosForSuper(cell); }) {
        auto add = [&swaps](const auto& candidates) {
            for (const auto& tip : candidates) {
                if (tip.priority >= kNoMovePriority) continue;
                const BoardSwap swap{tip.from, tip.to};
                if (std::none_of(swaps.begin(), swaps.end(), [&](const BoardSwap& s) { return sameSwap(s, swap); })) {
                    swaps.push_back(swap);
                }
            }
        };
        add(search.checkEffectivePos(cell));
        add(search.checkEffectivePosForSuper(cell));
    }
}

}  // namespace

template <typename Search>
constexpr bool offersHints = requires(Search& search) { search.getShowTipInfo(); };

bool searchAvailable() { return offersHints<CtlCandyIdel>; }

bool bestHintSwap(BoardSwap& swap) { return hintOf(*CtlCandyIdel::getInstance(), swap); }

std::vector<BoardSwap> validSwaps() {
    std::vector<BoardSwap> swaps;
    const IG_TileMap* board = M3GVar::_IG_TileMap;
    if (board == nullptr) return swaps;
    CtlCandyIdel& search = *CtlCandyIdel::getInstance();
    for (int row = board->getMapMinY(); row <= board->getMapMaxY(); ++row) {
        for (int column = board->getMapMinX(); column <= board->getMapMaxX(); ++column) {
            appendCandidates(search, engine::Vec2(static_cast<float>(column), static_cast<float>(row)), swaps);
        }
    }
    return swaps;
}

}  // namespace marlowen::botmoves
