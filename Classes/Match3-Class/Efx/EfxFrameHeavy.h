#pragma once
// A handful of candy shards thrown out of a cell: small sprites that burst from the cell's centre
// in an upward fan, play the plain candy's death animation of the cell's colour, fall under a
// constant gravity with air drag, shrink and vanish after half a second. The node itself is never
// added to the scene; the shards belong to the level scene's upper effect layer. Every draw comes
// from the engine's shared generator.
#include <array>
#include <vector>

#include "Match3-Class/Candy/CandyDefine.h"
#include "Match3-Class/Common/M3Define.h"
#include "Match3-Class/Efx/CVector.h"
#include "engine/scene/Node.h"

class EfxFrameHeavy : public engine::Node {
public:
    // The length of a velocity whose angle lies strictly between the two angles is multiplied by
    // the factor.
    struct AngleFactor {
        float from, to, factor;
    };

    static EfxFrameHeavy* create();

    void start(const engine::Vec2& cell, CANDY_COLOR color);

    void setEllipse(float x, float y) { ellipse_ = {x, y}; }
    void setInitDir(float from, float to) { initDir_ = {from, to}; }
    void setHeavy(const CVector& gravity) { gravity_ = gravity; }
    void setPieceCntRange(const std::vector<int>& range) { countRange_ = range; }
    void setPieceScaleRange(const std::vector<float>& range) { scaleRange_ = range; }
    void setPieceSpeedRange(const std::vector<float>& range) { speedRange_ = range; }

    // The throw of one shard: the direction and speed drawn, through the ellipse and the factors.
    CVector throwVelocity(float degrees, float speed) const;

protected:
    EfxFrameHeavy() = default;

private:
    std::array<float, 2> ellipse_{5, 10};
    std::vector<float> speedRange_{0.6f, 1.1f};
    std::vector<AngleFactor> angleFactors_{{60, 120, 2}};
    std::array<float, 2> initDir_{30, 150};
    std::vector<int> countRange_{4, 5};
    double spawnRadius_ = 3.0;
    std::vector<float> scaleRange_{0.65f, 0.95f};
    CVector gravity_{270, 2.0f};
};
