#include "Common/Engine/EngineAssetRules.h"

#include <cstdint>
#include <unordered_map>

#include "Common/Engine/EngineSwitches.h"
#include "engine/assets/FileUtils.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/assets/SpriteFrameCache.h"
#include "engine/assets/TextureCache.h"
#include "platform/EngineHelper.h"

namespace {

// The name up to its last '.' (the whole name without one), followed by the extension.
std::string withExtension(const std::string& name, const char* extension) {
    const size_t dot = name.rfind('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + extension;
}

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

// The sound name to play for a name asked for: its ".ogg" twin when that resolves to a file, else
// the name itself. A level plays a few dozen sounds some hundred times, and a missing ".ogg" costs a
// look at every search path, so the answers are kept, per name asked for, while the file utilities
// report no change that could alter a lookup.
std::string oggTwinOrSelf(const std::string& file) {
    // Far more than the game has sounds; past it the answers start again.
    constexpr size_t kMaxAnswers = 4096;
    static uint64_t generation = 0;
    static std::unordered_map<std::string, std::string> answers;
    const engine::FileUtils& files = engine::FileUtils::getInstance();
    const uint64_t now = files.getLookupGeneration();
    if (now != generation || answers.size() >= kMaxAnswers) {
        answers.clear();
        generation = now;
    }
    const auto found = answers.find(file);
    if (found != answers.end()) return found->second;
    std::string ogg = withExtension(file, ".ogg");
    std::string resolved = files.isFileExist(ogg) ? std::move(ogg) : file;
    // An answer given while the files changed is not kept.
    if (files.getLookupGeneration() == generation) answers.emplace(file, resolved);
    return resolved;
}

}  // namespace

engine::Texture2D* EngineAssetRules::missingPicture(const std::string& name) {
    const std::string fallback = EngineSwitches::getDefaultEmptyPic();
    if (fallback.empty() || name == "(null).tiff") return nullptr;
    // The cache does not call this again for the fallback, so a missing fallback ends here.
    return engine::TextureCache::getInstance()->addImage(fallback);
}

std::string EngineAssetRules::retryPictureName(const std::string& name) {
    return EngineSwitches::isPictureReplaceWebp() ? withExtension(name, ".webp") : "";
}

std::string EngineAssetRules::soundFileName(const std::string& file) {
    if (!EngineSwitches::isAndroidMp3ReplaceOgg() || file.empty() || endsWith(file, ".ogg")) return file;
    return oggTwinOrSelf(file);
}

bool EngineAssetRules::decodedSoundCacheAvailable() {
    const int32_t apiLevel = platform::EngineHelper::getAndroidApiLevel();
    return apiLevel == 0 || apiLevel >= EngineSwitches::minAudioCacheSupportAndroidSystemVersion();
}

engine::SpriteFrame* EngineAssetRules::frameForMissingName(const std::string& name) {
    if (!EngineSwitches::getAutoAddSingleImage2Cache()) return nullptr;
    engine::Texture2D* texture = engine::TextureCache::getInstance()->addImage(name);
    if (texture == nullptr) return nullptr;
    const engine::Size size = texture->getContentSize();
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, size.width, size.height));
    if (frame != nullptr) engine::SpriteFrameCache::getInstance()->addSpriteFrame(frame, name);
    return frame;
}
