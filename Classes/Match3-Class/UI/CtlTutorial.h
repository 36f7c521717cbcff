#pragma once
// The guided tutorials of the level scene. So far no tutorial ever runs.
class TutorialNode;

class CtlTutorial {
public:
    static CtlTutorial* getInstance();

    // The running tutorial step, or null.
    TutorialNode* getCurrentTutorial() const { return current_; }

private:
    CtlTutorial() = default;

    TutorialNode* current_ = nullptr;
};
