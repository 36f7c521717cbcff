#pragma once
// One row of the task board, from the layout "IG_Task": the task's icon and description, up to
// three stage marks, and the confirm button with the cost of one stage. On each opening it
// replays the change the last stage end left (new task, stage done, task complete: the row
// state), and its confirm button leads to the task: room-pack check, star check, the flight of
// the stars from the map's counter to the button, then the start of the stage. The balance
// itself is spent by the runner when the stage ends. Engine thread only.
#include <cstdint>
#include <string>

#include "Building-Class/Common/Utils/BIQCoreLayer.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

namespace building {

class LyTask;
class QCoreBtn;
struct s_task_info;

class IG_Task : public QCoreLayer {
public:
    static constexpr const char* kLayout = "IG_Task";
    static constexpr const char* kStarFlyLayout = "IG_MapStarFly";
    static constexpr const char* kInKey = "igTask_in111";
    static constexpr const char* kCompleteKey = "igTask_btnOk_complete";
    static constexpr int32_t kGoneState = 99;
    static constexpr int32_t kStarFrames = 10;  // frames between two flying stars
    static constexpr float kFlightSeconds = 0.8f;

    // A new row from its layout; null (logged) when the layout cannot be read.
    static IG_Task* Layer();
    static IG_Task* create();

    void setTaskName(const std::string& name) { taskName_ = name; }
    const std::string& getTaskName() const { return taskName_; }
    void setLyTask(LyTask* board) { board_ = board; }
    void setLyTaskIdx(int32_t index) { index_ = index; }
    int32_t getLyTaskIdx() const { return index_; }
    // Plays the animation of the row state, saves the state that follows and returns the
    // animation's length in seconds.
    float playTaskAnim();

    void onEnter() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

protected:
    IG_Task() = default;

private:
    void bindMembers();
    void showStageMarks(const s_task_info& task, int32_t curStage, int32_t state);
    float playStageDone(int32_t curStage);
    float playCompletion(const char* finish);
    void onConfirm();
    void onPackReady();
    void flyStars(int32_t cost, int32_t balance);

    QCoreBtn* btnOk_ = nullptr;
    engine::Label* des_ = nullptr;
    engine::Sprite* icon_ = nullptr;
    QCoreLayer* stages_[3] = {nullptr, nullptr, nullptr};
    std::string taskName_;
    LyTask* board_ = nullptr;  // the board that holds the row
    int32_t index_ = -1;
};

}  // namespace building
