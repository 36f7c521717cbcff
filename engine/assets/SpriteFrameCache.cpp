/*
 * Reads sprite sheet lists into named frames and answers lookups by name or alias. The
 * addSpriteFramesWithFile overloads differ in where the texture comes from and meet in
 * addFramesFromDictionary, which has readFrame bring each of the four list formats into one
 * FrameFacts shape. Frames, aliases and the names each list added are held in three maps that have
 * to agree. Changes to frames or aliases call changed(), which raises the generation and empties
 * the remembered answers, since those hold plain pointers that do not keep a frame alive.
 */
#include "engine/assets/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>

#include "engine/assets/FileUtils.h"
#include "engine/assets/PropertyList.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr const char* kTag = "SpriteFrameCache";

// The numbers of a "{{x,y},{w,h}}", "{x,y}" or "{w,h}" text, in order; missing ones are 0.
std::vector<float> numbersIn(const std::string& text, size_t wanted) {
    std::vector<float> numbers;
    const char* p = text.c_str();
    // Whatever strtof cannot start a number at, such as a brace or comma, is stepped over one
    // character at a time. "{{2,3},{40,50}}" with four wanted gives 2, 3, 40, 50, and reading
    // stops once enough are found.
    while (*p != '\0' && numbers.size() < wanted) {
        char* end = nullptr;
        const float number = std::strtof(p, &end);
        if (end != p) {
            numbers.push_back(number);
            p = end;
        } else {
            ++p;
        }
    }
    // Pads to exactly the wanted count, which is what lets rectFrom, pointFrom and sizeFrom index
    // without a check: "{10,20}" read as a rectangle gives 10, 20, 0, 0.
    numbers.resize(wanted, 0.0f);
    return numbers;
}

Rect rectFrom(const Value& value) {
    const auto n = numbersIn(value.asString(), 4);
    return Rect(n[0], n[1], n[2], n[3]);
}
Vec2 pointFrom(const Value& value) {
    const auto n = numbersIn(value.asString(), 2);
    return Vec2(n[0], n[1]);
}
Size sizeFrom(const Value& value) {
    const auto n = numbersIn(value.asString(), 2);
    return Size(n[0], n[1]);
}

// An absent key gives a reference to one shared empty Value, so callers can chain a conversion or
// a type test without looking for the key first. Otherwise the reference points into the map and
// lives no longer than the entry.
const Value& field(const ValueMap& map, const char* key) {
    static const Value none;
    const auto it = map.find(key);
    return it == map.end() ? none : it->second;
}

std::string directoryOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    // The slash is kept, so a file name can be appended directly: "ui/hero.plist" gives "ui/".
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The picture a list names: its metadata's file beside the list, else the list's own name with
// ".png" in place of ".plist".
std::string texturePathFor(const std::string& plist, const ValueMap& dictionary) {
    const std::string fullPlist = FileUtils::getInstance().fullPathForFilename(plist);
    const Value& metadata = field(dictionary, "metadata");
    if (metadata.getType() == Value::Type::MAP) {
        const std::string name = field(metadata.asValueMap(), "textureFileName").asString();
        if (!name.empty()) return directoryOf(fullPlist) + name;
    }
    std::string path = fullPlist.empty() ? plist : fullPlist;
    const size_t dot = path.find_last_of('.');
    // The dot counts as an extension only when no slash follows it. "ui/hero.plist" becomes
    // "ui/hero.png", while "v1.2/hero" keeps its directory whole and becomes "v1.2/hero.png".
    if (dot != std::string::npos && path.find('/', dot) == std::string::npos) path.erase(dot);
    return path + ".png";
}

// The common result of all list formats; what a format does not carry keeps its default, so
// aliases are filled for format 3 alone.
struct FrameFacts {
    Rect rect;
    bool rotated = false;
    Vec2 offset;
    Size originalSize;
    ValueVector aliases;
};

