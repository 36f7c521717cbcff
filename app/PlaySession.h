#pragma once
// One level played headless from the shipped files: the engine is set up on the virtual clock,
// the level scene is built as the game builds it, and a bot plays it through the board's touch
// input until the win dialog or the lose popup. Everything runs on the calling thread.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "PlayBot.h"

namespace marlowen {

// A fault of the user's input (a level that is not there, an unusable folder): the program says
// what it is and exits with 1.
class PlayError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct PlayOptions {
    int level = 1;
    int set = 24;
    uint32_t seed = 1;
    std::string assets;  // shipped files
    std::string data;    // writable directory; a fresh temporary one when empty
    std::string window = "680x1200";
    PlayPolicy policy = PlayPolicy::Hint;
    // Frames the run may take at most; 0: a bound from the level's move limit.
    int maxFrames = 0;
    // Swaps the run takes at most: it stops after the one that reaches it; 0: no bound.
    int maxMoves = 0;
    // --setting section.key=value overrides of the deployment settings, in order.
    std::vector<std::string> settings;
    // The engine's shared factor on every particle system's capacity, as a slow device lowers it.
    // Every system draws its random seed on every emission step whatever the factor, so the game
    // plays the same at any factor: headless nobody sees the particles, so none are emitted.
    float particleCountFactor = 0;
};

struct PlaySummary {
    int level = 0;
    int set = 0;
    uint32_t seed = 0;
    std::string result;  // "win", "lose", or "unfinished" when the frame bound was reached
    int stars = 0;
    int score = 0;
    int movesUsed = 0;
    int moveLimit = 0;
    std::vector<std::pair<int, int>> goalsLeft;  // (goal kind, count still needed)
    uint64_t frames = 0;
    double gameSeconds = 0;
    // The tutorial steps the bot followed, in order.
    std::vector<int> tutorialSteps;
    // Why the run stopped before the level ended, when that is a fault (not in the JSON): the
    // frame bound of a run without --frames, or a board that did not take the bot's swaps.
    std::string fault;
    // False when the player data could not be written at the end of the run.
    bool saved = true;
};

// What the session reports while it plays.
struct PlayObserver {
    // A swap the bot made was taken by the board: the move number, the swap.
    std::function<void(int move, const BoardSwap& swap)> onSwap;
    // The board settled after a move: the summary so far.
    std::function<void(int move, const BoardSwap& swap, const PlaySummary& now)> onMoveSettled;
    // The bot followed a tutorial step: a guided swap (board step) or a touch on its focus.
    std::function<void(int stepId, bool guidedSwap)> onTutorialStep;
    // A frame has run (before the bot looks at the board).
    std::function<void()> onFrame;
    // Then, with whether the board takes input now: answering true holds the bot back in this
    // frame (the benchmarks keep a settled board waiting to measure its frames).
    std::function<bool(bool boardTakesInput)> holdBot;
};

class PlaySession {
public:
    // The file in the data folder whose lock a running session holds.
    static constexpr const char* kLockFileName = ".marlowen-lock";

    explicit PlaySession(PlayOptions options);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    // Puts back the process-wide state a level session touches (director and clocks, pools and
    // caches, settings, the Java side): the state a fresh process starts from. The destructor
    // calls it; a program that runs other work between sessions calls it after that work.
    static void resetProcessState();

    // Checks the folders and the level (PlayError on a fault), builds the scene and plays until
    // the level ends or the frame bound is reached.
    PlaySummary run(const PlayObserver& observer = {});

private:
    void prepareFolders();
    void lockDataFolder();
    void loadLevel();
    void startEngine();
    static void answerDeviceFacts();
    PlaySummary summarise(const std::string& result) const;
    int frameBound() const;

    PlayOptions options_;
    std::string temporaryData_;  // removed at the end when the session made it
    int lockFd_ = -1;            // holds the data folder's lock while the session runs
    int moveLimit_ = 0;          // the level's moves once the board has started them
    std::vector<int> tutorialSteps_;
};

// The summary as one JSON object on one line.
std::string summaryJson(const PlaySummary& summary);
// The closing line of a run for people.
std::string summaryText(const PlaySummary& summary);

}  // namespace marlowen
