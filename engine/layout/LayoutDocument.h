#pragma once
// A layout file parsed into plain data (the format is written down in FORMAT.md). Parsing checks
// every value against its declared type and reports each fault with its place in the document;
// the faulty piece is dropped and the rest is kept, so a reader can still build what is sound.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "json/Json.h"

namespace engine {

class NodeLoader;

enum class LayoutPropertyType {
    Position,
    Point,
    Size,
    ScaleLock,
    Degrees,
    Float,
    FloatXY,
    FloatVar,
    Integer,
    IntegerLabeled,
    Check,
    Byte,
    Color3,
    Color4FVar,
    Flip,
    BlendFunc,
    SpriteFrame,
    Texture,
    String,
    Text,
    FontTTF,
    FntFile,
    File,
    BlockControl,
};

// The type's name in layout files ("position", "controlSelector", ...).
const char* layoutPropertyTypeName(LayoutPropertyType type);

// Who is told of a member or asked for a selector.
enum class LayoutTarget { DocumentRoot, Owner };

// Control events named in a control binding, one bit each in this order.
enum LayoutControlEvent : uint32_t {
    kLayoutTouchDown = 1u << 0,
    kLayoutDragInside = 1u << 1,
    kLayoutDragOutside = 1u << 2,
    kLayoutDragEnter = 1u << 3,
    kLayoutDragExit = 1u << 4,
    kLayoutTouchUpInside = 1u << 5,
    kLayoutTouchUpOutside = 1u << 6,
    kLayoutTouchCancel = 1u << 7,
    kLayoutValueChanged = 1u << 8,
};

struct LayoutSpriteFrameRef {
    std::string sheet;
    std::string frame;
};

struct LayoutControlBinding {
    std::string selector;
    LayoutTarget target = LayoutTarget::DocumentRoot;
    uint32_t events = 0;  // LayoutControlEvent bits
};

// One property as written; "value" has been checked against the type's shape.
struct LayoutProperty {
    std::string name;
    LayoutPropertyType type = LayoutPropertyType::Float;
    json11::Json value;
    std::string place;

    float number(size_t index) const;  // element of an array value
    // The value of a sprite-frame property ("" parts for other types).
    const LayoutSpriteFrameRef& spriteFrame() const { return spriteFrame_; }
    const std::string& spriteSheetName() const { return spriteFrame_.sheet; }
    const std::string& spriteFrameName() const { return spriteFrame_.frame; }
    // The value of a control-selector property (empty for other types).
    const LayoutControlBinding& controlBinding() const { return controlBinding_; }

private:
    template <class Value>
    friend class LayoutDocumentParser;
    // Read out of "value" once, when the document is parsed: every node read from the document
    // applies them again.
    LayoutSpriteFrameRef spriteFrame_;
    LayoutControlBinding controlBinding_;
};

enum class LayoutCustomType { Int, Float, Bool, String };

struct LayoutCustomProperty {
    std::string name;
    LayoutCustomType type = LayoutCustomType::Int;
    json11::Json value;
};

enum class LayoutEasingType {
    Instant,
    Linear,
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    ExponentialInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
    ElasticIn,
    ElasticOut,
    ElasticInOut,
};

struct LayoutEasing {
    LayoutEasingType type = LayoutEasingType::Linear;
    float parameter = 0;  // rate of in/out/inOut, period of the elastic kinds
};

struct LayoutKeyframe {
    float time = 0;
    json11::Json value;
    LayoutEasing easing;
};

// Property name -> keyframes in ascending time.
using LayoutTracks = std::map<std::string, std::vector<LayoutKeyframe>>;

struct LayoutNodeSpec {
    std::string className;
    std::string name;
    std::string member;
    LayoutTarget memberTarget = LayoutTarget::DocumentRoot;
    std::vector<LayoutProperty> properties;
    std::vector<LayoutCustomProperty> customProperties;
    std::map<std::string, LayoutTracks> keyframes;  // timeline name -> tracks
    std::vector<LayoutNodeSpec> children;
    std::string place;

    bool isNestedFile() const { return className == "LayoutFile"; }
    // The "file" property of a "LayoutFile" node; "" when absent.
    std::string nestedFile() const;

    // The loader the reader last found for className, with the stamp of the library it asked: a
    // document is read again and again through the same library.
    struct FoundLoader {
        uint64_t libraryStamp = 0;  // no library has stamp 0
        NodeLoader* loader = nullptr;
    };
    mutable FoundLoader foundLoader;
};

struct LayoutCallbackKey {
    float time = 0;
    std::string name;
};

struct LayoutSoundKey {
    float time = 0;
    std::string file;
    float pitch = 1;
    float pan = 0;
    float gain = 1;
};

struct LayoutTimeline {
    std::string name;
    float duration = 0;
    std::vector<LayoutCallbackKey> callbacks;  // ascending time
    std::vector<LayoutSoundKey> sounds;        // ascending time
};

struct LayoutError {
    std::string place;
    std::string message;
};

class LayoutDocument {
public:
    struct Result {
        std::shared_ptr<const LayoutDocument> document;  // null when the text is no layout at all
        std::vector<LayoutError> errors;
    };

    // Parses one layout file's text. A document comes back whenever the text is JSON with the
    // right format marker and a root node; the errors list every fault found on the way.
    static Result parse(const std::string& text);

    const LayoutNodeSpec& root() const { return root_; }
    const std::vector<LayoutTimeline>& timelines() const { return timelines_; }
    const LayoutTimeline* findTimeline(const std::string& name) const;
    const std::string& autoPlay() const { return autoPlay_; }

private:
    template <class Value>
    friend class LayoutDocumentParser;
    LayoutNodeSpec root_;
    std::vector<LayoutTimeline> timelines_;
    std::unordered_map<std::string, size_t> timelineIndex_;  // name -> index of timelines_
    std::string autoPlay_;
};

// "file: place: message", or "file: message" when the place is empty.
std::string formatLayoutError(const std::string& file, const LayoutError& error);

}  // namespace engine
