/*
 * Walks an asset folder, parses the layout, skeleton and atlas documents in it and gathers what is
 * broken into one list of faults. A Checker lives for a single run: it lists and sorts the files,
 * hands each to the parser for its extension, and while reading layouts notes which layout nests
 * which. That map is complete only after the last file, so cycles are searched for afterwards, and
 * the house map faults are appended at the end. A broken file adds faults but does not stop the
 * run; only a missing folder ends it early.
 */
#include "AssetsCheck.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "HouseMapCheck.h"
#include "engine/layout/LayoutDocument.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"

namespace marlowen {

namespace fs = std::filesystem;

namespace {

// Layout, skeleton and atlas documents are text of a few hundred kilobytes at most.
constexpr std::uintmax_t kMaxDocumentBytes = std::uintmax_t(32) << 20;

}  // namespace

// Names are compared exactly. A class found neither here nor among the engine's default loaders
// gives one fault for each node that uses it.
const std::set<std::string>& gameLayoutClasses() {
    static const std::set<std::string> classes = {
        "CellGoal",   "IG_BoostGiftEgg", "IG_MapHeart", "IG_TileMap", "KestrowGameOverIconAdLayer",
        "LyGame",     "LyGameLose",      "LyGameTip",   "LyGameWin",  "LyMap",      "LyMapSettings",
        "LyPopupLevel",
        "LyRate",     "LySettings",      "MySwitchBtn", "QCoreBtn",   "QCoreLayer", "SoundBtn",
        "VeeConfig",  "lyGameContinue",  "QuorParticleSystem", "YorvFrameActionSprite", "LayoutProgressTimer",
        "LayoutProgressTimerLoader", "EXControlButton",
        "LyExitGame", "LyMemCheck", "AppLaunchLy", "KestrowPrivacyPromptLayer", "LyTask", "IG_Task", "LyTaskDebug",
        "LyMapDebug",
    };
    return classes;
}

namespace {

// "" when the file was read, else why not.
std::string readFile(const fs::path& path, std::string& text) {
    // The size is asked for first, so an oversized file is refused before its bytes are loaded.
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return "cannot be read: " + error.message();
    // A file of exactly 33554432 bytes still passes; one byte more is refused.
    if (size > kMaxDocumentBytes) return "is larger than " + std::to_string(kMaxDocumentBytes) + " bytes";
    std::ifstream in(path, std::ios::binary);
    if (!in) return "cannot be read";
    std::ostringstream bytes;
    // An empty file inserts nothing, which only sets the fail bit of the string stream. The text
    // is then "" and it is left to the parser to judge it.
    bytes << in.rdbuf();
    text = bytes.str();
    return "";
}

// "map" becomes "map.ccbi" and "map.ccbi" stays as it is. The length test has to come first,
// because the subtraction would wrap around for a name shorter than the extension.
std::string withLayoutExtension(const std::string& name) {
    const std::string extension = ".ccbi";
    bool has = name.size() >= extension.size() && name.compare(name.size() - extension.size(), extension.size(),
                                                               extension) == 0;
    return has ? name : name + extension;
}

// Parent before children, in document order, so the faults of a layout come out in that order too.
// The recursion is as deep as the nodes are nested.
void visitNodes(const engine::LayoutNodeSpec& node, const std::function<void(const engine::LayoutNodeSpec&)>& visit) {
    visit(node);
    for (const engine::LayoutNodeSpec& child : node.children) visitNodes(child, visit);
}

// The error code overload turns a missing or unreachable path into false instead of an exception.
bool isRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// The result and the include map only grow and are not cleared, so one Checker serves one run.
class Checker {
public:
    explicit Checker(fs::path folder) : folder_(std::move(folder)) {}

    AssetsCheckResult run() {
        std::error_code error;
        if (!fs::is_directory(folder_, error)) {
            result_.faults.push_back({folder_.string(), "", "no such asset folder"});
            return result_;
        }
        std::vector<fs::path> files = listFiles();
        // Directory iteration has no defined order; sorting is what makes two runs report alike.
        std::sort(files.begin(), files.end());
        for (const fs::path& file : files) checkFile(file);
        // Needs the include lists of all layouts, so it has to stay behind the loop.
        reportCycles();
        for (AssetFault& fault : HouseMapCheck::run(folder_.string(), result_.houseMapFiles))
            result_.faults.push_back(std::move(fault));
        return result_;
    }

private:
    // The place is kept so that a cycle can be reported at the node that closes it.
    struct Include {
        std::string target;  // folder-relative name of the nested layout
        std::string place;
    };

    std::string relativeName(const fs::path& path) const { return path.lexically_relative(folder_).generic_string(); }

