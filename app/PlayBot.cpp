// The bot: when the board takes input, one swap, dragged as a finger would drag it.
#include "PlayBot.h"

#include <cstdio>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Controller/CtlGameLose.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/TutorialNode.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"

namespace marlowen {
namespace {

// The same id goes with the down, move and up of a gesture, which ties them together as one
// finger.
constexpr int kBotFinger = 7;
// How far along the way to the neighbour the finger is dragged: 40 % of a cell is well past the
// board's drag threshold at every board scale.
constexpr float kDragShare = 0.4f;

// Grid positions are relative to the candy layer, so converting through that layer takes the
// board's present place and scale into account.
engine::Vec2 worldPointOfCell(const IG_TileMap& board, const engine::Vec2& cell) {
    return board.getLyCandy()->convertToWorldSpace(CtlGridMap::getInstance()->getGridPosition(cell));
}

}  // namespace

// On false the policy argument is left as it was.
bool parsePlayPolicy(const std::string& text, PlayPolicy& policy) {
    if (text == "hint") {
        policy = PlayPolicy::Hint;
    } else if (text == "random") {
        policy = PlayPolicy::Random;
    } else {
        return false;
    }
    return true;
}

const char* playPolicyName(PlayPolicy policy) { return policy == PlayPolicy::Hint ? "hint" : "random"; }

std::string swapText(const BoardSwap& swap) {
    // Large enough for any values: four ints of at most 11 characters, 8 characters of punctuation
    // and the end mark make 53.
    char text[64];
    std::snprintf(text, sizeof text, "(%d,%d)->(%d,%d)", static_cast<int>(swap.from.x), static_cast<int>(swap.from.y),
                  static_cast<int>(swap.to.x), static_cast<int>(swap.to.y));
    return text;
}

// The generator is seeded once, so the same seed and the same lists of swaps give the same
// choices.
PlayBot::PlayBot(PlayPolicy policy, uint32_t seed) : policy_(policy), random_(seed) {}

// Every test only reads; the scheduler look-up of isStarted() comes last, as most frames of a
// level end earlier, on a board still moving.
bool PlayBot::boardAcceptsInput() {
    const IG_TileMap* board = M3GVar::_IG_TileMap;
    if (board == nullptr) return false;
    const CtlGridMap* grid = CtlGridMap::getInstance();
    if (!grid->getMapState() || !grid->getExchangeList().empty()) return false;
    if (!CtlGameInput::getInstance()->canInput()) return false;
    if (CtlGameLose::getInstance()->isPopGameLose() || CtlWinCondition::getInstance()->isGameWin()) return false;
    return board->isStarted();
}

bool PlayBot::chooseSwap(BoardSwap& swap) {
    if (policy_ == PlayPolicy::Hint) return botmoves::bestHintSwap(swap);
    const std::vector<BoardSwap> swaps = botmoves::validSwaps();
    // Has to come before the draw, as size() - 1 on an empty list would wrap round to a huge
    // index. With three swaps the draw is from 0 to 2.
    if (swaps.empty()) return false;
    swap = swaps[std::uniform_int_distribution<size_t>(0, swaps.size() - 1)(random_)];
    return true;
}

// Sends down, move and up within one call, with no frame stepped in between. Without a board it
// sends nothing.
void PlayBot::drag(const BoardSwap& swap) {
    const IG_TileMap* board = M3GVar::_IG_TileMap;
    if (board == nullptr) return;
    const engine::Vec2 start = worldPointOfCell(*board, swap.from);
    const engine::Vec2 neighbour = worldPointOfCell(*board, swap.to);
    // With the start at x 200 and the neighbour at x 300, the finger is lifted at x 240, still
    // nearer to its own cell.
    const engine::Vec2 end = start + (neighbour - start) * kDragShare;
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    input->touchBegan(kBotFinger, start);
    input->touchMoved(kBotFinger, end);
    input->touchEnded(kBotFinger, end);
}

bool PlayBot::guidedSwap(const TutorialNode& tutorial, BoardSwap& swap) {
    const std::vector<engine::Vec2>& cells = tutorial.getGuidedCells();
    // On false the swap argument is not changed, so the caller must not use it.
    if (cells.size() < 2) return false;
    swap = {cells[0], cells[1]};
    return true;
}

// Touches the middle of the focus rectangle when it has an area, and the focus point otherwise.
// Down and up are at the same place, which makes it a tap and not a drag.
void PlayBot::touchFocus(const TutorialNode& tutorial) {
    const engine::Rect& rect = tutorial.getFocusRect();
    const engine::Vec2 point = rect.size.width > 0 && rect.size.height > 0
                                   ? engine::Vec2(rect.getMidX(), rect.getMidY())
                                   : tutorial.getFocusPoint();
    engine::EventDispatcher* input = engine::Director::getInstance()->getEventDispatcher();
    input->touchBegan(kBotFinger, point);
    input->touchEnded(kBotFinger, point);
}

}  // namespace marlowen
