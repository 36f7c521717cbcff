/*
 * Turns the JSON text of a layout into a tree of node specs and a list of timelines, checking
 * values on the way. LayoutDocument::parse hands the text to parseJsonDocument together with the
 * parser template, which can walk either of two kinds of JSON value. Timelines are read before
 * nodes, because the autoplay name and the keyframes are looked up among them. Faults gather in
 * one shared error list with their place, while reading goes on with the next piece. Sprite frames
 * and control bindings are broken into their parts once their shape has been checked.
 */
#include "engine/layout/LayoutDocument.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/assets/FileUtils.h"
#include "engine/base/JsonDocumentParse.h"

namespace engine {

namespace {

using json11::Json;

// Keyframe times may overshoot the duration by float rounding of the editor that wrote them.
constexpr double kTimeTolerance = 1e-4;

// Ties a type's spelling in layout files to its enum value. The table is read both ways: by name
// while parsing, and by value in layoutPropertyTypeName.
struct NamedPropertyType {
    const char* name;
    LayoutPropertyType type;
};

// Names are matched exactly, case included. A type left out here would be refused as unknown while
// parsing and come out as "?" in the reverse lookup.
constexpr NamedPropertyType kPropertyTypes[] = {
    {"position", LayoutPropertyType::Position},
    {"point", LayoutPropertyType::Point},
    {"size", LayoutPropertyType::Size},
    {"scaleLock", LayoutPropertyType::ScaleLock},
    {"degrees", LayoutPropertyType::Degrees},
    {"float", LayoutPropertyType::Float},
    {"floatXY", LayoutPropertyType::FloatXY},
    {"floatVar", LayoutPropertyType::FloatVar},
    {"integer", LayoutPropertyType::Integer},
    {"integerLabeled", LayoutPropertyType::IntegerLabeled},
    {"check", LayoutPropertyType::Check},
    {"byte", LayoutPropertyType::Byte},
    {"color3", LayoutPropertyType::Color3},
    {"color4FVar", LayoutPropertyType::Color4FVar},
    {"flip", LayoutPropertyType::Flip},
    {"blendFunc", LayoutPropertyType::BlendFunc},
    {"spriteFrame", LayoutPropertyType::SpriteFrame},
    {"texture", LayoutPropertyType::Texture},
    {"string", LayoutPropertyType::String},
    {"text", LayoutPropertyType::Text},
    {"fontTTF", LayoutPropertyType::FontTTF},
    {"fntFile", LayoutPropertyType::FntFile},
    {"file", LayoutPropertyType::File},
    {"controlSelector", LayoutPropertyType::BlockControl},
};

struct NamedEasing {
    const char* name;
    LayoutEasingType type;
    // Stands when the easing gives no numeric "rate" or "period" of its own.
    float defaultParameter;
};

// An easing written as a plain string takes its parameter from here: "in" gets 2 and "elasticOut"
// gets 0.3.
constexpr NamedEasing kEasings[] = {
    {"instant", LayoutEasingType::Instant, 0},
    {"linear", LayoutEasingType::Linear, 0},
    {"in", LayoutEasingType::In, 2},
    {"out", LayoutEasingType::Out, 2},
    {"inOut", LayoutEasingType::InOut, 2},
    {"sineIn", LayoutEasingType::SineIn, 0},
    {"sineOut", LayoutEasingType::SineOut, 0},
    {"sineInOut", LayoutEasingType::SineInOut, 0},
    {"exponentialIn", LayoutEasingType::ExponentialIn, 0},
    {"exponentialOut", LayoutEasingType::ExponentialOut, 0},
    {"exponentialInOut", LayoutEasingType::ExponentialInOut, 0},
    {"backIn", LayoutEasingType::BackIn, 0},
    {"backOut", LayoutEasingType::BackOut, 0},
    {"backInOut", LayoutEasingType::BackInOut, 0},
    {"bounceIn", LayoutEasingType::BounceIn, 0},
    {"bounceOut", LayoutEasingType::BounceOut, 0},
    {"bounceInOut", LayoutEasingType::BounceInOut, 0},
    {"elasticIn", LayoutEasingType::ElasticIn, 0.3f},
    {"elasticOut", LayoutEasingType::ElasticOut, 0.3f},
    {"elasticInOut", LayoutEasingType::ElasticInOut, 0.3f},
};

struct NamedControlEvent {
    const char* name;
    uint32_t bit;
};

// Serves both the check of event names and their translation into bits, so a name accepted by the
// one is known to the other.
constexpr NamedControlEvent kControlEvents[] = {
    {"touchDown", kLayoutTouchDown},         {"dragInside", kLayoutDragInside},
    {"dragOutside", kLayoutDragOutside},     {"dragEnter", kLayoutDragEnter},
    {"dragExit", kLayoutDragExit},           {"touchUpInside", kLayoutTouchUpInside},
    {"touchUpOutside", kLayoutTouchUpOutside}, {"touchCancel", kLayoutTouchCancel},
    {"valueChanged", kLayoutValueChanged},
};

// The readers below take a value of the text as either a json11::JsonView (standard text, read
// in place) or a json11::Json (text only Json::parse reads); both read alike.

template <class Value>
bool isIntegral(const Value& value) {
    // Looks only at the fraction, not at the range of an int: 3 and 3.0 pass, 3.5 does not.
    return value.is_number() && std::nearbyint(value.number_value()) == value.number_value();
}

template <class Value>
bool isNumberArray(const Value& value, size_t count) {
    // The length must match exactly: for a count of 2, [1, 2, 3] is refused although its items are
    // numbers.
    if (!value.is_array() || value.array_items().size() != count) return false;
    for (const auto& item : value.array_items())
        if (!item.is_number()) return false;
    return true;
}

template <class Value>
bool isByte(const Value& value) {
    // Both ends belong to the range: 0 and 255 pass, while -1, 256 and 12.5 do not.
    return isIntegral(value) && value.number_value() >= 0 && value.number_value() <= 255;
}

template <class Value>
bool isColor3(const Value& value) {
    if (!value.is_array() || value.array_items().size() != 3) return false;
    for (const auto& item : value.array_items())
        if (!isByte(item)) return false;
    return true;
}

template <class Value>
bool isSpriteFrameRef(const Value& value) {
    // A missing sheet reads as null and is accepted, but a sheet that is present must be a string.
    // The frame has to be a string, though an empty one passes.
    return value.is_object() && value["frame"].is_string() &&
           (value["sheet"].is_null() || value["sheet"].is_string());
}

template <class Value>
bool parseTarget(const Value& value, LayoutTarget& target) {
    // A missing target means the document root. A value that is no string, such as 3, reads as ""
    // and so matches neither name; the function then returns false and leaves `target` as it was.
    if (value.is_null() || value.string_value() == "root") {
        target = LayoutTarget::DocumentRoot;
        return true;
    }
    if (value.string_value() == "owner") {
        target = LayoutTarget::Owner;
        return true;
    }
    return false;
}

template <class Value>
bool isControlEvent(const Value& event) {
    // An event that is no string reads as "", which is not in the table, so it counts as unknown.
    return std::any_of(std::begin(kControlEvents), std::end(kControlEvents),
                       [&](const NamedControlEvent& e) { return event.string_value() == e.name; });
}

// Checks a control binding; "" when sound, else what is wrong.
template <class Value>
std::string controlBindingFault(const Value& value) {
    // Checks run in order and the first fault is the one returned, so a binding with neither a
    // selector nor events is reported for its selector alone.
    if (!value.is_object()) return "a control selector is an object";
    if (value["selector"].string_value().empty()) return "a control selector needs a \"selector\" name";
    LayoutTarget target;
    if (!parseTarget(value["target"], target)) return "\"target\" is \"root\" or \"owner\"";
    const auto events = value["events"];
    // Since an empty list is refused here and unknown names below, an accepted binding ends up
    // with at least one event bit set.
    if (!events.is_array() || events.array_items().empty()) return "a control selector needs a list of \"events\"";
    for (const auto& event : events.array_items())
        if (!isControlEvent(event)) return "unknown control event " + event.dump();
    return "";
}

// Worded without a subject because it is used in two ways: after "property ...: " or on its own
// for values, and after "the sound " for sound keyframes.
constexpr const char* kEscapingName = "names a file outside the asset folder";

// A file name from the document must stay inside the search paths.
template <class Value>
bool escapes(const Value& name) {
    // The explicit std::string lets one call serve both kinds of value, whichever string type
    // string_value returns.
    return !engine::FileUtils::isNameInsideSearchPaths(std::string(name.string_value()));
}

// Whether a property value has the shape its type asks for; "" when it has, else the shape.
template <class Value>
std::string shapeFault(LayoutPropertyType type, const Value& value) {
    // There is no default label, so a compiler with switch warnings on can point out a new
    // LayoutPropertyType that has no case.
    switch (type) {
    case LayoutPropertyType::Position:
    case LayoutPropertyType::Point:
    case LayoutPropertyType::Size:
    case LayoutPropertyType::ScaleLock:
    case LayoutPropertyType::FloatXY:
    case LayoutPropertyType::FloatVar:
        // These pair types differ only in meaning, not in shape: [10, 20] passes for each of them,
        // [10] and [10, "20"] for none.
        return isNumberArray(value, 2) ? "" : "expected an array of two numbers";
    case LayoutPropertyType::BlendFunc:
        // The size is tested before the elements are indexed, so both exist by the time they are
        // read.
        return value.is_array() && value.array_items().size() == 2 && isIntegral(value[0]) && isIntegral(value[1])
                   ? ""
                   : "expected an array of two blend factor numbers";
    case LayoutPropertyType::Degrees:
    case LayoutPropertyType::Float:
        return value.is_number() ? "" : "expected a number";
    case LayoutPropertyType::Integer:
    case LayoutPropertyType::IntegerLabeled:
        return isIntegral(value) ? "" : "expected an integer";
    case LayoutPropertyType::Check:
        return value.is_bool() ? "" : "expected true or false";
    case LayoutPropertyType::Byte:
        return isByte(value) ? "" : "expected an integer from 0 to 255";
    case LayoutPropertyType::Color3:
        return isColor3(value) ? "" : "expected [r, g, b] with integers from 0 to 255";
    case LayoutPropertyType::Color4FVar:
        // Unlike Color3, the components are plain numbers with no range test, so 0.5 and 1.5 both
        // pass. Each of the two colors needs all four.
        return value.is_array() && value.array_items().size() == 2 && isNumberArray(value[0], 4) &&
                       isNumberArray(value[1], 4)
                   ? ""
                   : "expected [[r, g, b, a], [r, g, b, a]]";
    case LayoutPropertyType::Flip:
        return value.is_array() && value.array_items().size() == 2 && value[0].is_bool() && value[1].is_bool()
                   ? ""
                   : "expected an array of two booleans";
    case LayoutPropertyType::SpriteFrame:
        if (!isSpriteFrameRef(value)) return "expected {\"sheet\": ..., \"frame\": ...}";
        // An empty or missing sheet names no file, so only a sheet with text in it is put to the
        // search path test.
        return value["sheet"].string_value().empty() || !escapes(value["sheet"]) ? "" : kEscapingName;
    case LayoutPropertyType::String:
    case LayoutPropertyType::Text:
    case LayoutPropertyType::FontTTF:
        return value.is_string() ? "" : "expected a string";
    case LayoutPropertyType::Texture:
    case LayoutPropertyType::FntFile:
    case LayoutPropertyType::File:
        if (!value.is_string()) return "expected a string";
        // An empty string passes and is kept as the value. For the "file" property of a
        // "LayoutFile" node, parseNode reports the empty name later.
        return value.string_value().empty() || !escapes(value) ? "" : kEscapingName;
    case LayoutPropertyType::BlockControl:
        return controlBindingFault(value);
    }
    // Reached only by a value that matches none of the cases above.
    return "unknown type";
}

// Shape of a keyframe value of the animated properties the engine itself applies.
template <class Value>
std::string keyframeShapeFault(std::string_view property, const Value& value) {
    // A track has no declared type as a property has, so the property's name alone decides the
    // shape. "scale" therefore takes two numbers, and a single 1.5 is refused.
    if (property == "position" || property == "scale")
        return isNumberArray(value, 2) ? "" : "expected an array of two numbers";
    if (property == "rotation") return value.is_number() ? "" : "expected a number";
    if (property == "opacity") return isByte(value) ? "" : "expected an integer from 0 to 255";
    if (property == "color") return isColor3(value) ? "" : "expected [r, g, b] with integers from 0 to 255";
    if (property == "visible") return value.is_bool() ? "" : "expected true or false";
    if (property == "displayFrame") {
        if (!isSpriteFrameRef(value)) return "expected {\"sheet\": ..., \"frame\": ...}";
        return value["sheet"].string_value().empty() || !escapes(value["sheet"]) ? "" : kEscapingName;
    }
    // For other property names no shape is known here, so anything but null is accepted and kept
    // as written. A missing "value" reads as null and is reported.
    return value.is_null() ? "a keyframe needs a \"value\"" : "";
}

// A value the document keeps.
Json kept(const Json& value) { return value; }
// A view reads the text in place, while the document goes on after the parse, so what it keeps
// becomes a Json of its own.
Json kept(const json11::JsonView& value) { return value.toJson(); }

std::string indexed(const std::string& place, const char* key, size_t index) {
    // For "root", "children" and 2 this gives "root.children[2]". Places grow this way level by
    // level, as in "root.children[2].properties[0]".
    return place + "." + key + "[" + std::to_string(index) + "]";
}

}  // namespace

// Walks a document, collecting faults; each faulty piece is left out of the result.
template <class Value>
class LayoutDocumentParser {
public:
    // The list is held by reference, so it has to outlive the parser. New faults are added behind
    // those already in it.
    explicit LayoutDocumentParser(std::vector<LayoutError>& errors) : errors_(errors) {}

