/*
 * Turns picture names into shared textures, with two maps in front of the file lookup. The main
 * map, keyed by full path, owns one reference to each texture; a second, non-owning map goes
 * straight from a requested name to its texture, so a repeated load needs no path lookup. A load
 * resolves the name, reuses or creates the texture for that path, and records the name only if it
 * was found without the fallback. Code that drops a texture must empty the name map first, or it
 * would hand out dangling pointers.
 */
#include "engine/assets/TextureCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/assets/Image.h"
#include "engine/assets/LaterFrame.h"
#include "engine/base/Log.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache instance;
    return &instance;
}

TextureCache::~TextureCache() { removeAllTextures(); }

std::string TextureCache::resolve(const std::string& name, bool* direct) const {
    if (name.empty()) return "";
    auto& files = FileUtils::getInstance();
    std::string fullPath = files.fullPathForFilename(name);
    // Set before the fallback runs, so a path found under the other name still reports false. An
    // empty name returns earlier and leaves the flag untouched.
    if (direct != nullptr) *direct = !fullPath.empty();
    if (fullPath.empty() && nameFallback_) {
        const std::string other = nameFallback_(name);
        // One try only: the other name is not passed to the fallback again, and an identical name
        // is skipped because its lookup has just failed.
        if (!other.empty() && other != name) fullPath = files.fullPathForFilename(other);
    }
    return fullPath;
}

Texture2D* TextureCache::loadPath(const std::string& fullPath) {
    if (auto it = textures_.find(fullPath); it != textures_.end()) return it->second;
    auto* image = new Image();
    Texture2D* texture = nullptr;
    if (image->initWithImageFile(fullPath)) {
        texture = new Texture2D();
        if (texture->initWithImage(image)) {
            texture->setPath(fullPath);
            // The reference from new passes to the map here, so callers get a borrowed pointer and
            // must retain it to keep it past a removal.
            textures_.emplace(fullPath, texture);
        } else {
            texture->release();
            texture = nullptr;
        }
    }
    image->release();
    return texture;
}

Texture2D* TextureCache::addImage(const std::string& name) {
    if (Texture2D* found = foundTexture(name)) return found;
    // Read before resolving, so that rememberFound can tell whether the lookups moved during the
    // load and then skip recording the name.
    const uint64_t generation = FileUtils::getInstance().getLookupGeneration();
    bool direct = false;
    const std::string fullPath = resolve(name, &direct);
    Texture2D* texture = fullPath.empty() ? nullptr : loadPath(fullPath);
    if (texture != nullptr) {
        // Fallback results are not recorded: setNameFallback can change them without changing the
        // lookup generation.
        if (direct) rememberFound(name, texture, generation);
        return texture;
    }
    Log::format(LogLevel::Warning, "TextureCache", "picture missing: %s", name.c_str());
    // The hook may load another picture through this cache; a miss inside it is final.
    if (!missingImageHook_ || inMissingHook_) return nullptr;
    inMissingHook_ = true;
    // The answer is returned as it is and not stored, so the hook is asked again on each later
    // miss of the name.
    texture = missingImageHook_(name);
    inMissingHook_ = false;
    return texture;
}

Texture2D* TextureCache::foundTexture(const std::string& name) {
    if (found_.empty()) return nullptr;
    if (FileUtils::getInstance().getLookupGeneration() != foundGeneration_) {
        forgetFound();
        return nullptr;
    }
    const auto found = found_.find(name);
    return found == found_.end() ? nullptr : found->second;
}

void TextureCache::rememberFound(const std::string& name, Texture2D* texture, uint64_t generation) {
    FileUtils& files = FileUtils::getInstance();
    // Only names whose finds the file utilities keep themselves, and only while nothing moved.
    if (files.isAbsolutePath(name) || files.getLookupGeneration() != generation) return;
    // All entries share one generation, so a new one empties the map. So does a full map: with
    // 4096 names held, the next one clears them and becomes the only entry.
    if (generation != foundGeneration_ || found_.size() >= kMaxFound) {
        forgetFound();
        foundGeneration_ = generation;
    }
    found_.emplace(name, texture);
}

void TextureCache::forgetFound() {
    if (!found_.empty()) found_.clear();
}

// The key is used as given, without a file lookup. When it is already cached the image is ignored;
// the image is never released here.
Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return nullptr;
    }
    texture->setPath(key);
    textures_.emplace(key, texture);
    return texture;
}

void TextureCache::addImageAsync(const std::string& name, AsyncCallback callback) {
    // The name is captured by value because the caller's string may be gone by then. Resolving
    // also waits, so the fallback set at that time applies, and a second request for the same file
    // finds the first one's texture.
    postOnLaterFrame([this, name, callback = std::move(callback)] {
        const std::string fullPath = resolve(name);
        Texture2D* texture = fullPath.empty() ? nullptr : loadPath(fullPath);
        if (texture == nullptr) Log::format(LogLevel::Warning, "TextureCache", "picture missing: %s", name.c_str());
        if (callback) callback(texture);
    });
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (auto it = textures_.find(key); it != textures_.end()) return it->second;
    // Tries the plain file lookup only, not the name fallback.
    const std::string fullPath = key.empty() ? "" : FileUtils::getInstance().fullPathForFilename(key);
    if (auto it = textures_.find(fullPath); it != textures_.end()) return it->second;
    return nullptr;
}

bool TextureCache::reloadTexture(const std::string& name) {
    const std::string fullPath = resolve(name);
    if (fullPath.empty()) return false;
    auto it = textures_.find(fullPath);
    if (it == textures_.end()) return loadPath(fullPath) != nullptr;
    auto* image = new Image();
    // Refills the existing object instead of replacing it, so pointers held elsewhere stay valid
    // and show the new picture.
    const bool ok = image->initWithImageFile(fullPath) && it->second->initWithImage(image);
    image->release();
    return ok;
}

void TextureCache::removeTextureForKey(const std::string& key) {
    Texture2D* texture = getTextureForKey(key);
    if (texture != nullptr) removeTexture(texture);
}

void TextureCache::removeTexture(Texture2D* texture) {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // The pointer is only compared until it matches, so null or a texture not in the cache
        // removes nothing.
        if (it->second == texture) {
            forgetFound();
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeUnusedTextures() {
    for (auto it = textures_.begin(); it != textures_.end();) {
        // A count of 1 is the cache's own reference.
        if (it->second->getReferenceCount() == 1) {
            forgetFound();
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    forgetFound();
    for (auto& [key, texture] : textures_) texture->release();
    textures_.clear();
}

void TextureCache::reset() {
    removeAllTextures();
    nameFallback_ = nullptr;
    missingImageHook_ = nullptr;
    inMissingHook_ = false;
}

}  // namespace engine
