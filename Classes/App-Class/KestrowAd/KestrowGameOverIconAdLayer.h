#pragma once
// The in-house icon strip of the level-win screen. It is a node of the win layout, made by its
// loader; the strip's cells and their table come with the in-house ad network.
#include "engine/base/Create.h"
#include "engine/scene/Layer.h"

class KestrowGameOverIconAdLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(KestrowGameOverIconAdLayer)

protected:
    KestrowGameOverIconAdLayer() = default;
};
