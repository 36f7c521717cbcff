#pragma once
// Runs a function when the frame is drawn (the game's own GL passes).
#include <cstdint>
#include <functional>

#include "engine/base/AffineTransform.h"
#include "engine/render/RenderCommand.h"

namespace engine {

class CustomCommand : public RenderCommand {
public:
    CustomCommand() : RenderCommand(Type::CUSTOM_COMMAND) {}

    void init(float globalOrder) { setGlobalOrder(globalOrder); }
    void init(float globalOrder, const AffineTransform& modelView, uint32_t flags = 0) {
        setGlobalOrder(globalOrder);
        modelView_ = modelView;
        flags_ = flags;
    }
    const AffineTransform& getModelView() const { return modelView_; }
    uint32_t getFlags() const { return flags_; }

    std::function<void()> func;

private:
    AffineTransform modelView_;
    uint32_t flags_ = 0;
};

}  // namespace engine
