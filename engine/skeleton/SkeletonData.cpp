/*
 * Turns the text of a skeleton file into a SkeletonData and answers lookups on it by name.
 * SkeletonDataParser fills one object section by section, and the order matters: timed events copy
 * from the event kinds read before them. A wrong header ends the parse with null, while a later
 * fault is added to the error list and costs only the entry, value or section it sits in. A result
 * can therefore hold usable data and errors together. Lookups go through name indexes that grow in
 * step with the lists, so the parser already uses them while it reads.
 */
#include "engine/skeleton/SkeletonData.h"

#include <algorithm>
#include <cmath>

#include "engine/base/JsonDocumentParse.h"
#include "json/Json.h"

namespace engine {

namespace {

using json11::Json;

// Slack in seconds for an event at the very end. The duration is kept as a float, so 0.7 becomes
// about 0.69999999 and an event written at 0.7 would otherwise count as too late.
constexpr double kTimeTolerance = 1e-4;

// Gives a place such as bones[2]. The index is the zero-based position in the file's array,
// skipped entries included.
std::string at(const char* key, size_t index) { return std::string(key) + "[" + std::to_string(index) + "]"; }

bool isVersionOne(const Json& value) { return value.is_number() && value.number_value() == 1; }

// Fills the optional values of an event (kind or timed) from a JSON object.
void readEventValues(const Json& json, SkeletonEvent& event) {
    // A key that is absent or of another type leaves the field alone, so an event copied from its
    // kind keeps what it does not override. int_value cuts off a fraction: 2.7 becomes 2.
    if (json["int"].is_number()) event.intValue = json["int"].int_value();
    if (json["float"].is_number()) event.floatValue = static_cast<float>(json["float"].number_value());
    if (json["string"].is_string()) event.stringValue = json["string"].string_value();
    if (json["audio"].is_string()) event.audioPath = json["audio"].string_value();
    if (json["volume"].is_number()) event.volume = static_cast<float>(json["volume"].number_value());
    if (json["balance"].is_number()) event.balance = static_cast<float>(json["balance"].number_value());
}

}  // namespace

// Keeps a reference to the caller's error list, which must outlive the parser.
class SkeletonDataParser {
public:
    explicit SkeletonDataParser(std::vector<SkeletonError>& errors) : errors_(errors) {}

    // A missing key reads as a null Json, whose string is empty and which is neither number nor
    // array, so these checks cover absent keys too. Of the sections only "animations" is required;
    // the others may be left out.
    std::shared_ptr<SkeletonData> parse(const Json& json) {
        if (!json.is_object()) return fail("", "a skeleton file is a JSON object");
        if (json["format"].string_value() != "skeleton") return fail("format", "expected \"format\": \"skeleton\"");
        if (!isVersionOne(json["version"])) return fail("version", "expected \"version\": 1");
        if (!json["animations"].is_array()) return fail("animations", "a skeleton needs an \"animations\" array");

        auto data = std::make_shared<SkeletonData>();
        data->width_ = readSize(json, "width");
        data->height_ = readSize(json, "height");
        parseBones(json["bones"], *data);
        parseSkins(json["skins"], *data);
        parseEvents(json["events"], *data);
        parseAnimations(json["animations"], *data);
        return data;
    }

private:
    std::shared_ptr<SkeletonData> fail(const std::string& place, const std::string& message) {
        error(place, message);
        return nullptr;
    }
    void error(const std::string& place, const std::string& message) { errors_.push_back({place, message}); }

    // An absent size is 0 without an error. A negative or non-numeric one is reported and also
    // read as 0, and the parse goes on.
    float readSize(const Json& json, const char* key) {
        const Json& value = json[key];
        if (value.is_null()) return 0;
        if (!value.is_number() || value.number_value() < 0) {
            error(key, std::string("\"") + key + "\" is a number of 0 or more");
            return 0;
        }
        return static_cast<float>(value.number_value());
    }

