#pragma once
// Effect timings tuned in the layout editor: the custom properties of the layout file
// "veeConfig", read once at launch into process-wide values that the board effects and the level
// scene's shakes read for the rest of the run. A second read overwrites them.
#include <string>

#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "engine/base/Create.h"

class VeeConfig : public QCoreLayer {
public:
    static float _rainbowShot;
    // Seconds between the rainbow-light effect's steps.
    static float _rainbowBeat;
    static float _iceTime;
    static float _veeSoundTime;
    // The eleven board shakes, in the text form the level scene parses.
    static std::string _shake;

    ENGINE_CREATE_FUNC(VeeConfig)
    // Reads "veeConfig" into the statics; the node itself is of no further use. Null when the
    // file cannot be read (the statics keep their values).
    static VeeConfig* Layer();

    bool onAssignLayoutCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;

protected:
    VeeConfig() = default;
};
