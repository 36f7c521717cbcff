/*
 * Turns parsed layout documents into node trees and keeps the parsed documents for later reads. A
 * read goes from readNodeGraphFromFile through loadDocument to readFile, which opens a FileContext
 * and walks the document with readNode; a node that stands for another file goes through
 * readNestedFile back into readFile. The contexts_ stack therefore mirrors the open files and
 * serves for cycle and depth checks. The document cache is shared by all readers, while
 * readWithLibrary keeps one reusable reader per thread. Trees are built from the leaves up: a node
 * is added to its parent after its own subtree is finished.
 */
#include "engine/layout/LayoutReader.h"

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/assets/FileUtils.h"
#include "engine/assets/TextureCache.h"
#include "engine/base/Log.h"
#include "engine/layout/InterfaceCast.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/LayoutSpriteFrames.h"
#include "engine/layout/LayoutSwitches.h"
#include "engine/layout/NodeLoader.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

constexpr const char* kTag = "layout";
// Layout documents are text of a few hundred kilobytes at most.
constexpr size_t kMaxDocumentBytes = size_t(32) << 20;

struct ContentCache {
    // Never holds a name on the bypass list: a document is found here before the list is asked.
    std::unordered_map<std::string, std::shared_ptr<const LayoutDocument>> documents;
    std::set<std::string, std::less<>> bypass;  // stems
    // Names already reported, either as missing or as unusable after parsing; insert().second is
    // true just the first time, which makes each report happen once.
    std::set<std::string> loggedMissing;
    uint64_t rootGeneration = 0;  // the resource root the documents were read from
    // The last parse of each cached name with the text it was parsed from. It outlives a change
    // of resource root (a new session of the process): a file read again with the same bytes
    // gives the same document without parsing it again.
    struct Parse {
        // Kept whole, so that a match is decided by comparing all bytes and not by a hash or a
        // file time.
        std::string text;
        LayoutDocument::Result result;
    };
    // Results without a document are kept too, so an unusable file is read again on each request
    // but not parsed again while its bytes stay the same.
    std::unordered_map<std::string, Parse> parses;
    // The document handed out last and its name, one of documents: reads come in runs of one
    // file (a pool fills with layers of one file), which this serves without hashing the name.
    std::string lastFile;
    std::shared_ptr<const LayoutDocument> lastDocument;

    // Leaves parses alone. lastFile may keep its old name, because it counts only while
    // lastDocument is set. Readers that still hold a document keep it alive through their own
    // shared_ptr.
    void forgetDocuments() {
        documents.clear();
        lastDocument.reset();
    }
};

ContentCache& contentCache() {
    static ContentCache cache;
    return cache;
}

// Makes the entry the one served first by the next loadDocument. The reference returned points
// into the map, so the caller must copy it before the documents are forgotten.
const std::shared_ptr<const LayoutDocument>& remembered(
    ContentCache& cache, const std::pair<const std::string, std::shared_ptr<const LayoutDocument>>& entry) {
    cache.lastFile = entry.first;
    cache.lastDocument = entry.second;
    return entry.second;
}

const std::string kExtension = std::string(".") + LayoutReader::FILE_EXTENSION;

// The size test has to come first: with a text shorter than the tail the subtraction would wrap
// around.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// Adding the extension twice is avoided: "menu" and "menu.ccbi" both give "menu.ccbi", so both
// spellings share one cache entry.
std::string withExtension(const std::string& file) { return endsWith(file, kExtension) ? file : file + kExtension; }

// The name with the layout extension: the name itself when it has it, else a copy in storage.
const std::string& withExtension(const std::string& file, std::string& storage) {
    // The result refers to one of the two arguments, so both must outlive its use.
    if (endsWith(file, kExtension)) return file;
    storage = file + kExtension;
    return storage;
}

// The file name without its folder and the layout extension.
std::string_view stemOf(std::string_view file) {
    // For "ui/menu.ccbi" the slash is at 2, the rest is "menu.ccbi", and cutting the five
    // characters of the extension leaves "menu". The view points into the argument and lives no
    // longer than it.
    const size_t slash = file.find_last_of('/');
    std::string_view name = slash == std::string_view::npos ? file : file.substr(slash + 1);
    if (name.size() >= kExtension.size() && name.substr(name.size() - kExtension.size()) == kExtension)
        name.remove_suffix(kExtension.size());
    return name;
}