    void parseBones(const Json& list, SkeletonData& data) {
        if (list.is_null()) return;
        if (!list.is_array()) return error("bones", "\"bones\" is an array");
        for (size_t i = 0; i < list.array_items().size(); ++i) {
            const Json& item = list[i];
            std::string place = at("bones", i);
            SkeletonBone bone;
            bone.name = item["name"].string_value();
            if (bone.name.empty()) {
                error(place, "a bone needs a \"name\"");
                continue;
            }
            // The first bone of a name wins. The lookup sees the bones accepted so far, as the
            // index is filled with each one.
            if (data.findBone(bone.name) != nullptr) {
                error(place, "duplicate bone name \"" + bone.name + "\"");
                continue;
            }
            // Only an earlier, accepted bone can be a parent. That rules out cycles and means the
            // parent's world position is final when it is read below. A parent that is no string
            // reads as an empty name, which no bone has, and a child of a skipped bone is skipped
            // too.
            if (!item["parent"].is_null()) {
                const SkeletonBone* parent = data.findBone(item["parent"].string_value());
                if (parent == nullptr) {
                    error(place, "\"parent\" names no earlier bone");
                    continue;
                }
                // Stored as an index because the pointer would dangle once push_back moves the
                // bones to a larger block.
                bone.parent = static_cast<int>(parent - data.bones_.data());
            }
            bone.x = static_cast<float>(item["x"].number_value());
            bone.y = static_cast<float>(item["y"].number_value());
            bone.worldX = bone.x;
            bone.worldY = bone.y;
            // Positions only add up: a bone at x 5 under a parent with worldX 10 gets worldX 15.
            if (bone.parent >= 0) {
                bone.worldX += data.bones_[bone.parent].worldX;
                bone.worldY += data.bones_[bone.parent].worldY;
            }
            // Must come before the push_back: the current size is the index the bone will get, and
            // the name is moved away with the bone.
            data.boneIndex_.emplace(bone.name, data.bones_.size());
            data.bones_.push_back(std::move(bone));
        }
    }

    void parseSkins(const Json& list, SkeletonData& data) {
        if (list.is_null()) return;
        if (!list.is_array()) return error("skins", "\"skins\" is an array of names");
        for (size_t i = 0; i < list.array_items().size(); ++i) {
            const std::string& name = list[i].string_value();
            if (name.empty()) {
                error(at("skins", i), "a skin name is a non-empty string");
                continue;
            }
            // Repeated names are dropped without an error. The list starts with "default", so a
            // file naming that skin adds nothing.
            if (std::find(data.skins_.begin(), data.skins_.end(), name) == data.skins_.end()) data.skins_.push_back(name);
        }
    }

    void parseEvents(const Json& list, SkeletonData& data) {
        if (list.is_null()) return;
        if (!list.is_array()) return error("events", "\"events\" is an array");
        for (size_t i = 0; i < list.array_items().size(); ++i) {
            SkeletonEvent event;
            event.name = list[i]["name"].string_value();
            if (event.name.empty()) {
                error(at("events", i), "an event kind needs a \"name\"");
                continue;
            }
            readEventValues(list[i], event);
            // emplace leaves an existing entry alone. A second kind of the same name still goes
            // into the list, but timed events resolve to the first.
            data.eventIndex_.emplace(event.name, data.events_.size());  // the first of a name answers
            data.events_.push_back(std::move(event));
        }
    }

    void parseAnimations(const Json& list, SkeletonData& data) {
        for (size_t i = 0; i < list.array_items().size(); ++i) {
            const Json& item = list[i];
            std::string place = at("animations", i);
            SkeletonAnimationData animation;
            animation.name = item["name"].string_value();
            if (animation.name.empty()) {
                error(place, "an animation needs a \"name\"");
                continue;
            }
            if (data.findAnimation(animation.name) != nullptr) {
                error(place, "duplicate animation name \"" + animation.name + "\"");
                continue;
            }
            if (!item["duration"].is_number() || item["duration"].number_value() < 0) {
                error(place, "an animation needs a \"duration\" of 0 or more seconds");
                continue;
            }
            animation.duration = static_cast<float>(item["duration"].number_value());
            parseTimedEvents(item["events"], place, data, animation);
            data.animationIndex_.emplace(animation.name, data.animations_.size());
            data.animations_.push_back(std::move(animation));
        }
    }