    // Only the checks up to the root node can give null. Past them each fault is noted and a
    // document still comes back, even if little of it was sound.
    std::shared_ptr<LayoutDocument> parse(const Value& json) {
        if (!json.is_object()) return fail("", "a layout file is a JSON object");
        if (json["format"].string_value() != "layout") return fail("format", "expected \"format\": \"layout\"");
        // The integral test has to come first: int_value cuts off the fraction, so 1.5 would
        // otherwise pass as version 1.
        if (!isIntegral(json["version"]) || json["version"].int_value() != 1)
            return fail("version", "expected \"version\": 1");
        const Value root = json["root"];
        if (!root.is_object()) return fail("root", "a layout file needs a \"root\" node");

        auto document = std::make_shared<LayoutDocument>();
        parseTimelines(json["timelines"], *document);
        const Value autoPlay = json["autoPlay"];
        if (!autoPlay.is_null()) {
            std::string name(autoPlay.string_value());
            // A value that is no string becomes an empty name. No timeline has one, since nameless
            // timelines are dropped, so this case is reported here too and autoPlay_ stays empty.
            if (document->findTimeline(name) == nullptr)
                error("autoPlay", "\"autoPlay\" names no timeline of this file: " + autoPlay.dump());
            else
                document->autoPlay_ = std::move(name);
        }
        // parseKeyframes finds its timelines through this pointer, so it must be set before the
        // first parseNode. The local shared_ptr keeps the document alive during the walk.
        document_ = document.get();
        parseNode(root, "root", document->root_);
        return document;
    }

private:
    // Gives back a null document so that parse can note the fault and leave in one statement.
    std::shared_ptr<LayoutDocument> fail(const std::string& place, const std::string& message) {
        error(place, message);
        return nullptr;
    }

