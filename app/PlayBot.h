#pragma once
// The bot that plays a level as a player would: whenever the board takes input it asks the
// game's own move search for a swap and drags it through the engine's touch injection. While a
// tutorial step is on screen it follows the step instead: the guided swap of a board step, a
// touch on the focus of a screen step. It never changes the board by any other way.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

class TutorialNode;

namespace marlowen {

enum class PlayPolicy {
    Hint,    // the swap the hint search ranks first
    Random,  // a valid swap drawn with the bot's own seeded generator
};

// "hint" or "random"; false for anything else.
bool parsePlayPolicy(const std::string& text, PlayPolicy& policy);
const char* playPolicyName(PlayPolicy policy);

// Two neighbouring cells, as logic positions (column, row from the top).
struct BoardSwap {
    engine::Vec2 from;
    engine::Vec2 to;
};

// "(3,4)->(3,5)".
std::string swapText(const BoardSwap& swap);

// The game's move search over the settled board.
namespace botmoves {
// The game's search offers hints.
bool searchAvailable();
// The hint: the swap of the best-ranked candidate; false when the board has no move.
bool bestHintSwap(BoardSwap& swap);
// Every swap the search accepts, in its scan order.
std::vector<BoardSwap> validSwaps();
}  // namespace botmoves

class PlayBot {
public:
    PlayBot(PlayPolicy policy, uint32_t seed);

    // The board takes a swap now: play has started, no input lock is held, every cell rests,
    // no swap waits to be settled and no end flow runs.
    static bool boardAcceptsInput();
    // The swap the policy picks; false when the move search finds none.
    bool chooseSwap(BoardSwap& swap);
    // One finger: down on the piece at swap.from, a drag toward swap.to past the drag
    // threshold, up.
    static void drag(const BoardSwap& swap);

    // A tutorial step shown: the swap of its first two guided cells (false when it guides fewer),
    // and the touch on the focus of a screen step.
    static bool guidedSwap(const TutorialNode& tutorial, BoardSwap& swap);
    static void touchFocus(const TutorialNode& tutorial);

private:
    PlayPolicy policy_;
    std::mt19937 random_;
};

}  // namespace marlowen