LayoutMemberAssigner* asMemberAssigner(Ref* target) {
    thread_local InterfaceCast<LayoutMemberAssigner> cast;
    return cast(target);
}

LayoutNodeLoadedListener* asNodeLoadedListener(Node* node) {
    thread_local InterfaceCast<LayoutNodeLoadedListener> cast;
    return cast(node);
}

// An empty map given back after a read, for the next read of the kept reader.
thread_local std::shared_ptr<AnimationManagerMap> spareManagers;

// Float values are narrowed from double to float. A type that matches no case falls out of the
// switch and gives a default Value.
Value toValue(const LayoutCustomProperty& property) {
    switch (property.type) {
    case LayoutCustomType::Int: return Value(property.value.int_value());
    case LayoutCustomType::Float: return Value(static_cast<float>(property.value.number_value()));
    case LayoutCustomType::Bool: return Value(property.value.bool_value());
    case LayoutCustomType::String: return Value(property.value.string_value());
    }
    return Value();
}

}  // namespace

struct LayoutReader::FileContext {
    // Holding the document here keeps the node specs alive for the whole read, even if a hook
    // clears the cache meanwhile; the animated list stores pointers to those specs.
    std::shared_ptr<const LayoutDocument> document;
    const std::string& file;  // outlives the read of the file
    // Null until the first node of the file has been made by its loader; members bound on the root
    // need it set.
    Node* root = nullptr;
    LayoutMemberAssigner* rootAssigner = nullptr;  // the root's own, found once for the file's members
    AnimationManager::AnimatedNodes& animated;  // the reader's storage for this depth of nesting
    // The cascade switches, as they stand when the read of the file begins.
    bool cascadeOpacity = false;
    bool cascadeColor = false;
};

LayoutReader* LayoutReader::create(NodeLoaderLibrary* library, LayoutMemberAssigner* assigner,
                                   ControlSelectorResolver* resolver, LayoutNodeLoadedListener* listener) {
    auto* reader = new LayoutReader();
    // A null library means the default one, here and in the kept reader of readWithLibrary.
    reader->library_ = library != nullptr ? library : NodeLoaderLibrary::createDefault();
    reader->assigner_ = assigner;
    reader->resolver_ = resolver;
    reader->listener_ = listener;
    reader->autorelease();
    return reader;
}

// Lends the thread's kept reader for one read. The Lend guard sets it up like a new reader and
// strips it again on every way out, and the map of managers is moved to the caller before the
// guard ends.
Node* LayoutReader::readWithLibrary(const std::string& file, NodeLoaderLibrary* library, const std::string& fallbackClass,
                                    std::shared_ptr<AnimationManagerMap>& managers) {
    // One reader serves the reads that do not nest; it keeps nothing of a read but its storage.
    thread_local RefPtr<LayoutReader> spare;
    thread_local bool spareBusy = false;
    // A loader or hook that calls back in here during a read finds the kept reader busy. Its
    // owner, contexts and map belong to the outer read, so the inner one uses a separate reader.
    // That reader also holds the map until it is destroyed.
    if (spareBusy) {
        LayoutReader* reader = create(library);
        Node* root = reader->readNodeGraphFromFile(file, nullptr, fallbackClass);
        managers = reader->getAnimationManagers();
        return root;
    }
    if (!spare) {
        spare = new LayoutReader();
        spare->release();  // the RefPtr holds the one reference
    }
    struct Lend {
        LayoutReader& reader;
        explicit Lend(LayoutReader& lent, NodeLoaderLibrary* library) : reader(lent) {
            spareBusy = true;
            reader.library_ = library != nullptr ? library : NodeLoaderLibrary::createDefault();
            // A new reader would know of no loaded sheets, so the kept one must forget those of
            // its last read.
            reader.loadedSheets_.clear();
            // The last read moved the map out, so this is normally null here. If there is no spare
            // map either, readNodeGraphFromFile makes one.
            if (!reader.managers_) reader.managers_ = std::move(spareManagers);
        }
        ~Lend() {
            // Lets go of the library, so that an idle reader does not keep it alive between reads.
            reader.library_ = nullptr;
            // The map with the managers now belongs to the caller, so this plain pointer must not
            // outlast the read.
            reader.topManager_ = nullptr;
            spareBusy = false;
        }
    } lend(*spare, library);
    Node* root = spare->readNodeGraphFromFile(file, nullptr, fallbackClass);
    managers = std::move(spare->managers_);
    return root;
}

