#pragma once
// Sprite frames by name, filled from the frame-list property lists of sprite sheets (formats 0 to
// 3 of the common sheet layout: "frames" and "metadata" dictionaries). The cache holds one
// reference per frame; a name already present keeps its first frame.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/SpriteFrame.h"
#include "engine/base/Value.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // Loads the picture the list names (its "metadata" "textureFileName", beside the list; else
    // the list's name with ".png"). A list already loaded is not read again. A missing or
    // malformed list, or a picture that cannot be had, adds nothing and logs.
    void addSpriteFramesWithFile(const std::string& plist);
    // The frames cut from the given texture; the list's own picture is not loaded.
    void addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
    void addSpriteFramesWithFile(const std::string& plist, const std::string& textureFileName);
    bool isSpriteFramesWithFileLoaded(const std::string& plist) const;

    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null (logged at info level) when no frame or alias has the name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;

    void removeSpriteFrameByName(const std::string& name);
    // Removes the frames the list added.
    void removeSpriteFramesFromFile(const std::string& plist);
    // Removes every frame cut from the texture.
    void removeSpriteFramesFromTexture(Texture2D* texture);
    // Removes the frames nothing else holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t getSpriteFrameCount() const { return frames_.size(); }
    // Counts the changes to the frames and names held: a frame found for a name stays the answer
    // while the count is the same.
    uint64_t getGeneration() const { return generation_; }

    // Everything dropped (tests).
    void reset() { removeSpriteFrames(); }

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    SpriteFrameCache() = default;
    ~SpriteFrameCache();

    void addFramesFromDictionary(const ValueMap& dictionary, Texture2D* texture, const std::string& plist);
    void forgetName(const std::string& name);
    // The frame of a name or of an alias; null for none.
    SpriteFrame* findFrame(const std::string& name) const;
    void forgetAnswers() const {
        if (!answers_.empty()) answers_.clear();
    }
    void changed() {
        ++generation_;
        forgetAnswers();
    }

    // Past this many names the answers start again.
    static constexpr size_t kMaxAnswers = 4096;

    std::map<std::string, SpriteFrame*> frames_;
    std::map<std::string, std::string> aliases_;                   // alias -> frame name
    std::map<std::string, std::vector<std::string>> framesOfFile_;  // list -> names it added
    // What getSpriteFrameByName found for a name (null for nothing), until a frame or alias is
    // added or removed: names are asked again and again, most of them in vain.
    mutable std::unordered_map<std::string, SpriteFrame*> answers_;
    uint64_t generation_ = 0;
};

}  // namespace engine
