#include "AssetsCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "HouseMapCheck.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace marlowen {

namespace fs = std::filesystem;

namespace {

bool readFile(const fs::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    text = bytes.str();
    return true;
}

std::string withLayoutExtension(const std::string& name) {
    const std::string extension = ".ccbi";
    bool has = name.size() >= extension.size() && name.compare(name.size() - extension.size(), extension.size(),
                                                               extension) == 0;
    return has ? name : name + extension;
}

void visitNodes(const engine::LayoutNodeSpec& node, const std::function<void(const engine::LayoutNodeSpec&)>& visit) {
    visit(node);
    for (const engine::LayoutNodeSpec& child : node.children) visitNodes(child, visit);
}

class Checker {
public:
    explicit Checker(fs::path folder) : folder_(std::move(folder)) {}

    AssetsCheckResult run() {
        std::vector<fs::path> files;
        std::error_code error;
        if (!fs::is_directory(folder_, error)) {
            result_.faults.push_back({folder_.string(), "", "no such asset folder"});
            return result_;
        }
        for (fs::recursive_directory_iterator it(folder_, error), end; !error && it != end; it.increment(error))
            if (it->is_regular_file()) files.push_back(it->path());
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) checkFile(file);
        for (AssetFault& fault : HouseMapCheck::run(folder_.string(), result_.houseMapFiles))
            result_.faults.push_back(std::move(fault));
        return result_;
    }

private:
    void checkFile(const fs::path& path) {
        const std::string extension = path.extension().string();
        if (extension != ".ccbi" && extension != ".skel" && extension != ".atlas") return;
        const std::string name = fs::relative(path, folder_).generic_string();
        std::string text;
        if (!readFile(path, text)) {
            fault(name, "", "cannot be read");
            return;
        }
        if (extension == ".ccbi") checkLayout(path, name, text);
        if (extension == ".skel") checkSkeleton(name, text);
        if (extension == ".atlas") checkAtlas(name, text);
    }

    void checkLayout(const fs::path& path, const std::string& name, const std::string& text) {
        ++result_.layouts;
        engine::LayoutDocument::Result parsed = engine::LayoutDocument::parse(text);
        for (const engine::LayoutError& error : parsed.errors) fault(name, error.place, error.message);
        if (!parsed.document) return;
        visitNodes(parsed.document->root(), [&](const engine::LayoutNodeSpec& node) {
            if (!node.isNestedFile() || node.nestedFile().empty()) return;
            const std::string nested = withLayoutExtension(node.nestedFile());
            if (!fs::is_regular_file(folder_ / nested) && !fs::is_regular_file(path.parent_path() / nested))
                fault(name, node.place, "nested layout file \"" + nested + "\" does not exist");
        });
    }

    void checkSkeleton(const std::string& name, const std::string& text) {
        ++result_.skeletons;
        for (const engine::SkeletonError& error : engine::SkeletonData::parse(text).errors)
            fault(name, error.place, error.message);
    }

    void checkAtlas(const std::string& name, const std::string& text) {
        ++result_.atlases;
        for (const engine::SkeletonError& error : engine::SkeletonAtlas::parse(text).errors)
            fault(name, error.place, error.message);
    }

    void fault(const std::string& file, const std::string& place, const std::string& message) {
        result_.faults.push_back({file, place, message});
    }

    fs::path folder_;
    AssetsCheckResult result_;
};

}  // namespace

std::string AssetFault::toString() const {
    return place.empty() ? file + ": " + message : file + ": " + place + ": " + message;
}

AssetsCheckResult AssetsCheck::run(const std::string& assetFolder) { return Checker(assetFolder).run(); }

}  // namespace marlowen