    void error(const std::string& place, const std::string& message) { errors_.push_back({place, message}); }

    // `place` gives the fault's place; it is only asked for when there is a fault.
    template <class Place>
    bool readTime(const Value& value, const Place& place, float duration, float& time) {
        // The tolerance widens only the upper end. With a duration of 2, a time of 2.00005 is
        // accepted and 2.001 is refused; on refusal `time` is left unchanged.
        if (!value.is_number() || value.number_value() < 0 || value.number_value() > duration + kTimeTolerance) {
            error(place(), "\"time\" must be a number from 0 to the timeline's duration");
            return false;
        }
        // Cuts off the overshoot let through above, so 2.00005 is stored as 2 and no stored time
        // lies past the timeline's end.
        time = static_cast<float>(std::min<double>(value.number_value(), duration));
        return true;
    }

    void parseTimelines(const Value& list, LayoutDocument& document) {
        // A missing list is no fault; the document simply has no timelines. The other lists of the
        // format are treated the same way.
        if (list.is_null()) return;
        if (!list.is_array()) {
            error("timelines", "\"timelines\" is an array");
            return;
        }
        for (size_t next = 0; const Value& item : list.array_items()) {
            // Counted at the top of the body, so items skipped by a continue still count and the
            // index in a place matches the position in the text. The loops below do the same.
            const size_t i = next++;
            std::string place = "timelines[" + std::to_string(i) + "]";
            LayoutTimeline timeline;
            if (!item.is_object() || item["name"].string_value().empty()) {
                error(place, "a timeline needs a \"name\"");
                continue;
            }
            timeline.name = item["name"].string_value();
            const Value duration = item["duration"];
            if (!duration.is_number() || duration.number_value() < 0) {
                error(place, "a timeline needs a \"duration\" of 0 or more seconds");
                continue;
            }
            // The first timeline of a name wins. The later one is dropped before its callbacks and
            // sounds are read, so faults inside those are not listed.
            if (document.findTimeline(timeline.name) != nullptr) {
                error(place, "duplicate timeline name \"" + timeline.name + "\"");
                continue;
            }
            // Must be set before the callbacks and sounds are read, because readTime measures
            // their times against it.
            timeline.duration = static_cast<float>(duration.number_value());
            parseCallbacks(item["callbacks"], place, timeline);
            parseSounds(item["sounds"], place, timeline);
            // The size before the push is the index the timeline is about to get, 0 for the first.
            // The entry also has to be made before the move below, which may leave the name empty.
            document.timelineIndex_.emplace(timeline.name, document.timelines_.size());
            document.timelines_.push_back(std::move(timeline));
        }
    }