bool readFrame(int format, const ValueMap& frame, FrameFacts& facts) {
    switch (format) {
        case 0: {
            facts.rect = Rect(field(frame, "x").asFloat(), field(frame, "y").asFloat(), field(frame, "width").asFloat(),
                              field(frame, "height").asFloat());
            facts.offset = Vec2(field(frame, "offsetX").asFloat(), field(frame, "offsetY").asFloat());
            // The sign of the original size is dropped: an "originalWidth" of -64 is taken as 64.
            facts.originalSize = Size(std::fabs(field(frame, "originalWidth").asFloat()),
                                      std::fabs(field(frame, "originalHeight").asFloat()));
            return true;
        }
        case 1:
        case 2: {
            facts.rect = rectFrom(field(frame, "frame"));
            // Formats 1 and 2 share their keys except for this one; in a format 1 list a "rotated"
            // entry is ignored.
            facts.rotated = format == 2 && field(frame, "rotated").asBool();
            facts.offset = pointFrom(field(frame, "offset"));
            facts.originalSize = sizeFrom(field(frame, "sourceSize"));
            return true;
        }
        case 3: {
            const Size spriteSize = sizeFrom(field(frame, "spriteSize"));
            const Rect textureRect = rectFrom(field(frame, "textureRect"));
            // Only the origin comes from "textureRect"; the size is that of "spriteSize".
            facts.rect = Rect(textureRect.origin.x, textureRect.origin.y, spriteSize.width, spriteSize.height);
            facts.rotated = field(frame, "textureRotated").asBool();
            facts.offset = pointFrom(field(frame, "spriteOffset"));
            facts.originalSize = sizeFrom(field(frame, "spriteSourceSize"));
            const Value& aliases = field(frame, "aliases");
            if (aliases.getType() == Value::Type::VECTOR) facts.aliases = aliases.asValueVector();
            return true;
        }
        default: return false;
    }
}

}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    static SpriteFrameCache instance;
    return &instance;
}

SpriteFrameCache::~SpriteFrameCache() { removeSpriteFrames(); }

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    // The list is read before the picture because its metadata may name the picture.
    const ValueMap dictionary = PropertyList::readDictionary(plist);
    if (dictionary.empty()) {
        Log::format(LogLevel::Error, kTag, "no frames in %s", plist.c_str());
        return;
    }
    Texture2D* texture = TextureCache::getInstance()->addImage(texturePathFor(plist, dictionary));
    if (texture == nullptr) {
        Log::format(LogLevel::Error, kTag, "no picture for %s", plist.c_str());
        return;
    }
    addFramesFromDictionary(dictionary, texture, plist);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    if (texture == nullptr) {
        Log::format(LogLevel::Error, kTag, "no texture given for %s", plist.c_str());
        return;
    }
    // An empty dictionary is not tested for here: it has no "frames" entry, so
    // addFramesFromDictionary logs it and adds nothing.
    addFramesFromDictionary(PropertyList::readDictionary(plist), texture, plist);
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName) {
    if (isSpriteFramesWithFileLoaded(plist)) return;
    Texture2D* texture = TextureCache::getInstance()->addImage(textureFileName);
    if (texture == nullptr) {
        Log::format(LogLevel::Error, kTag, "no picture %s for %s", textureFileName.c_str(), plist.c_str());
        return;
    }
    addFramesFromDictionary(PropertyList::readDictionary(plist), texture, plist);
}

bool SpriteFrameCache::isSpriteFramesWithFileLoaded(const std::string& plist) const {
    return framesOfFile_.count(plist) != 0;
}

