#include "engine/skeleton/SkeletonDataCache.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr const char* kTag = "skeleton";
// Skeleton and atlas documents are text of a few hundred kilobytes at most.
constexpr size_t kMaxDocumentBytes = size_t(32) << 20;

// The file's text; false (logged) when it cannot be read.
bool readText(const std::string& file, const char* kind, std::string& text) {
    Data data = FileUtils::getInstance().getDataFromFile(file, kMaxDocumentBytes);
    if (data.isNull()) {
        Log::format(LogLevel::Error, kTag, "%s file \"%s\" is missing", kind, file.c_str());
        return false;
    }
    text = data.toString();
    return true;
}

template <class Error>
void logErrors(const std::string& file, const std::vector<Error>& errors) {
    for (const Error& error : errors)
        Log::write(LogLevel::Error, kTag, formatSkeletonError(file, {error.place, error.message}));
}

}  // namespace

SkeletonDataCache& SkeletonDataCache::getInstance() {
    static SkeletonDataCache cache;
    return cache;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::readSkeletonFile(const std::string& file) {
    std::string text;
    if (!readText(file, "skeleton", text)) return nullptr;
    SkeletonData::Result result = SkeletonData::parse(text);
    logErrors(file, result.errors);
    return result.data;
}

std::shared_ptr<const SkeletonAtlas> SkeletonDataCache::readAtlasFile(const std::string& file) {
    std::string text;
    if (!readText(file, "atlas", text)) return nullptr;
    SkeletonAtlas::Result result = SkeletonAtlas::parse(text);
    logErrors(file, result.errors);
    return result.atlas;
}

std::shared_ptr<const SkeletonAtlas> SkeletonDataCache::getAtlas(const std::string& atlasFile) {
    auto it = atlases_.find(atlasFile);
    if (it != atlases_.end()) return it->second;
    auto atlas = readAtlasFile(atlasFile);
    if (atlas) atlases_[atlasFile] = atlas;
    return atlas;
}

std::shared_ptr<const SkeletonData> SkeletonDataCache::getSkeletonData(const std::string& skeletonFile,
                                                                       std::shared_ptr<const SkeletonAtlas> atlas) {
    auto it = skeletons_.find(skeletonFile);
    if (it != skeletons_.end()) return it->second.data;
    auto data = readSkeletonFile(skeletonFile);
    if (data) skeletons_[skeletonFile] = Entry{data, std::move(atlas)};
    return data;
}

std::shared_ptr<const SkeletonAtlas> SkeletonDataCache::getAtlasOfSkeleton(const std::string& skeletonFile) const {
    auto it = skeletons_.find(skeletonFile);
    return it == skeletons_.end() ? nullptr : it->second.atlas;
}

void SkeletonDataCache::reset() {
    atlases_.clear();
    skeletons_.clear();
}

}  // namespace engine
