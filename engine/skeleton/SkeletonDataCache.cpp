#include "engine/skeleton/SkeletonDataCache.h"

#include <optional>
#include <string_view>

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr const char* kTag = "skeleton";
// Skeleton and atlas documents are text of a few hundred kilobytes at most.
constexpr size_t kMaxDocumentBytes = size_t(32) << 20;

// The last parse of each file name with the text it was parsed from. The file is read every
// time; the same bytes give the same document and faults again, in this session or a later one,
// without parsing them again.
template <class Result>
struct KeptParse {
    std::string text;
    Result result;
};

template <class Result>
using KeptParses = std::map<std::string, KeptParse<Result>, std::less<>>;

KeptParses<SkeletonData::Result>& keptSkeletons() {
    static KeptParses<SkeletonData::Result> kept;
    return kept;
}

KeptParses<SkeletonAtlas::Result>& keptAtlases() {
    static KeptParses<SkeletonAtlas::Result> kept;
    return kept;
}

// The parse of the file's text; nothing (logged) when it cannot be read.
template <class Result, class Parse>
std::optional<Result> readAndParse(const std::string& file, const char* kind, KeptParses<Result>& kept, Parse parse) {
    Data data = FileUtils::getInstance().getDataFromFile(file, kMaxDocumentBytes);
    if (data.isNull()) {
        Log::format(LogLevel::Error, kTag, "%s file \"%s\" is missing", kind, file.c_str());
        return std::nullopt;
    }
    const std::string_view bytes(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
    auto found = kept.find(file);
    if (found != kept.end() && found->second.text == bytes) return found->second.result;
    std::string text(bytes);
    Result result = parse(text);
    kept.insert_or_assign(file, KeptParse<Result>{std::move(text), result});
    return result;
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
    const auto result = readAndParse(file, "skeleton", keptSkeletons(), SkeletonData::parse);
    if (!result) return nullptr;
    logErrors(file, result->errors);
    return result->data;
}

std::shared_ptr<const SkeletonAtlas> SkeletonDataCache::readAtlasFile(const std::string& file) {
    const auto result = readAndParse(file, "atlas", keptAtlases(), SkeletonAtlas::parse);
    if (!result) return nullptr;
    logErrors(file, result->errors);
    return result->atlas;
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
    keptSkeletons().clear();
    keptAtlases().clear();
}

}  // namespace engine
