#pragma once
// Parsed skeleton and atlas files by file name, for code that builds many nodes from one file.
// The skeleton name alone is the key: asking again with another atlas gives the data made with
// the first one. Only successful reads are kept, so a file that appears later (a downloaded pack)
// is read when it is asked for again.
#include <map>
#include <memory>
#include <string>

#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine {

class SkeletonDataCache {
public:
    struct Entry {
        std::shared_ptr<const SkeletonData> data;
        std::shared_ptr<const SkeletonAtlas> atlas;  // the atlas the data was first asked with
    };

    static SkeletonDataCache& getInstance();

    // The atlas of that file name; null when it is missing or no atlas (logged).
    std::shared_ptr<const SkeletonAtlas> getAtlas(const std::string& atlasFile);
    // The skeleton of that file name; null when it is missing or no skeleton (logged).
    std::shared_ptr<const SkeletonData> getSkeletonData(const std::string& skeletonFile,
                                                        std::shared_ptr<const SkeletonAtlas> atlas);
    // The atlas a cached skeleton was first made with; null when not cached.
    std::shared_ptr<const SkeletonAtlas> getAtlasOfSkeleton(const std::string& skeletonFile) const;

    // Reads a file without caching the answer by name: the file is read every time, and only a
    // text already parsed is not parsed again. Null with a log line when the file is missing or
    // faulty beyond use; faults in a usable file are logged at every read.
    static std::shared_ptr<const SkeletonData> readSkeletonFile(const std::string& file);
    static std::shared_ptr<const SkeletonAtlas> readAtlasFile(const std::string& file);

    // Forgets everything, the kept parses too (tests).
    void reset();

private:
    SkeletonDataCache() = default;

    std::map<std::string, std::shared_ptr<const SkeletonAtlas>> atlases_;
    std::map<std::string, Entry> skeletons_;
};

}  // namespace engine
