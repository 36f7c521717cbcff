#pragma once
// What the house side preloads, by group: sprite-sheet stems, picture file names and sound file
// names. Filled at program start and never changed. The loader uses the INIT sheets; the
// background preloader of the app shell reads the others.
#include <string>
#include <vector>

namespace building {

extern const std::vector<std::string> BI_INIT_PLISTS;
extern const std::vector<std::string> BI_INIT_IMGS;
extern const std::vector<std::string> BI_INIT_SOUNDS;
extern const std::vector<std::string> BI_ALL_PLISTS;
extern const std::vector<std::string> BI_ALL_IMGS;
extern const std::vector<std::string> BI_ALL_SOUNDS;
extern const std::vector<std::string> BI_ITEMS_PLISTS;
extern const std::vector<std::string> BI_ITEMS_IMGS;
extern const std::vector<std::string> BI_ITEMS_SOUNDS;

}  // namespace building