// The parameter is taken by value, so the caller has to move its pointer in: a copy kept outside
// makes the count 2 and the map is not reused. One spare map is kept per thread; a further one
// simply ends with the parameter.
void LayoutReader::giveBackManagers(std::shared_ptr<AnimationManagerMap> managers) {
    if (!managers || managers.use_count() != 1 || spareManagers) return;
    managers->clear();
    spareManagers = std::move(managers);
}

Node* LayoutReader::getDocumentRoot() const { return contexts_.empty() ? nullptr : contexts_.back()->root; }

Node* LayoutReader::readNodeGraphFromFile(const std::string& file, Ref* owner, const std::string& fallbackClass) {
    // Hooks called during the read may drop the last outside reference to this reader.
    RefPtr<LayoutReader> keepAlive(this);
    std::string storage;
    const std::string& name = withExtension(file, storage);
    // The owner is set for the length of this read only and is cleared again below; getOwner gives
    // null afterwards.
    owner_ = owner;
    ownerAssigner_ = asMemberAssigner(owner);
    // A fresh map for every read; the one of a reader that has not read yet serves if nobody holds it.
    if (!managers_ || !managers_->empty() || managers_.use_count() != 1) managers_ = std::make_shared<AnimationManagerMap>();
    topManager_ = nullptr;

    std::shared_ptr<const LayoutDocument> document = loadDocument(name);
    // Null comes back both for a file that gave no document and for one whose root loader made no
    // node; either way the fallback root takes over.
    Node* root = document ? readFile(document, name, nullptr) : nullptr;
    if (root == nullptr) root = makeFallbackRoot(name, fallbackClass);
    // Both readFile and makeFallbackRoot have entered their root in the map, so this finds an
    // existing entry.
    topManager_ = (*managers_)[root];
    owner_ = nullptr;
    ownerAssigner_ = nullptr;
    return root;
}

// Gives the caller a usable tree when a file cannot be read. The node gets a manager with no
// document and no animated nodes, so a lookup by root still succeeds.
Node* LayoutReader::makeFallbackRoot(const std::string& file, const std::string& className) {
    NodeLoader* loader = library_->getNodeLoader(className);
    Node* node = loader != nullptr ? loader->loadNode(nullptr, LayoutNodeSpec{}, this) : nullptr;
    if (node == nullptr) node = Node::create();
    (*managers_)[node] = AnimationManager::create(nullptr, file, node, {});
    return node;
}

Node* LayoutReader::readFile(const std::shared_ptr<const LayoutDocument>& document, const std::string& file,
                             Node* parent) {
    // Each depth of nesting has its list of animated nodes, kept between reads (a deque does not
    // move the lists of outer files when a deeper one is added).
    const size_t depth = contexts_.size();
    // Adding one list is enough, because depth grows by one file at a time: the top file uses list
    // 0, a file nested in it list 1.
    if (animatedByDepth_.size() <= depth) animatedByDepth_.emplace_back();
    AnimationManager::AnimatedNodes& animated = animatedByDepth_[depth];
    // The list still holds node pointers from the last read at this depth.
    animated.clear();
    const LayoutSwitches& switches = LayoutSwitches::shared();
    FileContext context{document, file, nullptr, nullptr, animated, LayoutSwitches::on(switches.cascadeOpacity),
                        LayoutSwitches::on(switches.cascadeColor)};
    // The context lives on this stack frame, so it must be popped before the function returns.
    // While it is pushed, getDocumentRoot answers with this file's root.
    contexts_.push_back(&context);
    Node* root = readNode(context, document->root(), parent);
    contexts_.pop_back();
    if (root == nullptr) return nullptr;

    AnimationManager* manager = AnimationManager::create(document, file, root, context.animated);
    (*managers_)[root] = manager;
    // addChild does this for the other nodes, but a file's root is not added to anything within
    // its own file.
    applyCascadeSwitches(context, root);
    // For a nested file this runs before its root is added to the outer parent and before the
    // outer properties are applied to it.
    if (!document->autoPlay().empty()) manager->playTimeline(document->autoPlay());
    return root;
}