    // The regular files under the folder. Links to folders are not followed: each one is a fault,
    // since the files behind it would escape the check. Links that loop or lead nowhere too.
    std::vector<fs::path> listFiles() {
        std::vector<fs::path> files;
        std::error_code error;
        fs::recursive_directory_iterator it(folder_, error), end;
        for (; !error && it != end; it.increment(error)) {
            const fs::path& path = it->path();
            std::error_code status;
            // Asks about the entry itself, while the is_directory call below follows the link to
            // its target.
            if (it->is_symlink(status)) {
                std::error_code target;
                if (fs::is_directory(path, target)) {
                    fault(relativeName(path), "", "is a link to a folder; files behind links are not shipped");
                } else if (target || !fs::exists(path, target)) {
                    fault(relativeName(path), "", "is a link that leads to no file");
                } else {
                    // A link to a file is checked like a file, under the link's own name.
                    files.push_back(path);
                }
                continue;
            }
            if (it->is_regular_file(status)) files.push_back(path);
        }
        // An error ends the loop, but the files found before it are still returned and checked. An
        // iterator at its end has no path to name, so the folder stands in for it.
        if (error) fault(relativeName(it == end ? folder_ : it->path()), "", "cannot be listed: " + error.message());
        return files;
    }

    void checkFile(const fs::path& path) {
        // The match is case-sensitive, and other files are passed over without being counted. An
        // unreadable file is a fault but is not counted either, since the counters rise in the
        // three check methods.
        const std::string extension = path.extension().string();
        if (extension != ".ccbi" && extension != ".skel" && extension != ".atlas") return;
        const std::string name = relativeName(path);
        std::string text;
        if (std::string why = readFile(path, text); !why.empty()) {
            fault(name, "", why);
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
        // Without a document there are no nodes to visit, and the layout then counts as one that
        // nests nothing.
        if (!parsed.document) return;
        std::vector<Include>& includes = includes_[name];
        visitNodes(parsed.document->root(), [&](const engine::LayoutNodeSpec& node) {
            if (!isKnownClass(node.className)) {
                fault(name, node.place, "no loader knows the node class \"" + node.className + "\"");
            }
            // A nested-file node that names no file is accepted here.
            if (!node.isNestedFile() || node.nestedFile().empty()) return;
            const std::string nested = withLayoutExtension(node.nestedFile());
            // The search root wins over the neighbouring folder. For "ui/a.ccbi" nesting "b",
            // "b.ccbi" at the root is tried first and "ui/b.ccbi" only when that is missing.
            if (isRegularFile(folder_ / nested)) {
                includes.push_back({relativeName((folder_ / nested).lexically_normal()), node.place});
            } else if (isRegularFile(path.parent_path() / nested)) {
                includes.push_back({relativeName((path.parent_path() / nested).lexically_normal()), node.place});
            } else {
                fault(name, node.place, "nested layout file \"" + nested + "\" does not exist");
            }
        });
    }

    bool isKnownClass(const std::string& className) {
        // Created at the first node and kept, so one library serves every layout of the run.
        if (!defaults_) defaults_ = engine::NodeLoaderLibrary::createDefault();
        return className == "LayoutFile" || defaults_->getNodeLoader(className) != nullptr ||
               gameLayoutClasses().count(className) > 0;
    }

    // A layout that includes itself, directly or through others, can never be built.
    void reportCycles() {
        // A depth-first walk that enters each layout once. If a nests b and b nests a, the walk
        // goes from a to b, finds a still on the path and reports "a -> b -> a" at the node in b.
        std::map<std::string, int> state;  // 0 unvisited, 1 on the path, 2 done
        std::vector<std::string> path;
        std::function<void(const std::string&)> visit = [&](const std::string& file) {
            state[file] = 1;
            path.push_back(file);
            // Deeper visits may add entries to the map while this loop runs; references to
            // std::map values survive that.
            for (const Include& include : includes_[file]) {
                const int seen = state[include.target];
                if (seen == 1) {
                    fault(file, include.place, cycleText(path, include.target));
                } else if (seen == 0) {
                    visit(include.target);
                }
            }
            // Marked as done, a layout reached again by another route is neither walked twice nor
            // taken for a cycle.
            path.pop_back();
            state[file] = 2;
        };
        // The names are copied first because visiting can insert into the map, so the loop below
        // runs over a list that stays fixed.
        std::vector<std::string> files;
        for (const auto& [file, includes] : includes_) files.push_back(file);
        for (const std::string& file : files) {
            if (state[file] == 0) visit(file);
        }
    }

    static std::string cycleText(const std::vector<std::string>& path, const std::string& target) {
        if (path.back() == target) return "the layout includes itself";
        std::string text = "layouts include each other: ";
        // Starts at the target and leaves out the way to it: with the path x, a, b and the target
        // a, the text reads "a -> b -> a".
        auto start = std::find(path.begin(), path.end(), target);
        for (auto it = start; it != path.end(); ++it) text += *it + " -> ";
        return text + target;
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
    std::map<std::string, std::vector<Include>> includes_;  // layout -> the layouts it nests
    engine::RefPtr<engine::NodeLoaderLibrary> defaults_;
};

}  // namespace

std::string AssetFault::toString() const {
    return place.empty() ? file + ": " + message : file + ": " + place + ": " + message;
}

// A fresh Checker for each call, so no counts or faults carry over.
AssetsCheckResult AssetsCheck::run(const std::string& assetFolder) { return Checker(assetFolder).run(); }

}  // namespace marlowen
