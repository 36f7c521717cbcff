#pragma once
// An atlas file parsed into plain data (format in FORMAT.md): the pictures of a skeleton and the
// named regions on them. Headless, nothing draws from it; it is kept so that a skeleton's pair of
// files is read and checked like the real thing.
#include <memory>
#include <string>
#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

struct SkeletonAtlasPage {
    std::string file;
    float width = 0;
    float height = 0;
};

struct SkeletonAtlasRegion {
    std::string name;
    int page = 0;
    float x = 0, y = 0, width = 0, height = 0;
    bool rotated = false;
};

class SkeletonAtlas {
public:
    struct Result {
        std::shared_ptr<const SkeletonAtlas> atlas;  // null when the text is no atlas at all
        std::vector<SkeletonError> errors;
    };

    static Result parse(const std::string& text);

    const std::vector<SkeletonAtlasPage>& getPages() const { return pages_; }
    const std::vector<SkeletonAtlasRegion>& getRegions() const { return regions_; }
    const SkeletonAtlasRegion* findRegion(const std::string& name) const;

private:
    friend class SkeletonAtlasParser;
    std::vector<SkeletonAtlasPage> pages_;
    std::vector<SkeletonAtlasRegion> regions_;
};

}  // namespace engine
