#pragma once
// The light of the normal-mapped particle shader: a sprite that only carries the light's colours
// and height; its position is the light's position. It is never added to a scene.
#include <string>

#include "engine/render/RenderTypes.h"
#include "engine/scene/Sprite.h"

class ClightSprite : public engine::Sprite {
public:
    // Autoreleased; null when the picture cannot be had.
    static ClightSprite* create(const std::string& picture);
    ~ClightSprite() override;

    const engine::Vec4& getDiffuseLight() const { return diffuseLight_; }
    void setDiffuseLight(const engine::Vec4& colour) { diffuseLight_ = colour; }
    const engine::Vec4& getAmbientLight() const { return ambientLight_; }
    void setAmbientLight(const engine::Vec4& colour) { ambientLight_ = colour; }
    float getLightHeight() const { return lightHeight_; }
    void setLightHeight(float height) { lightHeight_ = height; }

private:
    ClightSprite() = default;

    engine::Vec4 diffuseLight_{1, 1, 1, 1};
    engine::Vec4 ambientLight_{1, 1, 1, 1};
    float lightHeight_ = 0;
};
