/*
 * Keeps a table from property names to animators, each a setter for a keyframe's value and, where
 * the property can move gradually, a maker of the action that leads to the next one. The table
 * starts with the built-in properties; registerAnimator adds or replaces entries and reset
 * restores the built-ins. Two counters record these changes, so that results worked out from the
 * table can be checked for age.
 */
#include "engine/layout/TimelineProperties.h"

#include <map>

#include "engine/actions/Actions.h"
#include "engine/layout/LayoutSpriteFrames.h"
#include "engine/layout/TimelineValues.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

using json11::Json;
using timelinevalues::byte;
using timelinevalues::color;
using timelinevalues::number;
using timelinevalues::vec2;

std::map<std::string, TimelinePropertyAnimator> builtins() {
    std::map<std::string, TimelinePropertyAnimator> animators;
    // The makers ignore the keyframe they start from and pass the action only the duration and the
    // end value.
    animators["position"] = {[](Node* node, const Json& v) { node->setPosition(vec2(v)); },
                             [](const Json&, const Json& to, float d) -> ActionInterval* {
                                 return MoveTo::create(d, vec2(to));
                             },
                             TimelineBuiltIn::Position};
    animators["scale"] = {[](Node* node, const Json& v) { node->setScale(number(v[0]), number(v[1])); },
                          [](const Json&, const Json& to, float d) -> ActionInterval* {
                              return ScaleTo::create(d, number(to[0]), number(to[1]));
                          },
                          TimelineBuiltIn::Scale};
    animators["rotation"] = {[](Node* node, const Json& v) { node->setRotation(number(v)); },
                             [](const Json&, const Json& to, float d) -> ActionInterval* {
                                 return RotateTo::create(d, number(to));
                             },
                             TimelineBuiltIn::Rotation};
    animators["opacity"] = {[](Node* node, const Json& v) { node->setOpacity(byte(v)); },
                            [](const Json&, const Json& to, float d) -> ActionInterval* {
                                return FadeTo::create(d, byte(to));
                            },
                            TimelineBuiltIn::Opacity};
    animators["color"] = {[](Node* node, const Json& v) { node->setColor(color(v)); },
                          [](const Json&, const Json& to, float d) -> ActionInterval* {
                              return TintTo::create(d, color(to));
                          },
                          TimelineBuiltIn::Color};
    // With no action maker, visibility has no steps in between and changes only when a value is
    // set.
    animators["visible"] = {[](Node* node, const Json& v) { node->setVisible(v.bool_value()); }, nullptr,
                            TimelineBuiltIn::Visible};
    animators["displayFrame"] = TimelineProperties::displayFrameAnimator();
    return animators;
}

// Built on first use, so the table is ready even for a call made while other globals are still
// being initialised.
std::map<std::string, TimelinePropertyAnimator>& registry() {
    static std::map<std::string, TimelinePropertyAnimator> animators = builtins();
    return animators;
}

// The revision grows with every registration and reset, the generation only when a property is
// added, gains or loses its setter, or the table is reset. Replacing the "position" animator by
// another with a setter takes the revision from 0 to 1 and leaves the generation at 0.
uint64_t animatorsGeneration = 0;
uint64_t animatorsRevision = 0;

}  // namespace

void TimelineProperties::registerAnimator(const std::string& property, TimelinePropertyAnimator animator) {
    // An animator replaced in place keeps its address; only whether a property can be set at all
    // changes what was worked out.
    auto [entry, added] = registry().try_emplace(property);
    // Read before the assignment below overwrites the entry.
    const bool couldSet = static_cast<bool>(entry->second.set);
    entry->second = std::move(animator);
    ++animatorsRevision;
    if (added || couldSet != static_cast<bool>(entry->second.set)) ++animatorsGeneration;
}

// Null for an unknown property. The pointer stays good while other properties are added, since map
// entries do not move, but reset replaces the entries and ends its use.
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
                // In json11 a missing key reads as null and its string as empty, so an incomplete
                // value still gives a reference to look up.
                LayoutSpriteFrameRef reference{value["sheet"].string_value(), value["frame"].string_value()};
                // A frame that cannot be resolved leaves the sprite showing the one it has.
                if (SpriteFrame* frame = LayoutSpriteFrames::resolve(reference, "", nullptr)) sprite->setSpriteFrame(frame);
            },
            nullptr};
}

}  // namespace engine
