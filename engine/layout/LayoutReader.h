#pragma once
// Reads layout files (format in FORMAT.md) into node trees.
//
// For every node, in file order: its loader creates it and applies its properties; the node
// gets its name; its custom properties go to the node itself (custom-property hook of
// LayoutMemberAssigner), then to the reader's assigner when the node did not take them; its
// member name is bound on the root of the file that declares it (or on the owner) through that
// target's LayoutMemberAssigner, then the reader's; its children are read and added; then the
// node-loaded notice reaches the node (LayoutNodeLoadedListener), or else the reader's listener.
// So a file's root learns of all its members before its own node-loaded notice.
//
// Each file read, the top one and every nested one, gets an animation manager whose root is the
// file's root; getAnimationManagers() maps those roots to their managers. A file's auto-play
// timeline starts once the file is read.
//
// Files: parsed documents are cached by file name while the resource root stays (FileUtils reset
// or a new root empties the cache), except names on the bypass list, which are
// read afresh each time (the same name can resolve to another folder once the search paths
// change). A missing or unreadable file is logged once per name and gives an empty node of the
// requested class, with no members and a manager without timelines; a nested file that is
// missing gives an empty plain node. Faults inside a file are logged and the faulty part skipped.
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/layout/AnimationManager.h"
#include "engine/layout/LayoutDocument.h"

namespace engine {

class LayoutMemberAssigner;
class LayoutNodeLoadedListener;
class ControlSelectorResolver;
class Node;
class NodeLoader;
class NodeLoaderLibrary;
class SpriteFrame;
class Texture2D;

class LayoutReader : public Ref {
public:
    // The extension of layout files, without its dot.
    static constexpr const char* FILE_EXTENSION = "ccbi";
    // Nested files deeper than this are refused.
    static constexpr int kMaxNesting = 16;

    // Autoreleased. The assigner, resolver and listener (not retained) answer for targets that
    // do not answer themselves.
    static LayoutReader* create(NodeLoaderLibrary* library, LayoutMemberAssigner* assigner = nullptr,
                                ControlSelectorResolver* resolver = nullptr,
                                LayoutNodeLoadedListener* listener = nullptr);

    // The root of the file's tree (autoreleased). A file that cannot be had gives an empty node
    // made by the loader of fallbackClass (a plain node when that is not registered).
    Node* readNodeGraphFromFile(const std::string& file, Ref* owner = nullptr,
                                const std::string& fallbackClass = "Node");

    // Reads the file as a reader made with the library alone would, through a reader kept for such
    // reads (a read inside one of them gets a reader of its own), and hands over the managers of
    // the files it touched.
    static Node* readWithLibrary(const std::string& file, NodeLoaderLibrary* library, const std::string& fallbackClass,
                                 std::shared_ptr<AnimationManagerMap>& managers);
    // Takes back a map readWithLibrary handed over, once the caller is done with it. When nobody
    // else holds it, it is emptied now, as its end would have emptied it, and serves a later read
    // instead of a new one.
    static void giveBackManagers(std::shared_ptr<AnimationManagerMap> managers);

    // The managers of the files the last read touched.
    std::shared_ptr<AnimationManagerMap> getAnimationManagers() const { return managers_; }
    // The manager of the last read's top file.
    AnimationManager* getAnimationManager() const { return topManager_; }

    // Put in front of picture and sheet names of sprite-frame and texture properties.
    void setRootPath(const std::string& path) { rootPath_ = path; }
    const std::string& getRootPath() const { return rootPath_; }

    // --- For loaders while a file is read ---------------------------------------------------
    Ref* getOwner() const { return owner_; }
    // The root of the file being read.
    Node* getDocumentRoot() const;
    LayoutMemberAssigner* getMemberAssigner() const { return assigner_; }
    ControlSelectorResolver* getSelectorResolver() const { return resolver_; }
    NodeLoaderLibrary* getNodeLoaderLibrary() const { return library_; }
    // A sprite-frame reference as the switches say (see FORMAT.md); null for none.
    SpriteFrame* resolveSpriteFrame(const LayoutSpriteFrameRef& frame);
    SpriteFrame* resolveSpriteFrame(const std::string& sheet, const std::string& frame);
    // A picture under the root path; null when it cannot be had.
    Texture2D* resolveTexture(const std::string& file);

    // --- The content cache --------------------------------------------------------------------
    // Names (with or without the extension) read afresh every time.
    static void setCacheBypass(std::vector<std::string> names);
    // Forgets the cached documents and which missing files were logged (tests).
    static void clearCache();
    // The parsed document of a file, through the cache; null (logged once) when it cannot be had.
    static std::shared_ptr<const LayoutDocument> loadDocument(const std::string& file);

private:
    struct FileContext;

    LayoutReader() = default;

    Node* readFile(const std::shared_ptr<const LayoutDocument>& document, const std::string& file, Node* parent);
    Node* readNode(FileContext& context, const LayoutNodeSpec& nodeSpec, Node* parent);
    Node* readNestedFile(FileContext& context, const LayoutNodeSpec& nodeSpec, Node* parent);
    Node* makeFallbackRoot(const std::string& file, const std::string& className);
    void deliverCustomProperties(Node* node, NodeLoader* loader, const LayoutNodeSpec& nodeSpec);
    void bindMember(FileContext& context, const LayoutNodeSpec& nodeSpec, Node* node);
    void notifyNodeLoaded(Node* node, NodeLoader* loader);
    void addChild(const FileContext& context, Node* parent, Node* child);
    static void applyCascadeSwitches(const FileContext& context, Node* node);
    NodeLoader* loaderFor(const LayoutNodeSpec& nodeSpec);

    RefPtr<NodeLoaderLibrary> library_;
    LayoutMemberAssigner* assigner_ = nullptr;
    ControlSelectorResolver* resolver_ = nullptr;
    LayoutNodeLoadedListener* listener_ = nullptr;
    Ref* owner_ = nullptr;
    LayoutMemberAssigner* ownerAssigner_ = nullptr;  // the owner's own, found once per read
    std::string rootPath_;
    std::shared_ptr<AnimationManagerMap> managers_ = std::make_shared<AnimationManagerMap>();
    AnimationManager* topManager_ = nullptr;
    std::vector<FileContext*> contexts_;  // files being read, innermost last
    std::deque<AnimationManager::AnimatedNodes> animatedByDepth_;
    std::set<std::string> loadedSheets_;
};

}  // namespace engine
