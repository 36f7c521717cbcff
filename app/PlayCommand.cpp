// marlowen play: one level of the shipped files played headless by a bot, with one line per move
// and a closing summary (or the summary alone as JSON).
#include <cstdio>
#include <iostream>
#include <limits>
#include <memory>

#include "BoardText.h"
#include "Commands.h"
#include "PlaySession.h"

namespace marlowen {
namespace {

// Holds the flags of this subcommand alone; seed, folders, window, frames and settings come from
// the global options and are joined with these in runPlay.
struct PlayFlags {
    int level = 1;
    int set = 24;
    std::string policy = "hint";
    bool trace = false;
    bool json = false;
};

// Writes kind:count pairs with a space between them, such as [1:5 3:12], and [] when no goal is
// left.
std::string goalsText(const PlaySummary& summary) {
    std::string text;
    for (const auto& [kind, count] : summary.goalsLeft) {
        text += (text.empty() ? "" : " ") + std::to_string(kind) + ":" + std::to_string(count);
    }
    return "[" + text + "]";
}

// Throws with exit code 1 instead of exiting, so objects still on the stack are destroyed first.
[[noreturn]] void fail(const std::string& message) {
    std::cerr << "marlowen play: " << message << "\n";
    throw CLI::RuntimeError(1);
}

void runPlay(const PlayFlags& flags, const GlobalOptions& options) {
    PlayOptions play;
    play.level = flags.level;
    play.set = flags.set;
    play.seed = options.seed;
    play.assets = options.assets;
    play.data = options.data;
    play.window = options.window;
    // A negative count becomes 0, which stands for no frame limit.
    play.maxFrames = std::max(options.frames, 0);
    play.settings = options.settings;
    // The parser already limits the text to the two names; this call turns it into the enum value.
    if (!parsePlayPolicy(flags.policy, play.policy)) fail("--policy must be hint or random, not " + flags.policy);

    // With --json the standard output carries the JSON object alone.
    std::FILE* progress = flags.json ? stderr : stdout;
    // The handlers capture local variables by reference, so the observer must not be used after
    // this function returns.
    PlayObserver observer;
    observer.onMoveSettled = [&](int move, const BoardSwap& swap, const PlaySummary& now) {
        // With --json the move lines are dropped, but a requested board trace is still printed, to
        // the error output.
        if (!flags.json) {
            std::fprintf(progress, "move %d: %s score %d goals left %s\n", move, swapText(swap).c_str(), now.score,
                         goalsText(now).c_str());
        }
        if (flags.trace) std::fprintf(progress, "%s", boardText().c_str());
        // Flushed after each move, so progress shows while a long level is still running, also
        // through a pipe.
        std::fflush(progress);
    };

    observer.onTutorialStep = [&](int stepId, bool guidedSwap) {
        if (flags.json) return;
        std::fprintf(progress, "tutorial step %d followed: %s\n", stepId,
                     guidedSwap ? "the guided swap is the next move" : "its focus touched");
        std::fflush(progress);
    };

    // Declared outside the try block so that it outlives the session, which is destroyed before
    // the summary is printed.
    PlaySummary summary;
    try {
        PlaySession session(play);
        // A PlayError from setting up the session or from the run ends the command without a
        // summary.
        summary = session.run(observer);
    } catch (const PlayError& error) {
        fail(error.what());
    }
    if (flags.json) {
        std::printf("%s\n", summaryJson(summary).c_str());
    } else {
        std::printf("%s\n", summaryText(summary).c_str());
    }
    std::fflush(stdout);
    // A fault found during the run comes back inside the summary. The summary is printed first,
    // then the fault goes to the error output and the exit code becomes 1.
    if (!summary.fault.empty()) fail(summary.fault);
}

}  // namespace

// The flags are held by a shared pointer that the callback copies, because they are filled and
// read after this function has returned.
void addPlayCommand(CLI::App& app, GlobalOptions& options) {
    auto flags = std::make_shared<PlayFlags>();
    CLI::App* play = app.add_subcommand("play", "play one level headless with a bot, as a player would");
    play->fallthrough();  // --seed, --assets, --data, --window and --frames are the program's own
    play->add_option("--level", flags->level, "level number")
        ->capture_default_str()
        ->check(CLI::Range(1, std::numeric_limits<int>::max()));
    play->add_option("--set", flags->set, "level set T (the files levels<T>.png, levelsIndex<T>.png)")
        ->capture_default_str()
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    play->add_option("--policy", flags->policy,
                     "hint: the swap the game's hint search ranks first; random: a valid swap drawn from the seed")
        ->capture_default_str()
        ->check(CLI::IsMember({"hint", "random"}));
    play->add_flag("--trace", flags->trace, "print the board as text after each settled move");
    play->add_flag("--json", flags->json, "print the summary alone, as one JSON object");
    play->footer("The program's own options work here too: --seed S, --assets DIR, --data DIR (default: a fresh\n"
                 "temporary folder), --window WxH, --frames N (stop after N frames; 0: until the level ends),\n"
                 "--setting SECTION.KEY=VALUE (override a deployment setting of marlowen.ini; repeatable).\n"
                 "Particle systems run with their capacity at 0 (none is emitted); the game plays as it does\n"
                 "with them shown.\n\n" +
                 std::string(kBoardTextLegend) +
                 "\n\nJSON summary: {\"level\", \"set\", \"seed\", \"result\": \"win\"|\"lose\", \"stars\", \"score\","
                 " \"movesUsed\", \"moveLimit\", \"goalsLeft\": [[kind, count], ...], \"frames\", \"gameSeconds\"}");
    // The settings are not applied here; runPlay hands them to the session with the other options.
    play->callback([flags, &options] { runPlay(*flags, options); });
}

}  // namespace marlowen