    // Appends the accepted events to the animation, whose duration must already be set, since
    // times are checked against it.
    void parseTimedEvents(const Json& list, const std::string& owner, const SkeletonData& data,
                          SkeletonAnimationData& animation) {
        if (list.is_null()) return;
        if (!list.is_array()) return error(owner + ".events", "\"events\" is an array");
        for (size_t i = 0; i < list.array_items().size(); ++i) {
            const Json& item = list[i];
            std::string place = owner + "." + at("events", i);
            const Json& time = item["time"];
            if (!time.is_number() || time.number_value() < 0 ||
                time.number_value() > animation.duration + kTimeTolerance) {
                error(place, "\"time\" must be a number from 0 to the animation's duration");
                continue;
            }
            auto kind = data.eventIndex_.find(item["name"].string_value());
            if (kind == data.eventIndex_.end()) {
                error(place, "\"name\" names no event kind: " + item["name"].dump());
                continue;
            }
            // Starts from a copy of the kind, so the name and all values not given here come from
            // it.
            SkeletonEvent event = data.events_[kind->second];
            readEventValues(item, event);
            // Pulls a time accepted through the tolerance back to the end: with a duration of 1,
            // an event at 1.00005 is stored at 1. No event lies past the duration.
            event.time = static_cast<float>(std::min<double>(time.number_value(), animation.duration));
            animation.events.push_back(std::move(event));
        }
        // The file may list events in any order. The stable sort keeps file order among equal
        // times: 0.5, 0.2, 0.5 becomes 0.2 followed by the two at 0.5 as they were written.
        std::stable_sort(animation.events.begin(), animation.events.end(),
                         [](const SkeletonEvent& a, const SkeletonEvent& b) { return a.time < b.time; });
        // Filled only after the sort, so that index i means the same event in both lists.
        animation.eventTimes.reserve(animation.events.size());
        for (const SkeletonEvent& event : animation.events) animation.eventTimes.push_back(event.time);
    }

    std::vector<SkeletonError>& errors_;
};

SkeletonData::Result SkeletonData::parse(const std::string& text) {
    Result result;
    parseJsonDocument<SkeletonDataParser>(text, result.errors, result.data);
    return result;
}

// One shared instance, made on the first call. It still has the skin "default", which every
// SkeletonData starts with.
std::shared_ptr<const SkeletonData> SkeletonData::empty() {
    static const std::shared_ptr<const SkeletonData> none = std::make_shared<SkeletonData>();
    return none;
}

// The pointer leads into the bone list and is valid only while the SkeletonData lives. During the
// parse it is good only until the next bone is added.
const SkeletonBone* SkeletonData::findBone(const std::string& name) const {
    auto it = boneIndex_.find(name);
    return it == boneIndex_.end() ? nullptr : &bones_[it->second];
}

bool SkeletonData::hasSkin(const std::string& name) const {
    return std::find(skins_.begin(), skins_.end(), name) != skins_.end();
}

// Points into the animation list, so the caller must keep the SkeletonData alive while using it.
const SkeletonAnimationData* SkeletonData::findAnimation(const std::string& name) const {
    auto it = animationIndex_.find(name);
    return it == animationIndex_.end() ? nullptr : &animations_[it->second];
}

// An unknown name and an animation of zero length both give 0; findAnimation tells them apart.
float SkeletonData::getAnimationDuration(const std::string& name) const {
    const SkeletonAnimationData* animation = findAnimation(name);
    return animation == nullptr ? 0.f : animation->duration;
}

std::string formatSkeletonError(const std::string& file, const SkeletonError& error) {
    if (error.place.empty()) return file + ": " + error.message;
    return file + ": " + error.place + ": " + error.message;
}

}  // namespace engine
