#pragma once
// The panel that shows the level's goals when a level opens and holds the board back until it
// closes. The level scene adds it on entering, while the loading transition still plays; on
// "EVENT_ENTER_GAME" it plays its entrance ("in1" or "in2" by the number of goals), and when that
// ends it starts the board and removes itself. A tap on the panel closes it early through its
// closing timeline ("in1 out", "in2 out"). Whichever ending comes first wins; removing the tip
// cancels the other. It shows at most two goals, one per goal place, and creates the water of a
// water level (goal kind 8).
#include <string>

#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "engine/base/RefPtr.h"

namespace engine {
class EventListenerCustom;
}

class LyGameTip : public QCoreLayer {
public:
    static constexpr const char* kEnterGameEvent = "EVENT_ENTER_GAME";

    static LyGameTip* create();
    // The tip read from the layout the current level asks for (layoutFileFor); unparented.
    static LyGameTip* Layer();
    // "lyGameTip" for a level other than 1 at or above the highest unlocked level, or once the
    // highest unlocked level is above 6; else "lyGameTip1".
    static std::string layoutFileFor(int32_t level, int32_t maxLevel);

    ~LyGameTip() override;

    void onEnter() override;
    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    bool isLayoutLoaded() const { return layoutLoaded_; }

    engine::Node* getGoalNode(int index) const { return index == 0 ? ndGoal1_ : index == 1 ? ndGoal2_ : nullptr; }

protected:
    LyGameTip();

private:
    void onEnterGame();
    void onTap();
    // Starts the board and removes the tip; the first call only.
    void finish();
    int goalCount() const;

    engine::Node* ndGoal1_ = nullptr;
    engine::Node* ndGoal2_ = nullptr;
    QCoreBtn* lyTouch1_ = nullptr;
    engine::RefPtr<engine::EventListenerCustom> enterGameListener_;
    bool layoutLoaded_ = false;
    bool finished_ = false;
};
