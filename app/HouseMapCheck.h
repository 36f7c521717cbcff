#pragma once
// Checks the house map files at the top of an asset folder with the game's own readers: each
// file that is missing or not JSON, each missing required key, each key the format does not know,
// and each placement whose configuration does not exist. Folders without any house map file are
// not a house map and pass.
#include <string>
#include <vector>

#include "AssetsCheck.h"

namespace marlowen {

class HouseMapCheck {
public:
    // The faults, and the number of map files read.
    static std::vector<AssetFault> run(const std::string& assetFolder, int& filesRead);
};

}  // namespace marlowen