// Remembers the loader in the spec itself, so repeated reads of a cached document skip the lookup
// by class name. The stamp ties the remembered loader to the library it came from; another stamp
// leads to a new lookup. A failed lookup is not remembered, so it is repeated and logged for each
// such node.
NodeLoader* LayoutReader::loaderFor(const LayoutNodeSpec& nodeSpec) {
    LayoutNodeSpec::FoundLoader& found = nodeSpec.foundLoader;
    if (found.libraryStamp == library_->getStamp()) return found.loader;
    if (NodeLoader* loader = library_->getNodeLoader(nodeSpec.className)) {
        found = {library_->getStamp(), loader};
        return loader;
    }
    Log::format(LogLevel::Error, kTag, "no loader for the class \"%s\"; a plain node stands in",
                nodeSpec.className.c_str());
    static RefPtr<NodeLoader> plain = NodeLoader::create();
    return plain;
}

// Returns a finished subtree that is not yet added to the parent; the caller does that. The parent
// is passed on for the loader's use. Null means the loader made no node, and then the spec's
// children are not read either.
Node* LayoutReader::readNode(FileContext& context, const LayoutNodeSpec& nodeSpec, Node* parent) {
    if (nodeSpec.isNestedFile()) {
        Node* nested = readNestedFile(context, nodeSpec, parent);
        if (!nodeSpec.keyframes.empty()) context.animated.emplace_back(&nodeSpec, nested);
        bindMember(context, nodeSpec, nested);
        return nested;
    }

    NodeLoader* loader = loaderFor(nodeSpec);
    Node* node = loader->loadNode(parent, nodeSpec, this);
    if (node == nullptr) {
        Log::format(LogLevel::Error, kTag, "%s: %s: the loader of \"%s\" made no node", context.file.c_str(),
                    nodeSpec.place.c_str(), nodeSpec.className.c_str());
        return nullptr;
    }
    // The hooks below run code from elsewhere, which could release the node before the reading of
    // its children ends.
    RefPtr<Node> keepAlive(node);
    // The first node made is the root. A null parent would not tell, since the root of a nested
    // file is given the outer parent. This has to precede bindMember, so that a root can be bound
    // as a member of itself.
    if (context.root == nullptr) {
        context.root = node;
        context.rootAssigner = asMemberAssigner(node);
    }
    if (!nodeSpec.name.empty()) node->setName(nodeSpec.name);
    if (!nodeSpec.keyframes.empty()) context.animated.emplace_back(&nodeSpec, node);
    deliverCustomProperties(node, loader, nodeSpec);
    bindMember(context, nodeSpec, node);

    // Children the loader has already added are counted in, so the list has room for both groups.
    if (!nodeSpec.children.empty()) node->reserveChildren(node->getChildrenCount() + nodeSpec.children.size());
    // A child that could not be made is left out and its siblings are still read.
    for (const LayoutNodeSpec& childSpec : nodeSpec.children)
        if (Node* child = readNode(context, childSpec, node)) addChild(context, node, child);

    loader->onNodeLoaded(node, this);
    notifyNodeLoaded(node, loader);
    return node;
}

Node* LayoutReader::readNestedFile(FileContext& context, const LayoutNodeSpec& nodeSpec, Node* parent) {
    // Open files are recorded with their extension, so the name needs it too before the
    // comparison: "a" inside "a.ccbi" is found to be a cycle.
    const std::string file = withExtension(nodeSpec.nestedFile());
    bool cycle = std::any_of(contexts_.begin(), contexts_.end(), [&](FileContext* c) { return c->file == file; });
    // The top file counts as one level. With a limit of 16, a file named while 16 are open is
    // refused and a plain node, without a manager, takes its place.
    if (cycle || contexts_.size() >= static_cast<size_t>(kMaxNesting)) {
        Log::format(LogLevel::Error, kTag, "%s: %s: \"%s\" %s", context.file.c_str(), nodeSpec.place.c_str(),
                    file.c_str(), cycle ? "includes itself" : "is nested too deep");
        return Node::create();
    }

    std::shared_ptr<const LayoutDocument> document = loadDocument(file);
    Node* root = document ? readFile(document, file, parent) : nullptr;
    if (root == nullptr) return makeFallbackRoot(file, "Node");

    // The rest of the stand-in's properties apply to the nested root, through its own loader.
    NodeLoader* loader = loaderFor(document->root());
    // These come after the nested file is fully read, so they override values its own root set.
    // The File property is passed over because it only names the file just read.
    for (const LayoutProperty& property : nodeSpec.properties)
        if (property.type != LayoutPropertyType::File) loader->applyProperty(root, parent, property, this);
    // No loader is passed, because readNode has already delivered the loader's own properties
    // while reading the nested root.
    deliverCustomProperties(root, nullptr, nodeSpec);
    return root;
}

