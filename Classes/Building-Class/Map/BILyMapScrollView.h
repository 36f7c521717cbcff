#pragma once
// The scrolling house map. So far only the question the loaders ask of it: which item pictures
// to preload for the saved map position. Engine thread only.
#include <set>
#include <string>

namespace building {

class LyMapScrollView {
public:
    // Distinct picture stems (no extension) of the map items visible at the saved map offset, in
    // sorted order. Until the map's items exist it holds the stems set with setPreloadImgs
    // (none at first).
    static std::set<std::string> getPreloadImgs();
    static void setPreloadImgs(std::set<std::string> stems);
};

}  // namespace building