void SpriteFrameCache::addFramesFromDictionary(const ValueMap& dictionary, Texture2D* texture,
                                               const std::string& plist) {
    const Value& frames = field(dictionary, "frames");
    if (frames.getType() != Value::Type::MAP) {
        Log::format(LogLevel::Error, kTag, "%s has no \"frames\" dictionary", plist.c_str());
        return;
    }
    const Value& metadata = field(dictionary, "metadata");
    // A list without a metadata dictionary is read as format 0.
    const int format = metadata.getType() == Value::Type::MAP ? field(metadata.asValueMap(), "format").asInt() : 0;
    // Creates the entry that marks the list as loaded, even if every frame below is then skipped.
    // The reference stays good through the loop because inserting into a std::map moves no
    // elements.
    auto& added = framesOfFile_[plist];
    for (const auto& [name, entry] : frames.asValueMap()) {
        FrameFacts facts;
        if (entry.getType() != Value::Type::MAP || !readFrame(format, entry.asValueMap(), facts)) {
            Log::format(LogLevel::Error, kTag, "%s: frame %s of format %d skipped", plist.c_str(), name.c_str(),
                        format);
            continue;
        }
        // A name already held is passed over together with its aliases and is not noted under this
        // list, so removing this list later leaves the earlier frame alone.
        if (frames_.count(name) != 0) continue;
        auto* frame = SpriteFrame::createWithTexture(texture, facts.rect, facts.rotated, facts.offset,
                                                     facts.originalSize);
        frame->retain();
        frames_.emplace(name, frame);
        changed();
        added.push_back(name);
        // emplace leaves an alias that is already known pointing to its first frame.
        for (const auto& alias : facts.aliases) aliases_.emplace(alias.asString(), name);
        // A frame with aliases raises the generation twice, so the count is good for comparing,
        // not for telling how many frames were added.
        if (!facts.aliases.empty()) changed();
    }
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (frame == nullptr || frames_.count(name) != 0) return;
    frame->retain();
    frames_.emplace(name, frame);
    changed();
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto answer = answers_.find(name);
    if (answer == answers_.end()) {
        // Emptying comes before the insertion, because clearing afterwards would invalidate the
        // iterator used below. The whole memory is dropped at 4096 names, which bounds it when
        // many different names are asked for.
        if (answers_.size() >= kMaxAnswers) forgetAnswers();
        answer = answers_.emplace(name, findFrame(name)).first;
    }
    // A remembered null is logged again on each request. A frame that is found is returned without
    // a retain, so a caller that keeps it beyond its removal here needs its own reference.
    if (answer->second == nullptr) Log::format(LogLevel::Info, kTag, "no sprite frame named %s", name.c_str());
    return answer->second;
}

// A frame's own name wins over an alias of the same spelling, and an alias is followed one step
// only, never to a further alias.
SpriteFrame* SpriteFrameCache::findFrame(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        const auto alias = aliases_.find(name);
        if (alias != aliases_.end()) it = frames_.find(alias->second);
    }
    return it == frames_.end() ? nullptr : it->second;
}

// Gives back the cache's reference to one frame and clears the name from the other maps; a name
// that is no frame's changes nothing, not even the generation.
void SpriteFrameCache::forgetName(const std::string& name) {
    const auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
    changed();
    for (auto alias = aliases_.begin(); alias != aliases_.end();) {
        alias = alias->second == name ? aliases_.erase(alias) : std::next(alias);
    }
    // A list with no names left loses its entry, so isSpriteFramesWithFileLoaded turns false and
    // the list can be loaded again; with one name left it still counts as loaded.
    for (auto file = framesOfFile_.begin(); file != framesOfFile_.end();) {
        std::erase(file->second, name);
        file = file->second.empty() ? framesOfFile_.erase(file) : std::next(file);
    }
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    const auto alias = aliases_.find(name);
    forgetName(alias == aliases_.end() ? name : alias->second);
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    const auto file = framesOfFile_.find(plist);
    if (file == framesOfFile_.end()) return;
    // A copy is needed, as the next line destroys the stored vector and forgetName edits the
    // remaining ones.
    const std::vector<std::string> names = file->second;
    framesOfFile_.erase(file);
    for (const auto& name : names) forgetName(name);
}

void SpriteFrameCache::removeSpriteFramesFromTexture(Texture2D* texture) {
    // Names are gathered first because forgetName erases from frames_, which would break the loop
    // over it.
    std::vector<std::string> names;
    for (const auto& [name, frame] : frames_) {
        if (frame->getTexture() == texture) names.push_back(name);
    }
    for (const auto& name : names) forgetName(name);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    std::vector<std::string> names;
    for (const auto& [name, frame] : frames_) {
        // A count of 1 is the reference taken when the frame was added, so nobody else holds it.
        if (frame->getReferenceCount() == 1) names.push_back(name);
    }
    for (const auto& name : names) forgetName(name);
}

void SpriteFrameCache::removeSpriteFrames() {
    // The frames are released first, while the map still has their pointers; clearing it alone
    // would leave their counts raised.
    for (auto& [name, frame] : frames_) frame->release();
    frames_.clear();
    aliases_.clear();
    changed();
    framesOfFile_.clear();
}

}  // namespace engine