// Delivers the loader's properties first and the spec's after them, so the file has the last word:
// with speed 1 from the loader and speed 2 from the file, the node is told 1 and then 2.
void LayoutReader::deliverCustomProperties(Node* node, NodeLoader* loader, const LayoutNodeSpec& nodeSpec) {
    if (nodeSpec.customProperties.empty() && (loader == nullptr || loader->getCustomProperties().empty())) return;
    std::vector<std::pair<std::string, Value>> properties;
    if (loader != nullptr) properties = loader->getCustomProperties();
    for (const LayoutCustomProperty& property : nodeSpec.customProperties)
        properties.emplace_back(property.name, toValue(property));

    LayoutMemberAssigner* own = asMemberAssigner(node);
    for (const auto& [name, value] : properties) {
        bool handled = own != nullptr && own->onAssignLayoutCustomProperty(node, name, value);
        if (!handled && assigner_ != nullptr) handled = assigner_->onAssignLayoutCustomProperty(node, name, value);
        if (!handled)
            Log::format(LogLevel::Debug, kTag, "custom property \"%s\" of %s taken by nobody", name.c_str(),
                        node->getDescription().c_str());
    }
}

void LayoutReader::bindMember(FileContext& context, const LayoutNodeSpec& nodeSpec, Node* node) {
    if (nodeSpec.member.empty()) return;
    const bool toOwner = nodeSpec.memberTarget == LayoutTarget::Owner;
    // For a member of the root, the target is the root of the file that declares it, even when the
    // node bound is the root of a nested file.
    Ref* target = toOwner ? owner_ : static_cast<Ref*>(context.root);
    if (target == nullptr) {
        Log::format(LogLevel::Warning, kTag, "%s: member \"%s\" is for the owner, and the read has none",
                    context.file.c_str(), nodeSpec.member.c_str());
        return;
    }
    bool handled = false;
    if (LayoutMemberAssigner* assigner = toOwner ? ownerAssigner_ : context.rootAssigner)
        handled = assigner->onAssignLayoutMember(target, nodeSpec.member, node);
    if (!handled && assigner_ != nullptr) handled = assigner_->onAssignLayoutMember(target, nodeSpec.member, node);
    if (!handled)
        Log::format(LogLevel::Debug, kTag, "%s: member \"%s\" bound by nobody", context.file.c_str(),
                    nodeSpec.member.c_str());
}

// A node that listens itself takes the place of the reader's listener; the two are not both told.
void LayoutReader::notifyNodeLoaded(Node* node, NodeLoader* loader) {
    if (LayoutNodeLoadedListener* listener = asNodeLoadedListener(node))
        listener->onNodeLoaded(node, loader);
    else if (listener_ != nullptr)
        listener_->onNodeLoaded(node, loader);
}

// Passes the parent's cascade flags on before the child is attached. The child's own children are
// already in place by then.
void LayoutReader::addChild(const FileContext& context, Node* parent, Node* child) {
    applyCascadeSwitches(context, child);
    if (parent->isCascadeOpacityEnabled()) child->setCascadeOpacityEnabled(true);
    if (parent->isCascadeColorEnabled()) child->setCascadeColorEnabled(true);
    parent->addChild(child);
}

// Switches flags on but never off: a false switch leaves what the loader or the file's properties
// have set.
void LayoutReader::applyCascadeSwitches(const FileContext& context, Node* node) {
    if (context.cascadeOpacity) node->setCascadeOpacityEnabled(true);
    if (context.cascadeColor) node->setCascadeColorEnabled(true);
}

