#pragma once
// Cuts a picture into a grid of frames and appends them to its system's frame list when enabled.
// Cell k (start frame + i) lies in column k mod columns; with row order 1 row 0 is the picture's
// top row, otherwise its bottom row, so frames run left to right, then up (or down).
#include "Match3-Class/Particle/ParticleSystemModule.h"

namespace engine {
class SpriteFrame;
class Texture2D;
}  // namespace engine

class TextureSheetAnimationModule : public ParticleSystemModule {
public:
    TextureSheetAnimationModule() : ParticleSystemModule(PARTICLE_MODULE_TEXTURE_SHEET) {}

    void init() override {}
    // Enabled with an owner: frames 0 to frame count - 1 go into the owner's frame list.
    void onEnable(bool enabled) override;
    // Frame i of the sheet (autoreleased), or null without a sheet picture or a grid of no cells.
    engine::SpriteFrame* generateSpriteFrame(int index);

    float columns = 0, rows = 0;
    int startFrame = 0;
    int frameCount = 0;
    int cycles = 0;  // kept; nothing depends on it
    int rowOrder = 0;
    float frameWidth = 0, frameHeight = 0;  // points, set by each frame made
    bool randomStartFrame = false;
    engine::Texture2D* sheet = nullptr;  // not retained
};
