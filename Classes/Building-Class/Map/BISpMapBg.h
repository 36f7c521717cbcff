#pragma once
// The terrain of the house map: one sprite over the whole map whose texture is the blend map of
// four tiled terrain textures, mixed by the "map_terrain" program (one for the process).
#include "engine/scene/Sprite.h"

namespace engine {
class GLProgram;
}

namespace building {

class SpMapBg : public engine::Sprite {
public:
    static SpMapBg* create(const std::string& blendMap);
    ~SpMapBg() override;

    // Binds the four terrain textures (repeated, linear) and their repeat counts to the program.
    void setup();
    // Built once from "map_terrain.vert" and "map_terrain.frag" and kept.
    static engine::GLProgram* getShadowProgram();

protected:
    SpMapBg();
};

}  // namespace building