// loadedSheets_ lasts as long as the reader, so one sheet is requested once however many nodes or
// nested files use it.
SpriteFrame* LayoutReader::resolveSpriteFrame(const LayoutSpriteFrameRef& reference) {
    return LayoutSpriteFrames::resolve(reference, rootPath_, &loadedSheets_);
}

SpriteFrame* LayoutReader::resolveSpriteFrame(const std::string& sheet, const std::string& frame) {
    return LayoutSpriteFrames::resolve(sheet, frame, rootPath_, &loadedSheets_);
}

Texture2D* LayoutReader::resolveTexture(const std::string& file) {
    // An empty name must stop here, or the root path alone would be requested as a picture.
    if (file.empty()) return nullptr;
    return TextureCache::getInstance()->addImage(rootPath_ + file);
}

// Replaces the whole list; an empty one lifts the bypass. Names are compared by stem, so
// "ui/menu.ccbi" also covers a "menu" in any other folder.
void LayoutReader::setCacheBypass(std::vector<std::string> names) {
    ContentCache& cache = contentCache();
    cache.bypass.clear();
    for (const std::string& name : names) cache.bypass.emplace(stemOf(name));
    if (!cache.bypass.empty())
        std::erase_if(cache.documents, [&](const auto& entry) { return cache.bypass.contains(stemOf(entry.first)); });
    // loadDocument looks here before it asks the bypass list, so a name that has just been listed
    // could otherwise still be served.
    cache.lastDocument.reset();
}

void LayoutReader::clearCache() {
    contentCache().forgetDocuments();
    contentCache().loggedMissing.clear();
    // Dropped here but not on a change of resource root, so that the next request really parses
    // again. The bypass list stays as it is.
    contentCache().parses.clear();
}

// Tries the last document, then the cached ones, and only then reads the file. A bypassed name is
// in neither, so it reaches the disk and is parsed each time.
std::shared_ptr<const LayoutDocument> LayoutReader::loadDocument(const std::string& requested) {
    std::string storage;
    const std::string& file = withExtension(requested, storage);
    ContentCache& cache = contentCache();
    // Names are only unique under one resource root.
    const uint64_t generation = FileUtils::getInstance().getRootGeneration();
    // This must come before any lookup, or a document from the former root could be returned under
    // the same name.
    if (cache.rootGeneration != generation) {
        cache.forgetDocuments();
        cache.loggedMissing.clear();
        cache.rootGeneration = generation;
    }
    if (cache.lastDocument && cache.lastFile == file) return cache.lastDocument;
    if (auto it = cache.documents.find(file); it != cache.documents.end()) return remembered(cache, *it);
    const bool cached = cache.bypass.empty() || cache.bypass.find(stemOf(file)) == cache.bypass.end();
    Data data = FileUtils::getInstance().getDataFromFile(file, kMaxDocumentBytes);
    if (data.isNull()) {
        if (cache.loggedMissing.insert(file).second)
            Log::format(LogLevel::Error, kTag, "layout file \"%s\" is missing", file.c_str());
        return nullptr;
    }
    // A view into data, without a copy; data has to stay alive until the comparison and the parse
    // are done.
    const std::string_view bytes(reinterpret_cast<const char*>(data.getBytes()), data.getSize());
    LayoutDocument::Result result;
    // A bypassed name neither looks up nor stores a parse.
    auto parsed = cached ? cache.parses.find(file) : cache.parses.end();
    if (parsed != cache.parses.end() && parsed->second.text == bytes) {
        result = parsed->second.result;
    } else {
        std::string text(bytes);
        result = LayoutDocument::parse(text);
        if (cached) cache.parses.insert_or_assign(file, ContentCache::Parse{std::move(text), result});
    }
    // A file beyond use is reported once, like a missing one; faults in a usable file each time
    // it is parsed (once, unless it bypasses the cache).
    if (result.document || cache.loggedMissing.insert(file).second)
        for (const LayoutError& error : result.errors) Log::write(LogLevel::Error, kTag, formatLayoutError(file, error));
    // A document of a bypassed name is returned without being stored, which keeps the rule that
    // documents holds none of them.
    if (result.document && cached) return remembered(cache, *cache.documents.insert_or_assign(file, result.document).first);
    return result.document;
}

}  // namespace engine
