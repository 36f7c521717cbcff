#pragma once
// The slide-out settings drawer. In the level scene it is part of the scene's layout: the scene
// marks it as being there (scene type 1) and switches its touches off while the level opens. The
// menu button and the back key open and close it (a toggle takes no second press for 0.2 s);
// it carries the music and sound switches and the ways out: back to the map, replay through a
// level popup (tag 1033), the rate prompt and the exit dialog (tag 1032). Leaving or replaying
// the level from here reports its end to the statistics.
//
// The widget layer's back-handled flag stays set after the first back-key press the drawer
// takes, so the toggle does not consult it; the 0.2 s lock alone guards repeated presses.
#include <cstdint>

#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "engine/base/Create.h"

enum SCENE_TYPE : int32_t {
    SCENE_TYPE_MAP = 0,
    SCENE_TYPE_GAME = 1,
};

class MySwitchBtn;

class LySettings : public QCoreLayer {
public:
    static constexpr int kReplayPopupTag = 1033;
    static constexpr int kPromptTag = 1032;
    static constexpr float kToggleLock = 0.2f;

    ENGINE_CREATE_FUNC(LySettings)
    // The drawer read from "lySettings"; null when the file cannot be read.
    static LySettings* Layer();

    void setSceneType(SCENE_TYPE type) { sceneType_ = type; }
    SCENE_TYPE getSceneType() const { return sceneType_; }
    void setCanTouch(bool canTouch) { canTouch_ = canTouch; }
    bool isCanTouch() const { return canTouch_; }
    bool isOpen() const { return open_; }

    bool onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void onEnter() override;
    void onKeyBack() override { showOrCloseClick(nullptr, 0); }

    void showOrCloseLy();
    void showOrCloseClick(QCoreBtn* button, int32_t tag);
    void showOrCloseClick2(QCoreBtn* button, int32_t tag);
    void onMusic(QCoreBtn* button, int32_t tag);
    void onSound(QCoreBtn* button, int32_t tag);
    void onBackToMap(QCoreBtn* button, int32_t tag);
    void onRetry(QCoreBtn* button, int32_t tag);
    void onEvaluate(QCoreBtn* button, int32_t tag);
    void onExitGame(QCoreBtn* button, int32_t tag);

protected:
    LySettings() = default;

private:
    // The level's end as this drawer reports it: the statistics event, the replay upload, the
    // end type and the analytics events.
    static void reportLevelEnd(bool replay);

    SCENE_TYPE sceneType_ = SCENE_TYPE_MAP;
    bool open_ = false;
    bool toggleLocked_ = false;
    QCoreBtn* btnClose_ = nullptr;
    QCoreBtn* btnMenu_ = nullptr;
    QCoreBtn* btnMenu1_ = nullptr;
    QCoreBtn* btnMenu2_ = nullptr;
    MySwitchBtn* btnSwitchMusic_ = nullptr;
    MySwitchBtn* btnSwitchSound_ = nullptr;
    QCoreBtn* btnBackToMap_ = nullptr;
    QCoreBtn* btnRetry_ = nullptr;
    QCoreBtn* btnEvaluate_ = nullptr;
    QCoreBtn* btnExit_ = nullptr;
    bool muteNext_ = false;
    bool canTouch_ = true;
    bool layoutLoaded_ = false;
};
