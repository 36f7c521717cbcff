/*
 * Sends a node along a curve with a particle trail beside it on the same curve. start takes the
 * curve's shape from controlOffsets, then gives the node a motion that ends in arrive and a timer
 * that calls turn. turn keeps the last position to find the direction of travel, and arrive stops
 * that timer before calling back. The lambdas hold a bare this, so the launcher must outlive the
 * flight.
 */
#include "Match3-Class/Efx/MissleLaunch.h"

#include <algorithm>
#include <cmath>

#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Particle/ParticleTool.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/scene/Node.h"

namespace {

// The literal constants of the flight's table.
constexpr float kHalfPi = 1.57f;
constexpr float kPi = 3.14f;

engine::Vec2 polar(float length, float angle) { return {length * std::cos(angle), length * std::sin(angle)}; }

}  // namespace

std::pair<engine::Vec2, engine::Vec2> MissleLaunch::controlOffsets(const engine::Vec2& d, float a, const engine::Vec2& startCell,
                                                                   int minColumn, int maxColumn) {
    const float length = d.length();
    // theta is the unsigned angle from the x axis, 0 to pi. The clamp keeps a quotient that
    // rounding pushed past 1 from turning acos into NaN, and a zero length skips the division.
    const float theta = length > 0 ? std::acos(std::clamp(d.x / length, -1.0f, 1.0f)) : 0.0f;
    const float r = std::min(length, 300.0f);
    engine::Vec2 p1 = polar(300, a);
    engine::Vec2 p2;
    if (d.x >= 0 && d.y >= 0 && theta < a) {
        // For d (300, 0) and a 0.9, theta is 0 and phi 0.9, so p1 is about (186, 470) and p2, at
        // angle 0.63 and length 600, about (485, 354).
        const float phi = a + theta / 3;
        p1 = phi <= kHalfPi ? engine::Vec2(r * std::cos(phi), 2 * r * std::sin(phi))
                            : engine::Vec2(-r * std::cos(kPi - phi), r * std::sin(kPi - phi));
        p2 = polar(2 * r, theta + 0.7f * (phi - theta));
    } else if (d.x >= 0 && d.y >= 0) {
        // For a flight straight up theta is about 1.57, so phi is about a: the curve leaves at the
        // base angle, and p2 lies 40% of the way from phi to theta.
        const float phi = a - (kHalfPi - theta);
        p1 = polar(r, phi);
        p2 = polar(2 * length, phi + 0.4f * (theta - phi));
    } else if (d.x < 0 && d.y > 0) {
        // psi is midway between a and theta. Between 0 and 3.14 both arms give an x of at most 0:
        // psi 1.0 and psi 2.14 both give about -324.
        const float psi = a + 0.5f * (theta - a);
        p2 = psi < kHalfPi ? engine::Vec2(-600 * std::cos(psi), 600 * std::sin(psi))
                           : engine::Vec2(-600 * std::cos(kPi - psi), 600 * std::sin(kPi - psi));
    } else if (d.x > 0 && d.y < 0) {
        p2 = std::fabs(d.y) <= 2 && startCell.x <= static_cast<float>(maxColumn - 1)
                 ? engine::Vec2(600 * std::cos(a / 2), 600 * std::sin(a / 4))
                 : polar(300, a / 2);
    } else {
        // Takes flights straight down and those to the left that do not rise. Straight down, theta
        // is about 1.57, so x is about 300 from the two lowest columns and about -600 from the
        // others.
        p2 = startCell.x <= static_cast<float>(minColumn + 1)
                 ? engine::Vec2(300 * std::sin(kPi - theta), 300 * std::cos(kPi - theta / 2))
                 : engine::Vec2(-600 * std::sin(kPi - theta), 600 * std::cos(kPi - theta));
    }
    return {p1, p2};
}

float MissleLaunch::headingRotation(float baseAngle, const engine::Vec2& from, const engine::Vec2& to) {
    const engine::Vec2 move = to - from;
    float heading = std::atan2(move.y, move.x) * 180.0f / 3.1415927f;
    if (heading < 0) heading += 360;
    // A base angle of 1.57 counts as 90 degrees: a move straight up has heading 90 and gives
    // rotation 0, a move to the right has heading 0 and gives 90.
    return baseAngle * 180.0f / kPi - heading;
}

void MissleLaunch::start(engine::Node* node, float baseAngle, const engine::Vec2& target, const engine::Vec2& startCell,
                         bool easeIn, CANDY_COLOR color) {
    // Each start overwrites the fields that turn and arrive read, so a launcher carries one flight
    // at a time.
    trail_ = engine::Node::create();
    node_ = node;
    baseAngle_ = baseAngle;
    target_ = target;
    last_ = node->getPosition();
    const engine::Vec2 from = last_;

    IG_TileMap* view = M3GVar::_IG_TileMap;
    const auto [p1, p2] = controlOffsets(target - from, baseAngle, startCell, view ? view->getMapMinX() : 0,
                                         view ? view->getMapMaxX() : 8);
    engine::ActionInterval* motion = engine::BezierTo::create(kFlightSeconds, {target, from + p1, from + p2});
    if (easeIn) motion = engine::EaseIn::create(motion, 1.8f);
    // The node runs a clone because one action instance can drive only one target; the trail runs
    // the original below.
    node->runAction(engine::Sequence::create(motion->clone(), engine::DelayTime::create(0.01f),
                                             engine::CallFunc::create([this] { arrive(); })));
    node->schedule([this](float) { turn(); }, kTurnKey);

    for (const char* file : {"p_candy_4_light.plist", "p_candy_4_light01.plist"}) {
        if (engine::ParticleSystemQuad* light = engine::ParticleSystemQuad::create(file)) {
            light->resetSystem();
            light->setDuration(kFlightSeconds);
            trail_->addChild(light);
        }
    }
    ParticleTool::playCandyXParticle(trail_, color);
    if (engine::Node* parent = node->getParent()) parent->addChild(trail_);
    trail_->setPosition(from);
    trail_->runAction(motion);
    node->setLocalZOrder(100);
}

void MissleLaunch::turn() {
    const engine::Vec2 p = node_->getPosition();
    // Without a move there is no direction: atan2(0, 0) would yield heading 0 and jerk the node
    // round.
    if (p == last_) return;
    node_->setRotation(headingRotation(baseAngle_, last_, p));
    last_ = p;
}

void MissleLaunch::arrive() {
    node_->unschedule(kTurnKey);
    if (callback_) callback_();
}