    void parseCallbacks(const Value& list, const std::string& owner, LayoutTimeline& timeline) {
        if (list.is_null()) return;
        if (!list.is_array()) return error(owner + ".callbacks", "\"callbacks\" is an array");
        for (size_t next = 0; const Value& item : list.array_items()) {
            const size_t i = next++;
            auto place = [&] { return indexed(owner, "callbacks", i); };
            LayoutCallbackKey key;
            // readTime has already noted the fault, so the key is just skipped and the rest of the
            // list is still read.
            if (!readTime(item["time"], place, timeline.duration, key.time)) continue;
            key.name = item["name"].string_value();
            if (key.name.empty()) {
                error(place(), "a callback keyframe needs a \"name\"");
                continue;
            }
            timeline.callbacks.push_back(std::move(key));
        }
        // Callbacks may be written in any order, unlike the keyframes of a track. The sort is
        // stable, so callbacks at the same time keep the order in which they were written.
        std::stable_sort(timeline.callbacks.begin(), timeline.callbacks.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    void parseSounds(const Value& list, const std::string& owner, LayoutTimeline& timeline) {
        if (list.is_null()) return;
        if (!list.is_array()) return error(owner + ".sounds", "\"sounds\" is an array");
        for (size_t next = 0; const Value& item : list.array_items()) {
            const size_t i = next++;
            auto place = [&] { return indexed(owner, "sounds", i); };
            LayoutSoundKey key;
            if (!readTime(item["time"], place, timeline.duration, key.time)) continue;
            key.file = item["file"].string_value();
            if (key.file.empty()) {
                error(place(), "a sound keyframe needs a \"file\"");
                continue;
            }
            // Tested after the empty name, so each sound gets one message: either it has no file
            // or the file lies outside.
            if (escapes(item["file"])) {
                error(place(), std::string("the sound ") + kEscapingName);
                continue;
            }
            // These three are optional. A value that is no number is passed over without an error,
            // and the key keeps its defaults of pitch 1, pan 0 and gain 1.
            readFactor(item["pitch"], key.pitch);
            readFactor(item["pan"], key.pan);
            readFactor(item["gain"], key.gain);
            timeline.sounds.push_back(std::move(key));
        }
        std::stable_sort(timeline.sounds.begin(), timeline.sounds.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }

    // Leaves `factor` as it is unless `value` is a number.
    static void readFactor(const Value& value, float& factor) {
        if (value.is_number()) factor = static_cast<float>(value.number_value());
    }

    // Fills `node` as far as the JSON allows and reports the rest. It calls itself through
    // parseChildren, so the depth of the calls follows the nesting of the document. A missing
    // class is only noted here: parseChildren drops such a child, while the root stays in the
    // document without one.
    void parseNode(const Value& json, const std::string& place, LayoutNodeSpec& node) {
        node.place = place;
        node.className = json["class"].string_value();
        if (node.className.empty()) error(place, "a node needs a \"class\"");
        node.name = json["name"].string_value();
        node.member = json["member"].string_value();
        // On a fault memberTarget keeps its default, DocumentRoot, and the node is kept.
        if (!parseTarget(json["memberTarget"], node.memberTarget))
            error(place + ".memberTarget", "\"memberTarget\" is \"root\" or \"owner\"");
        parseProperties(json["properties"], place, node);
        parseCustomProperties(json["customProperties"], place, node);
        parseKeyframes(json["keyframes"], place, node);
        parseChildren(json["children"], place, node);
        // Comes after the properties and children because it judges both. Children of a nested
        // file have been parsed by now, so their own faults are listed as well before they are
        // cleared.
        if (node.isNestedFile()) {
            if (node.nestedFile().empty()) error(place, "a \"LayoutFile\" node needs a \"file\" property");
            if (!node.children.empty()) error(place, "a \"LayoutFile\" node has no children");
            node.children.clear();
        }
    }

    void parseProperties(const Value& list, const std::string& owner, LayoutNodeSpec& node) {
        if (list.is_null()) return;
        if (!list.is_array()) return error(owner + ".properties", "\"properties\" is an array");
        for (size_t next = 0; const Value& item : list.array_items()) {
            const size_t i = next++;
            std::string place = indexed(owner, "properties", i);
            LayoutProperty property;
            property.name = item["name"].string_value();
            property.place = place;
            if (property.name.empty()) {
                error(place, "a property needs a \"name\"");
                continue;
            }
            const Value type = item["type"];
            // A missing type reads as "" and matches no entry, so it is reported as unknown like a
            // misspelt one; dump shows what was written.
            auto known = std::find_if(std::begin(kPropertyTypes), std::end(kPropertyTypes),
                                      [&](const NamedPropertyType& t) { return type.string_value() == t.name; });
            if (known == std::end(kPropertyTypes)) {
                error(place, "unknown property type " + type.dump());
                continue;
            }
            property.type = known->type;
            const Value value = item["value"];
            // Has to pass before the value is kept, as readTypedValue takes the parts out without
            // testing them again.
            std::string fault = shapeFault(property.type, value);
            if (!fault.empty()) {
                error(place, "property \"" + property.name + "\": " + fault);
                continue;
            }
            property.value = kept(value);
            // Works on property.value and property.type, so both must be set by now.
            readTypedValue(property);
            node.properties.push_back(std::move(property));
        }
    }

    // The parts of a checked value that the loaders take.
    static void readTypedValue(LayoutProperty& property) {
        const Json& value = property.value;
        if (property.type == LayoutPropertyType::SpriteFrame) {
            // A missing sheet comes out as "" here, the same as one written empty.
            property.spriteFrame_ = {value["sheet"].string_value(), value["frame"].string_value()};
        } else if (property.type == LayoutPropertyType::BlockControl) {
            LayoutControlBinding& binding = property.controlBinding_;
            binding.selector = value["selector"].string_value();
            // The result needs no test: controlBindingFault has already accepted this target.
            parseTarget(value["target"], binding.target);
            // Each name adds its bit to the mask: "touchDown" and "touchUpInside" give 1 | 32 =
            // 33. A name listed twice sets the same bit again and changes nothing.
            for (const Json& event : value["events"].array_items())
                for (const NamedControlEvent& named : kControlEvents)
                    if (event.string_value() == named.name) binding.events |= named.bit;
        }
    }

    void parseCustomProperties(const Value& list, const std::string& owner, LayoutNodeSpec& node) {
        if (list.is_null()) return;
        if (!list.is_array()) return error(owner + ".customProperties", "\"customProperties\" is an array");
        for (size_t next = 0; const Value& item : list.array_items()) {
            const size_t i = next++;
            LayoutCustomProperty property;
            property.name = item["name"].string_value();
            const Value value = item["value"];
            const Value type = item["type"];
            // `sound` means well-formed here and has nothing to do with audio. It starts from the
            // name, and the branch for the type adds the test of the value.
            bool sound = !property.name.empty();
            if (type.string_value() == "int") {
                property.type = LayoutCustomType::Int;
                sound = sound && isIntegral(value);
            } else if (type.string_value() == "float") {
                property.type = LayoutCustomType::Float;
                sound = sound && value.is_number();
            } else if (type.string_value() == "bool") {
                property.type = LayoutCustomType::Bool;
                sound = sound && value.is_bool();
            } else if (type.string_value() == "string") {
                property.type = LayoutCustomType::String;
                sound = sound && value.is_string();
            } else {
                sound = false;
            }
            if (!sound) {
                // One message covers all the ways to fail, so a missing name, an unknown type and
                // a mismatched value read alike.
                error(indexed(owner, "customProperties", i),
                      "a custom property needs a \"name\", a \"type\" of int, float, bool or string, "
                      "and a \"value\" of that type");
                continue;
            }
            property.value = kept(value);
            node.customProperties.push_back(std::move(property));
        }
    }

    void parseKeyframes(const Value& byTimeline, const std::string& owner, LayoutNodeSpec& node) {
        if (byTimeline.is_null()) return;
        if (!byTimeline.is_object()) return error(owner + ".keyframes", "\"keyframes\" is an object");
        for (const auto& [name, tracks] : byTimeline.object_items()) {
            const std::string timelineName(name);
            // Places are spelt out only for faults: a document has a few hundred keyframes.
            auto place = [&] { return owner + ".keyframes." + timelineName; };
            // Points into the document's vector of timelines. It stays valid during the loop
            // because no timeline is added once nodes are being read.
            const LayoutTimeline* timeline = document_->findTimeline(timelineName);
            if (timeline == nullptr) {
                error(place(), "keyframes for a timeline this file does not have");
                continue;
            }
            if (!tracks.is_object()) {
                error(place(), "expected an object of property tracks");
                continue;
            }
            for (const auto& [property, list] : tracks.object_items()) {
                std::vector<LayoutKeyframe> keys;
                auto trackPlace = [&] { return place() + "." + std::string(property); };
                // A track with a fault is left out whole, while the timeline's other tracks are
                // kept. The map entry is made only here, so a timeline without one good track
                // leaves nothing in node.keyframes.
                if (parseTrack(list, trackPlace, property, *timeline, keys))
                    node.keyframes[timelineName][std::string(property)] = std::move(keys);
            }
        }
    }

    // A track is all or nothing: the first bad keyframe ends it, so one track yields at most one
    // error. Keys read up to then stay in `keys`, which the caller discards on false.
    template <class Place>
    bool parseTrack(const Value& list, const Place& place, std::string_view property,
                    const LayoutTimeline& timeline, std::vector<LayoutKeyframe>& keys) {
        if (!list.is_array() || list.array_items().empty()) {
            error(place(), "a track is a non-empty array of keyframes");
            return false;
        }
        for (size_t next = 0; const Value& item : list.array_items()) {
            const size_t i = next++;
            auto keyPlace = [&] { return place() + "[" + std::to_string(i) + "]"; };
            LayoutKeyframe key;
            if (!readTime(item["time"], keyPlace, timeline.duration, key.time)) return false;
            // Equal times pass and only a step back is refused. The times compared are those
            // already cut to the duration: with a duration of 2, 2.00005 followed by 2 counts as 2
            // and 2.
            if (!keys.empty() && key.time < keys.back().time) {
                error(keyPlace(), "keyframes are in ascending time order");
                return false;
            }
            const Value value = item["value"];
            std::string fault = keyframeShapeFault(property, value);
            if (!fault.empty()) {
                error(keyPlace(), fault);
                return false;
            }
            key.value = kept(value);
            const Value easing = item["easing"];
            // A missing easing is accepted and leaves the key at its default, linear with
            // parameter 0.
            if (!parseEasing(easing, key.easing)) {
                error(keyPlace(), "unknown easing " + easing.dump());
                return false;
            }
            keys.push_back(std::move(key));
        }
        return true;
    }

    // False for an easing of unknown name.
    static bool parseEasing(const Value& json, LayoutEasing& easing) {
        if (json.is_null()) return true;
        // An easing is either a bare name such as "inOut" or an object with that name under
        // "type". Anything else gives an empty name, which is not in the table.
        const std::string_view name = json.is_string() ? json.string_value() : json["type"].string_value();
        auto known = std::find_if(std::begin(kEasings), std::end(kEasings),
                                  [&](const NamedEasing& e) { return name == e.name; });
        if (known == std::end(kEasings)) return false;
        easing.type = known->type;
        easing.parameter = known->defaultParameter;
        // Relies on the elastic kinds standing last in LayoutEasingType: from ElasticIn on
        // "period" is read, before it "rate". A kind added at the end of the enum would read
        // "period" too. For example, {"type": "in", "rate": 3} gives 3 in place of the default 2;
        // a bare name has no members, so its default stands.
        const Value parameter = json[easing.type >= LayoutEasingType::ElasticIn ? "period" : "rate"];
        if (parameter.is_number()) easing.parameter = static_cast<float>(parameter.number_value());
        return true;
    }

    void parseChildren(const Value& list, const std::string& owner, LayoutNodeSpec& node) {
        if (list.is_null()) return;
        if (!list.is_array()) return error(owner + ".children", "\"children\" is an array");
        for (size_t next = 0; const Value& item : list.array_items()) {
            const size_t i = next++;
            std::string place = indexed(owner, "children", i);
            if (!item.is_object()) {
                error(place, "a node is an object");
                continue;
            }
            LayoutNodeSpec child;
            parseNode(item, place, child);
            // A child without a class is dropped with everything below it. The faults found in
            // that subtree are already in the list and stay there.
            if (!child.className.empty()) node.children.push_back(std::move(child));
        }
    }

    std::vector<LayoutError>& errors_;
    // Not owned, and null until parse has read the timelines; parseKeyframes uses it without a
    // test.
    const LayoutDocument* document_ = nullptr;
};

const char* layoutPropertyTypeName(LayoutPropertyType type) {
    for (const NamedPropertyType& named : kPropertyTypes)
        if (named.type == type) return named.name;
    // For a value that has no entry in the table.
    return "?";
}

// For [10, 20], number(1) is 20. In json11 an index past the end, or a value that is no array,
// reads as null and so gives 0.
float LayoutProperty::number(size_t index) const { return static_cast<float>(value[index].number_value()); }

std::string LayoutNodeSpec::nestedFile() const {
    // Type and name must both match, so a property named "file" of type "string" does not count.
    // With several matches the first one wins, even if it is empty.
    for (const LayoutProperty& property : properties)
        if (property.type == LayoutPropertyType::File && property.name == "file") return property.value.string_value();
    return "";
}

LayoutDocument::Result LayoutDocument::parse(const std::string& text) {
    Result result;
    // Given the template itself rather than a finished class, parseJsonDocument can make the
    // parser for the kind of value it reads the text as. Errors and document are filled in place.
    parseJsonDocument<LayoutDocumentParser>(text, result.errors, result.document);
    return result;
}

// The index holds positions, not pointers, so it stays right while timelines_ grows during
// parsing, when this is already used to find duplicate names. The pointer returned leads into the
// document and is good only as long as the document lives.
const LayoutTimeline* LayoutDocument::findTimeline(const std::string& name) const {
    auto it = timelineIndex_.find(name);
    return it == timelineIndex_.end() ? nullptr : &timelines_[it->second];
}

std::string formatLayoutError(const std::string& file, const LayoutError& error) {
    // The place is empty when the fault concerns the text as a whole, as when it is no object.
    // Otherwise the result reads like: menu.json: root.children[0]: a node is an object.
    if (error.place.empty()) return file + ": " + error.message;
    return file + ": " + error.place + ": " + error.message;
}

}  // namespace engine
