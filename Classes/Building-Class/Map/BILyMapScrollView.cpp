#include "Building-Class/Map/BILyMapScrollView.h"

namespace building {
namespace {

std::set<std::string>& preloadStems() {
    static std::set<std::string> stems;
    return stems;
}

}  // namespace

std::set<std::string> LyMapScrollView::getPreloadImgs() {
    std::set<std::string> stems = preloadStems();
    stems.erase("");
    return stems;
}

void LyMapScrollView::setPreloadImgs(std::set<std::string> stems) { preloadStems() = std::move(stems); }

}  // namespace building
