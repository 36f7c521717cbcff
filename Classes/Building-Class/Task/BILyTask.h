#pragma once
// The task board, from the layout "lyTask": the current tasks as rows (IG_Task) on "spBg", above
// the day panel with the story day and its experience bar. On opening it builds the rows from the
// current-task list (finished tasks leave the list the first time they are shown), and after its
// "in" timeline plays the rows' changes: completions first, then the remaining rows close the
// gaps and new tasks slide in 0.1 s apart, while the day bar runs to the new experience. One
// click gate serves the close button and every row's confirm button: only the first press acts.
// Engine thread only.
#include <cstdint>
#include <vector>

#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Label;
class ProgressTimer;
class Sprite;
}  // namespace engine

namespace building {

class IG_Task;
class QCoreBtn;

class LyTask : public QCoreLayer {
public:
    static constexpr const char* kLayout = "lyTask";
    static constexpr const char* kEnterKey = "LyTask::onEnter";
    static constexpr float kMoveSeconds = 1.0f / 6;
    static constexpr float kNewRowGap = 0.1f;

    // The board, unparented; null (logged) when its layout cannot be read.
    static LyTask* Layer();
    static LyTask* create();

    // The place of row `index` (0 at the top) on "spBg".
    engine::Vec2 getPositionByIdx(int32_t index) const;
    bool getBtnCanClick() const { return btnCanClick_; }
    void setBtnCanClick(bool canClick) { btnCanClick_ = canClick; }
    // True lets touches reach the rows ("bgButton" behind them); false covers the board.
    void setTouchEnable(bool enable);
    // Plays "out" with touches covered and leaves the map.
    void closeLayer();

    void onEnter() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    const std::vector<engine::RefPtr<IG_Task>>& getActiveRows() const { return activeRows_; }
    const std::vector<engine::RefPtr<IG_Task>>& getPlacedRows() const { return placedRows_; }

protected:
    LyTask() = default;

private:
    void bindMembers();
    void showDay();
    void buildRows();
    void playEntrance();
    void runDayProgress();

    QCoreBtn* btnClose_ = nullptr;
    engine::Sprite* spBg_ = nullptr;
    engine::Node* ndDay_ = nullptr;
    engine::Node* ndDayUnfinished_ = nullptr;
    engine::Node* ndDayFinished_ = nullptr;
    engine::Label* lbDayFinished_ = nullptr;
    engine::Sprite* spProcess_ = nullptr;
    engine::ProgressTimer* progress_ = nullptr;
    engine::Label* lbDay_ = nullptr;
    engine::Label* lbProcess_ = nullptr;
    bool btnCanClick_ = true;
    bool opened_ = false;
    std::vector<engine::RefPtr<IG_Task>> placedRows_;  // shown at their places at once
    std::vector<engine::RefPtr<IG_Task>> activeRows_;  // unfinished tasks, in list order
    std::vector<bool> newRows_;                        // per active row: never shown before
};

}  // namespace building
