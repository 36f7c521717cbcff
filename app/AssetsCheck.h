#pragma once
// Checks the shipped layout and skeleton files under an asset folder: every ".ccbi" layout, every
// ".skel" skeleton and every ".atlas" atlas is parsed, and a layout's nested files must exist
// (on the folder's search root or beside the file that names them), no layout may include itself
// (directly or through others), every node class must have a loader, no file name may lead out of
// the folder, and the house map files at the folder's top are read as the game reads them. Links
// to folders are faults, not followed. Each fault is reported with its file, relative to the
// folder, and its place in the document.
#include <ostream>
#include <set>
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

// The node classes the game registers loaders for, beside the engine's defaults. A layout node of
// any other class cannot be built (its screen never opens), so the check reports it.
const std::set<std::string>& gameLayoutClasses();

class AssetsCheck {
public:
    // Files are visited in path order, so the report is stable.
    static AssetsCheckResult run(const std::string& assetFolder);
};

}  // namespace marlowen
