#pragma once
// The tutorial steps and the queue of live step overlays. The step table is read once per
// process from "game_tutorial_config" + level type + ".json" (falling back to
// "game_tutorial_config.json"), at the first step lookup. The queue keeps the overlays in the
// order they entered the scene: only the front one is shown and active, and the next fades in
// when it closes. The queue does not own the overlays (the scene graph does); an overlay that
// leaves the scene without closing is dropped when the board next asks for the current one.
// Engine thread only.
#include <deque>
#include <map>
#include <optional>

#include "Match3-Class/UI/TutorialStep.h"

class TutorialNode;

class CtlTutorial {
public:
    static CtlTutorial* getInstance();

    // Fills the step table from the file unless it already holds steps. A missing or unreadable
    // file leaves it empty.
    void initConfig();
    // The step with that id (the table is filled first when empty); none for an unknown id.
    std::optional<s_tutorial_step> getStepWithId(int32_t id);

    // Appends an overlay: shown at once (it fades in) when the queue was empty, hidden otherwise.
    void pushTutorialNode(TutorialNode* node);
    // Drops the front overlay and fades in the next one.
    void popupTutorialNode();
    // The overlay on screen, dropping any at the front that left the scene; null when none.
    TutorialNode* getCurrentTutorial();
    // Empties the queue; the overlays are left as they are.
    void clearTutorialNode() { queue_.clear(); }
    // An overlay being destroyed leaves the queue.
    void forgetTutorialNode(TutorialNode* node);

    // The name of the step file for a level type, as the file utilities find it.
    static std::string configFileName(int32_t levelType);
    // Tests: forgets the steps, so the next lookup reads the file again.
    void clearConfig() { steps_.clear(); }
    size_t getStepCount() const { return steps_.size(); }

private:
    CtlTutorial() = default;

    std::map<int32_t, s_tutorial_step> steps_;
    std::deque<TutorialNode*> queue_;
};
