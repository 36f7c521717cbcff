#pragma once
// The guided tutorials of the level scene.
class TutorialNode;

class CtlTutorial {
public:
    static CtlTutorial* getInstance();

    // The running tutorial overlay, null when none.
    TutorialNode* getCurrentTutorial() const { return current_; }

private:
    CtlTutorial() = default;

    TutorialNode* current_ = nullptr;
};
