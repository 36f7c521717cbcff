#pragma once
// Checks the shipped layout and skeleton files under an asset folder: every ".ccbi" layout, every
// ".skel" skeleton and every ".atlas" atlas is parsed, and a layout's nested files must exist
// (on the folder's search root or beside the file that names them), and the house map files at the
// folder's top are read as the game reads them. Each fault is reported with
// its file, relative to the folder, and its place in the document.
#include <ostream>
#include <string>
#include <vector>

namespace marlowen {

struct AssetFault {
    std::string file;
    std::string place;
    std::string message;

    // "file: place: message", or "file: message" without a place.
    std::string toString() const;
};

struct AssetsCheckResult {
    int layouts = 0;
    int skeletons = 0;
    int atlases = 0;
    int houseMapFiles = 0;
    std::vector<AssetFault> faults;
};

class AssetsCheck {
public:
    // Files are visited in path order, so the report is stable.
    static AssetsCheckResult run(const std::string& assetFolder);
};

}  // namespace marlowen
