#pragma once
// The slide-out settings drawer. In the level scene it is part of the scene's layout; the scene
// marks it as being there and switches its touches off while the level opens. The menu, the
// switches and the ways out come with the drawer's own work; so far it keeps what the scene
// tells it.
#include <cstdint>

#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "engine/base/Create.h"

enum SCENE_TYPE : int32_t {
    SCENE_TYPE_MAP = 0,
    SCENE_TYPE_GAME = 1,
};

class LySettings : public QCoreLayer {
public:
    ENGINE_CREATE_FUNC(LySettings)
    // The drawer read from "lySettings"; null when the file cannot be read.
    static LySettings* Layer();

    void setSceneType(SCENE_TYPE type) { sceneType_ = type; }
    SCENE_TYPE getSceneType() const { return sceneType_; }
    void setCanTouch(bool canTouch) { canTouch_ = canTouch; }
    bool isCanTouch() const { return canTouch_; }

protected:
    LySettings() = default;

private:
    SCENE_TYPE sceneType_ = SCENE_TYPE_MAP;
    bool canTouch_ = true;
};
