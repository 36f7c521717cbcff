#include "engine/layout/TimelineProperties.h"

#include <map>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutSpriteFrames.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

using json11::Json;

Vec2 vec2(const Json& value) {
    return Vec2(static_cast<float>(value[0].number_value()), static_cast<float>(value[1].number_value()));
}

float number(const Json& value) { return static_cast<float>(value.number_value()); }

uint8_t byte(const Json& value) { return static_cast<uint8_t>(value.int_value()); }

Color3B color(const Json& value) { return Color3B(byte(value[0]), byte(value[1]), byte(value[2])); }

using Decoded = TimelineDecodedValue;

Decoded decodedPair(float x, float y) {
    Decoded decoded;
    decoded.x = x;
    decoded.y = y;
    return decoded;
}

Decoded decodedColor(Color3B value) {
    Decoded decoded;
    decoded.color = value;
    return decoded;
}

Decoded decodedByte(uint8_t value) {
    Decoded decoded;
    decoded.byte = value;
    return decoded;
}

Decoded decodedFlag(bool value) {
    Decoded decoded;
    decoded.flag = value;
    return decoded;
}

// Each built-in setter reads its value as its decoder does, so that setting a decoded value is
// setting the value.
std::map<std::string, TimelinePropertyAnimator> builtins() {
    std::map<std::string, TimelinePropertyAnimator> animators;
    animators["position"] = {[](Node* node, const Json& v) { node->setPosition(vec2(v)); },
                             [](const Json&, const Json& to, float d) -> ActionInterval* {
                                 return MoveTo::create(d, vec2(to));
                             },
                             [](const Json& v) {
                                 const Vec2 at = vec2(v);
                                 return decodedPair(at.x, at.y);
                             },
                             [](Node* node, const Decoded& v) { node->setPosition(Vec2(v.x, v.y)); }};
    animators["scale"] = {[](Node* node, const Json& v) { node->setScale(number(v[0]), number(v[1])); },
                          [](const Json&, const Json& to, float d) -> ActionInterval* {
                              return ScaleTo::create(d, number(to[0]), number(to[1]));
                          },
                          [](const Json& v) { return decodedPair(number(v[0]), number(v[1])); },
                          [](Node* node, const Decoded& v) { node->setScale(v.x, v.y); }};
    animators["rotation"] = {[](Node* node, const Json& v) { node->setRotation(number(v)); },
                             [](const Json&, const Json& to, float d) -> ActionInterval* {
                                 return RotateTo::create(d, number(to));
                             },
                             [](const Json& v) { return decodedPair(number(v), 0); },
                             [](Node* node, const Decoded& v) { node->setRotation(v.x); }};
    animators["opacity"] = {[](Node* node, const Json& v) { node->setOpacity(byte(v)); },
                            [](const Json&, const Json& to, float d) -> ActionInterval* {
                                return FadeTo::create(d, byte(to));
                            },
                            [](const Json& v) { return decodedByte(byte(v)); },
                            [](Node* node, const Decoded& v) { node->setOpacity(v.byte); }};
    animators["color"] = {[](Node* node, const Json& v) { node->setColor(color(v)); },
                          [](const Json&, const Json& to, float d) -> ActionInterval* {
                              return TintTo::create(d, color(to));
                          },
                          [](const Json& v) { return decodedColor(color(v)); },
                          [](Node* node, const Decoded& v) { node->setColor(v.color); }};
    animators["visible"] = {[](Node* node, const Json& v) { node->setVisible(v.bool_value()); }, nullptr,
                            [](const Json& v) { return decodedFlag(v.bool_value()); },
                            [](Node* node, const Decoded& v) { node->setVisible(v.flag); }};
    animators["displayFrame"] = TimelineProperties::displayFrameAnimator();
    return animators;
}

std::map<std::string, TimelinePropertyAnimator>& registry() {
    static std::map<std::string, TimelinePropertyAnimator> animators = builtins();
    return animators;
}

uint64_t animatorsGeneration = 0;
uint64_t animatorsRevision = 0;

}  // namespace

void TimelineProperties::registerAnimator(const std::string& property, TimelinePropertyAnimator animator) {
    // An animator replaced in place keeps its address; only whether a property can be set at all
    // changes what was worked out.
    auto [entry, added] = registry().try_emplace(property);
    const bool couldSet = static_cast<bool>(entry->second.set);
    entry->second = std::move(animator);
    ++animatorsRevision;
    if (added || couldSet != static_cast<bool>(entry->second.set)) ++animatorsGeneration;
}

const TimelinePropertyAnimator* TimelineProperties::find(const std::string& property) {
    auto it = registry().find(property);
    return it == registry().end() ? nullptr : &it->second;
}

void TimelineProperties::reset() {
    registry() = builtins();
    ++animatorsGeneration;
    ++animatorsRevision;
}

uint64_t TimelineProperties::generation() { return animatorsGeneration; }

uint64_t TimelineProperties::revision() { return animatorsRevision; }

// The sprite's frame jumps at each keyframe; on a node that is no sprite nothing happens.
TimelinePropertyAnimator TimelineProperties::displayFrameAnimator() {
    return {[](Node* node, const json11::Json& value) {
                auto* sprite = dynamic_cast<Sprite*>(node);
                if (sprite == nullptr) return;
                LayoutSpriteFrameRef reference{value["sheet"].string_value(), value["frame"].string_value()};
                if (SpriteFrame* frame = LayoutSpriteFrames::resolve(reference, "", nullptr)) sprite->setSpriteFrame(frame);
            },
            nullptr};
}

}  // namespace engine
