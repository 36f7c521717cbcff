#pragma once
// What the match-three side preloads, by group: sprite-sheet stems (the stem + ".plist" is the
// frame list, the stem + ".webp" its picture), picture file names and sound file names. Filled at
// program start and never changed. The loader uses the INIT group; the background preloader of
// the app shell reads the others.
#include <string>
#include <vector>

extern const std::vector<std::string> M3_INIT_PLISTS;
extern const std::vector<std::string> M3_INIT_IMGS;
extern const std::vector<std::string> M3_INIT_SOUNDS;
extern const std::vector<std::string> M3_ALL_PLISTS;
extern const std::vector<std::string> M3_ALL_IMGS;
extern const std::vector<std::string> M3_ALL_SOUNDS;
extern const std::vector<std::string> M3_WIN_PLISTS;
extern const std::vector<std::string> M3_WIN_IMGS;
extern const std::vector<std::string> M3_WIN_SOUNDS;
extern const std::vector<std::string> M3_FAIL_PLISTS;
extern const std::vector<std::string> M3_FAIL_IMGS;
extern const std::vector<std::string> M3_FAIL_SOUNDS;
extern const std::vector<std::string> M3_LVPOP_PLISTS;
extern const std::vector<std::string> M3_LVPOP_IMGS;
extern const std::vector<std::string> M3_LVPOP_SOUNDS;
