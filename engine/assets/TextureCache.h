#pragma once
// Textures by the full path of their file. Loads read the picture's header through the file
// utilities (so the resource-pack hooks apply); the cache holds one reference per texture.
//
// Missing pictures: a name that resolves to no readable picture first gets the name fallback
// (when set) one try, for synchronous and asynchronous loads alike; when that fails too, a
// synchronous load returns what the missing-picture hook answers (null without a hook) and an
// asynchronous load calls back with null. The game sets both hooks to its own rule.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/assets/Texture2D.h"

namespace engine {

class TextureCache {
public:
    // Another name to try for a name that resolved to nothing; "" for none.
    using NameFallback = std::function<std::string(const std::string& name)>;
    // The texture a synchronous load of a missing picture returns (it must outlive the call,
    // for example by being held in this cache); null for none.
    using MissingImageHook = std::function<Texture2D*(const std::string& name)>;
    using AsyncCallback = std::function<void(Texture2D* texture)>;

    static TextureCache* getInstance();

    // The cached or newly loaded texture, or the missing-picture answer.
    Texture2D* addImage(const std::string& name);
    // Caches a texture of the picture under the key (the key's texture when already there).
    Texture2D* addImage(Image* image, const std::string& key);
    // The callback runs on the engine thread on a later frame, never inside this call; it gets the
    // texture, or null when the picture is missing.
    void addImageAsync(const std::string& name, AsyncCallback callback);

    // By key (the full path) or by a name that resolves to a cached key; null when not cached.
    Texture2D* getTextureForKey(const std::string& key) const;
    // Reads the picture again into the cached texture (or loads it); false when it is missing.
    bool reloadTexture(const std::string& name);
    void removeTextureForKey(const std::string& key);
    void removeTexture(Texture2D* texture);
    // Drops the textures nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return textures_.size(); }

    void setNameFallback(NameFallback fallback) { nameFallback_ = std::move(fallback); }
    void setMissingImageHook(MissingImageHook hook) { missingImageHook_ = std::move(hook); }

    // Drops every texture and both hooks (tests).
    void reset();

    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

private:
    TextureCache() = default;
    ~TextureCache();

    // The full path of a readable file for the name, after the fallback; "" when none. `direct`:
    // whether the name itself was found.
    std::string resolve(const std::string& name, bool* direct = nullptr) const;
    // The cached texture of the full path, or a texture loaded from it; null when it is no picture.
    Texture2D* loadPath(const std::string& fullPath);

    // The texture addImage gave for a name found as it is, while the file lookups stay where they
    // were and no texture left the cache: the same name would resolve to the same path again.
    Texture2D* foundTexture(const std::string& name);
    void rememberFound(const std::string& name, Texture2D* texture, uint64_t generation);
    void forgetFound();

    // Past this many names the finds start again.
    static constexpr size_t kMaxFound = 4096;

    std::map<std::string, Texture2D*> textures_;
    std::unordered_map<std::string, Texture2D*> found_;
    uint64_t foundGeneration_ = 0;
    NameFallback nameFallback_;
    MissingImageHook missingImageHook_;
    bool inMissingHook_ = false;
};

}  // namespace engine
