/*
 * Checks what LayoutReader makes of layout documents: the tree, the order in which nodes are told
 * about it, the managers of each file, the caching of documents and the choice of loaders. The
 * test layers and the owner append the calls they accept to one shared list, so a test can compare
 * a whole sequence at once. A test usually writes its documents into the fixture's resource root
 * and then reads them through a new reader whose library knows the test layers. The document cache
 * belongs to the process, not to a reader, so a second read under the same root can see the
 * earlier document even after the file has changed.
 */
#include "engine/layout/LayoutReader.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LayoutFixture.h"
#include "engine/base/Log.h"
#include "engine/layout/LayoutMemberAssigner.h"
#include "engine/layout/LayoutNodeLoadedListener.h"
#include "engine/layout/NodeLoader.h"
#include "engine/scene/Layer.h"

namespace engine {
namespace {

// Shared by all recording classes, because loaders create the layers out of the test's reach and
// because the order across several objects matters. The fixture empties it before each test.
std::vector<std::string> events;

// A layer that keeps its file's members the way the game's layers do (the first node bound under a
// name keeps it) and records every call the reader makes.
class RecordingLayer : public Layer, public LayoutMemberAssigner, public LayoutNodeLoadedListener {
public:
    ENGINE_CREATE_FUNC(RecordingLayer)

    bool onAssignLayoutMember(Ref* target, const std::string& name, Node* node) override {
        // Declines nodes meant for another target, the root itself and nodes without a name; a
        // declined call leaves no trace in events.
        if (target != this || node == this || name.empty()) return false;
        events.push_back(getName() + " member " + name);
        // emplace does nothing when the name is taken, so a later node of the same name is
        // recorded in events and accepted, yet the first one stays.
        members.emplace(name, node);
        return true;
    }
    bool onAssignLayoutCustomProperty(Ref*, const std::string& name, const Value& value) override {
        events.push_back(getName() + " custom " + name + "=" + value.asString());
        return true;
    }
    void onNodeLoaded(Node*, NodeLoader*) override { events.push_back(getName() + " loaded"); }
    // The reader does not call this; build() does, once the read is over. A layer at the root of a
    // nested file therefore records no "managers" entry.
    void setAnimManager(const AnimationManagerMap& managers) {
        events.push_back(getName() + " managers");
        auto it = managers.find(this);
        // Borrowed from the map, so it is valid only while something keeps the manager alive. A
        // root that is not in the map gets null.
        manager = it == managers.end() ? nullptr : it->second.get();
    }

    // Plain pointers: the nodes belong to the tree, not to this map.
    std::map<std::string, Node*> members;
    AnimationManager* manager = nullptr;
};


// The same calls recorded by a class that holds the two interfaces in the other order (and so at
// other places within the object), with a field of its own in front of them.
class SwappedLayer : public Layer, public LayoutNodeLoadedListener, public LayoutMemberAssigner {
public:
    ENGINE_CREATE_FUNC(SwappedLayer)

    bool onAssignLayoutMember(Ref* target, const std::string& name, Node* node) override {
        // Unlike RecordingLayer, this one also accepts an empty name and keeps no node. The word
        // "swapped" in its entries shows which class a call reached.
        if (target != this || node == this) return false;
        events.push_back(getName() + " swapped member " + name);
        return true;
    }
    void onNodeLoaded(Node*, NodeLoader*) override { events.push_back(getName() + " swapped loaded"); }
};

// The loader of one of the layers above.
template <class L>
class LoaderOf : public NodeLoader {
public:
    static LoaderOf* create() {
        auto* loader = new LoaderOf();
        loader->autorelease();
        return loader;
    }

protected:
    // L needs a static create() that returns a Node, which ENGINE_CREATE_FUNC gives the layers
    // above.
    Node* createNode(Node*, LayoutReader*) override { return L::create(); }
};
using RecordingLayerLoader = LoaderOf<RecordingLayer>;

// An owner outside the tree that takes members declared for it.
class Owner : public Ref, public LayoutMemberAssigner {
public:
    // The reader should pass the owner itself as the target. Any other object adds " (wrong
    // target)" to the entry, which makes the comparison in the test fail.
    bool onAssignLayoutMember(Ref* target, const std::string& name, Node*) override {
        events.push_back("owner member " + name + (target == this ? "" : " (wrong target)"));
        return true;
    }
};

class LayoutReaderTest : public testing::LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // Cleared after the base has entered the scene, so a test's list starts with its own first
        // read.
        events.clear();
    }

    // Every call makes a new library with new loaders. Two reads through it share no loader, only
    // the process-wide document cache, and this is what the caching tests rely on.
    LayoutReader* reader() {
        NodeLoaderLibrary* library = NodeLoaderLibrary::createDefault();
        library->registerNodeLoader("RecordingLayer", RecordingLayerLoader::create());
        library->registerNodeLoader("SwappedLayer", LoaderOf<SwappedLayer>::create());
        return LayoutReader::create(library);
    }

    // Reads the file the way the game's layers are built: read, then hand the root the managers.
    RecordingLayer* build(const std::string& file) {
        LayoutReader* r = reader();
        // The last argument is the class to create when the file cannot be read, so a missing file
        // gives a RecordingLayer as well. A file whose root is of another class makes the cast,
        // and so the result, null.
        auto* root = dynamic_cast<RecordingLayer*>(r->readNodeGraphFromFile(file, nullptr, "RecordingLayer"));
        if (root != nullptr) root->setAnimManager(*r->getAnimationManagers());
        // Kept because the root holds its manager by plain pointer only.
        managers_ = r->getAnimationManagers();
        return root;
    }

    // The map of the latest build; the next build replaces it.
    std::shared_ptr<AnimationManagerMap> managers_;
};

// A file to nest in another, with a member and a timeline of its own, so that bindings or
// timelines that stray into the outer file can be noticed.
const char* kIce = R"({"format": "layout", "version": 1,
  "timelines": [{"name": "melt", "duration": 1}],
  "root": {"class": "RecordingLayer", "name": "ice",
           "children": [{"class": "Node", "member": "shard"}]}})";

TEST_F(LayoutReaderTest, MembersBindToTheRootOfTheirFileThenNodeLoadedThenManagers) {
    write("ice.ccbi", kIce);
    // sp1_1 lies a level deeper than candyNd, yet both are members of the file's root: binding
    // goes by file, not by parent.
    write("board.ccbi", testing::LayoutTest::layout(R"({"class": "RecordingLayer", "name": "board",
        "children": [
          {"class": "Node", "member": "candyNd", "children": [{"class": "Sprite", "member": "sp1_1"}]},
          {"class": "LayoutFile", "member": "ice1", "properties": [{"name": "file", "type": "file", "value": "ice"}]}
        ]})", R"([{"name": "in", "duration": 0.5}])"));

    RecordingLayer* board = build("board");
    ASSERT_NE(board, nullptr);
    // A node is bound before its children, candyNd before sp1_1. A nested file is finished first,
    // its member and then its loaded notice, and only then bound as ice1. The outer root hears
    // "loaded" after all its children, and the managers come last, from build().
    EXPECT_EQ(events, (std::vector<std::string>{"board member candyNd", "board member sp1_1", "ice member shard",
                                                "ice loaded", "board member ice1", "board loaded",
                                                "board managers"}));
    auto* ice = dynamic_cast<RecordingLayer*>(board->members.at("ice1"));
    ASSERT_NE(ice, nullptr);
    // The nested file's root takes the place of the LayoutFile node; no extra node stands between
    // it and the board.
    EXPECT_EQ(ice->getParent(), board);
    EXPECT_EQ(ice->members.count("shard"), 1u);
    EXPECT_EQ(board->members.count("shard"), 0u);

    // One manager per file, each rooted at its file's root.
    ASSERT_EQ(managers_->size(), 2u);
    // The manager's name carries the extension, although the file was asked for as plain "board".
    EXPECT_EQ(managers_->at(board)->getFileName(), "board.ccbi");
    EXPECT_TRUE(managers_->at(board)->hasTimeline("in"));
    EXPECT_EQ(managers_->at(ice)->getRootNode(), ice);
    EXPECT_TRUE(managers_->at(ice)->hasTimeline("melt"));
    EXPECT_FALSE(managers_->at(ice)->hasTimeline("in"));
    EXPECT_EQ(board->manager, managers_->at(board).get());
}

// The reader finds each class's interfaces once and reuses the place: every later read must still
// reach the object of each class through its own interfaces, whatever class was read before.
TEST_F(LayoutReaderTest, NodesOfClassesWithTheirInterfacesElsewhereHearTheirOwnCallsOnEveryRead) {
    write("nest.ccbi", testing::LayoutTest::layout(R"({"class": "SwappedLayer", "name": "sw",
        "children": [{"class": "Sprite", "member": "leaf"}]})"));
    // Puts one class inside the other within a single read, so calls to both kinds of layer
    // alternate: the inner ones fall between the custom property and the members of the outer
    // root.
    write("mixed.ccbi", testing::LayoutTest::layout(R"({"class": "RecordingLayer", "name": "rec",
        "customProperties": [{"name": "beat", "type": "int", "value": 2}],
        "children": [
          {"class": "LayoutFile", "member": "inner", "properties": [{"name": "file", "type": "file", "value": "nest"}]},
          {"class": "Node", "member": "plain"}]})"));
    // Handed only to the second read. No member is declared for it, so it must not show up in
    // events.
    Owner owner;
    // Custom properties reach the root before its children are read, so "beat" comes ahead of
    // everything in the nested file.
    const std::vector<std::string> expected = {"rec custom beat=2", "sw swapped member leaf", "sw swapped loaded",
                                               "rec member inner", "rec member plain", "rec loaded"};
    // The reads go mixed, nest, mixed: each class is met again after the other one, at the root as
    // well as nested. An interface place remembered for the wrong class would send a call astray
    // or lose it.
    for (int read = 0; read < 3; ++read) {
        events.clear();
        Node* root = read == 1 ? reader()->readNodeGraphFromFile("nest", &owner) : reader()->readNodeGraphFromFile("mixed");
        ASSERT_NE(root, nullptr);
        if (read == 1) {
            EXPECT_EQ(events, (std::vector<std::string>{"sw swapped member leaf", "sw swapped loaded"}));
        } else {
            EXPECT_EQ(events, expected) << "read " << read;
        }
    }
}

TEST_F(LayoutReaderTest, ADuplicateMemberNameKeepsTheFirstNode) {
    write("dup.ccbi", testing::LayoutTest::layout(R"({"class": "RecordingLayer", "children": [
        {"class": "Node", "name": "first", "member": "tou1"},
        {"class": "Node", "name": "second", "member": "tou1"}]})"));
    RecordingLayer* root = build("dup.ccbi");
    EXPECT_EQ(events.size(), 4u);  // both bindings reach the root, then its notice and the managers
    // Keeping the first is the layer's own choice, made by emplace; the reader offers both nodes.
    EXPECT_EQ(root->members.at("tou1")->getName(), "first");
}

TEST_F(LayoutReaderTest, OwnerMembersAndCustomPropertiesReachTheirTargets) {
    // memberTarget "owner" sends the binding to the object passed to the read instead of the
    // file's root.
    write("conf.ccbi", testing::LayoutTest::layout(R"({"class": "RecordingLayer", "name": "conf",
        "customProperties": [{"name": "rainbowBeat", "type": "float", "value": 0.5},
                             {"name": "1_1", "type": "int", "value": 120}],
        "children": [{"class": "Node", "member": "btn", "memberTarget": "owner"}]})"));
    Owner owner;
    RecordingLayer* root = dynamic_cast<RecordingLayer*>(reader()->readNodeGraphFromFile("conf", &owner));
    ASSERT_NE(root, nullptr);
    // The root's custom properties arrive first, in file order and with their values. btn appears
    // once, for the owner alone, and the root still gets its loaded notice at the end.
    EXPECT_EQ(events, (std::vector<std::string>{"conf custom rainbowBeat=0.5", "conf custom 1_1=120",
                                                "owner member btn", "conf loaded"}));
}

TEST_F(LayoutReaderTest, AppliesPropertiesInFileOrder) {
    write("p.ccbi", testing::LayoutTest::layout(R"({"class": "Node", "properties": [
        {"name": "position", "type": "position", "value": [10, 20]},
        {"name": "anchorPoint", "type": "point", "value": [0.5, 0.5]},
        {"name": "contentSize", "type": "size", "value": [100, 50]},
        {"name": "scale", "type": "scaleLock", "value": [2, 3]},
        {"name": "rotation", "type": "degrees", "value": 45},
        {"name": "tag", "type": "integer", "value": 7},
        {"name": "opacity", "type": "byte", "value": 128},
        {"name": "color", "type": "color3", "value": [1, 2, 3]},
        {"name": "visible", "type": "check", "value": false},
        {"name": "visible", "type": "check", "value": true},
        {"name": "wobble", "type": "float", "value": 1}]})"));
    CapturingLog log;
    Node* node = reader()->readNodeGraphFromFile("p");
    EXPECT_EQ(node->getPosition(), Vec2(10, 20));
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(node->getContentSize(), Size(100, 50));
    // scaleLock holds x and then y, so [2, 3] gives 3 here.
    EXPECT_EQ(node->getScaleY(), 3);
    EXPECT_EQ(node->getRotation(), 45);
    EXPECT_EQ(node->getTag(), 7);
    EXPECT_EQ(node->getOpacity(), 128);
    EXPECT_EQ(node->getColor(), Color3B(1, 2, 3));
    // The file sets visible to false and then to true. The later entry wins, which holds only as
    // long as properties are applied in file order.
    EXPECT_TRUE(node->isVisible());
    // No loader knows "wobble". The property is logged and skipped, and the others keep their
    // effect.
    EXPECT_TRUE(log.contains("unexpected float property \"wobble\""));
}

TEST_F(LayoutReaderTest, AMissingFileIsLoggedOnceAndGivesAnEmptyNodeOfTheRequestedClass) {
    // One log spans both reads, so the count below covers them together. "absent" and
    // "absent.ccbi" name the same file and give one message, not two.
    CapturingLog log;
    RecordingLayer* first = build("absent");
    RecordingLayer* second = build("absent.ccbi");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(first->members.empty());
    EXPECT_EQ(log.count("\"absent.ccbi\" is missing"), 1u);
    ASSERT_NE(first->manager, nullptr);  // a manager without timelines
    // Asking for a timeline the manager does not have gives a duration of 0 instead of failing.
    EXPECT_EQ(first->manager->getTimelineDuration("in"), 0);
    EXPECT_EQ(events, (std::vector<std::string>{" managers", " managers"}));
}

TEST_F(LayoutReaderTest, UnknownClassesAndSelfNestingStillGiveATree) {
    write("loop.ccbi", testing::LayoutTest::layout(R"({"class": "Node", "children": [
        {"class": "Mystery", "name": "m", "children": [{"class": "Node", "name": "inner"}]},
        {"class": "LayoutFile", "name": "self", "properties": [{"name": "file", "type": "file", "value": "loop.ccbi"}]}]})"));
    CapturingLog log;
    Node* root = reader()->readNodeGraphFromFile("loop");
    // Both children are there. The node that would include its own file is kept without being
    // expanded, which is what brings the read to an end.
    ASSERT_EQ(root->getChildrenCount(), 2u);
    // A class without a loader still gives a node, with its name and its children in place.
    EXPECT_NE(root->getChildByName("m")->getChildByName("inner"), nullptr);
    EXPECT_TRUE(log.contains("no loader for the class \"Mystery\""));
    EXPECT_TRUE(log.contains("includes itself"));
}

TEST_F(LayoutReaderTest, CachesDocumentsByNameExceptOnTheBypassList) {
    write("ad.ccbi", testing::LayoutTest::layout(R"({"class": "Node", "name": "v1"})"));
    write("cell.ccbi", testing::LayoutTest::layout(R"({"class": "Node", "name": "v1"})"));
    // The list takes names without the extension, and it is set before the first read, so "ad" is
    // never served from the cache.
    LayoutReader::setCacheBypass({"ad"});
    EXPECT_EQ(reader()->readNodeGraphFromFile("ad")->getName(), "v1");
    EXPECT_EQ(reader()->readNodeGraphFromFile("cell")->getName(), "v1");
    // Both files change under the same resource root, so only the bypass list can make a
    // difference: "ad" gives v2 while "cell" keeps giving the cached v1.
    write("ad.ccbi", testing::LayoutTest::layout(R"({"class": "Node", "name": "v2"})"));
    write("cell.ccbi", testing::LayoutTest::layout(R"({"class": "Node", "name": "v2"})"));
    EXPECT_EQ(reader()->readNodeGraphFromFile("ad")->getName(), "v2");
    EXPECT_EQ(reader()->readNodeGraphFromFile("cell")->getName(), "v1");

    // A name put on the list after its document was cached is read afresh from then on.
    LayoutReader::setCacheBypass({"ad", "cell"});
    EXPECT_EQ(reader()->readNodeGraphFromFile("cell")->getName(), "v2");
}

TEST_F(LayoutReaderTest, ANewResourceRootReadsEachFileAgainAndItsBytesDecide) {
    write("cell.ccbi", testing::LayoutTest::layout(R"({"class": "Node", "name": "v1"})"));
    EXPECT_EQ(reader()->readNodeGraphFromFile("cell")->getName(), "v1");
    // Setting the root counts as a new root even when the path is the same. The file is read
    // again, and as its bytes are unchanged the result is too.
    FileUtils::getInstance().setResourceRoot(root_.string());
    EXPECT_EQ(reader()->readNodeGraphFromFile("cell")->getName(), "v1");

    // Changed bytes under a new root are parsed anew; a file's faults are reported once per root.
    write("cell.ccbi", testing::LayoutTest::layout(R"({"class": "Node", "name": "v2", "properties": [
        {"name": "position", "type": "position", "value": "here"}]})"));
    EXPECT_EQ(reader()->readNodeGraphFromFile("cell")->getName(), "v1") << "the same root keeps its documents";
    // The second round meets the same bytes under another new root, and the fault must be reported
    // again even though the document itself has not changed.
    for (int root = 0; root < 2; ++root) {
        FileUtils::getInstance().setResourceRoot(root_.string());
        // A new log for each round starts the count at zero. Of the two reads that follow, only
        // the first may report the bad position; the name beside it is applied both times.
        CapturingLog log;
        EXPECT_EQ(reader()->readNodeGraphFromFile("cell")->getName(), "v2");
        EXPECT_EQ(reader()->readNodeGraphFromFile("cell")->getName(), "v2");
        EXPECT_EQ(log.count("expected an array of two numbers", LogLevel::Error), 1u) << "root " << root;
    }
}

TEST_F(LayoutReaderTest, CascadeSwitchesReachEveryNodeRead) {
    write("c.ccbi", testing::LayoutTest::layout(R"({"class": "Node", "children": [{"class": "Node", "name": "a"}]})"));
    Node* plain = reader()->readNodeGraphFromFile("c");
    EXPECT_FALSE(plain->getChildByName("a")->isCascadeOpacityEnabled());

    // The document is cached by now, so this also shows that the switch is asked on each read and
    // not stored with the document.
    LayoutSwitches::shared().cascadeOpacity = [] { return true; };
    Node* cascading = reader()->readNodeGraphFromFile("c");
    EXPECT_TRUE(cascading->isCascadeOpacityEnabled());
    EXPECT_TRUE(cascading->getChildByName("a")->isCascadeOpacityEnabled());
    // Colour has a switch of its own, which stays off here.
    EXPECT_FALSE(cascading->getChildByName("a")->isCascadeColorEnabled());
}

// The reader keeps the loader it found for a node of a cached document: a read through another
// library, or after the library's loader for the class was replaced or taken away, must not use it.
TEST_F(LayoutReaderTest, EveryReadOfACachedDocumentUsesTheLoadersItsLibraryHoldsThen) {
    write("guest.ccbi", testing::LayoutTest::layout(R"({"class": "Node", "children": [{"class": "Guest", "name": "g"}]})"));
    // Creates a new reader for each call, so the cached document is all that one call can pass on
    // to the next.
    auto guestThrough = [](NodeLoaderLibrary* library) {
        return LayoutReader::create(library)->readNodeGraphFromFile("guest")->getChildByName("g");
    };
    NodeLoaderLibrary* first = NodeLoaderLibrary::createDefault();
    first->registerNodeLoader("Guest", RecordingLayerLoader::create());
    NodeLoaderLibrary* second = NodeLoaderLibrary::createDefault();
    second->registerNodeLoader("Guest", LoaderOf<SwappedLayer>::create());

    // Going from the first library to the second and back shows that a remembered loader serves
    // only the library it came from.
    EXPECT_NE(dynamic_cast<RecordingLayer*>(guestThrough(first)), nullptr);
    EXPECT_NE(dynamic_cast<SwappedLayer*>(guestThrough(second)), nullptr);
    EXPECT_NE(dynamic_cast<RecordingLayer*>(guestThrough(first)), nullptr);
    // Registering a class again replaces its loader, and the next read through the same library
    // must notice.
    first->registerNodeLoader("Guest", LoaderOf<SwappedLayer>::create());
    EXPECT_NE(dynamic_cast<SwappedLayer*>(guestThrough(first)), nullptr);

    first->unregisterNodeLoader("Guest");
    CapturingLog log;
    Node* plain = guestThrough(first);
    // Both test layers derive from Layer, so this one cast rules out either of the loaders used
    // before.
    EXPECT_EQ(dynamic_cast<Layer*>(plain), nullptr);
    EXPECT_TRUE(log.contains("no loader for the class \"Guest\""));
}

TEST_F(LayoutReaderTest, TheGamesDefaultLoadersJoinEveryDefaultLibrary) {
    // Takes a function that makes a loader, not a loader. The registration is process-wide and
    // lasts until the fixture resets the default loaders.
    NodeLoaderLibrary::addDefaultLoader("Extra", [] { return RecordingLayerLoader::create(); });
    EXPECT_NE(NodeLoaderLibrary::createDefault()->getNodeLoader("Extra"), nullptr);
    EXPECT_NE(NodeLoaderLibrary::createDefault()->getNodeLoader("Layer"), nullptr);
    // create() starts without the default loaders, so even the engine's own "Layer" is unknown to
    // it.
    EXPECT_EQ(NodeLoaderLibrary::create()->getNodeLoader("Layer"), nullptr);
}

TEST_F(LayoutReaderTest, TheShippedSampleLayoutsLoadWithTheirNestedButton) {
    // Leaves the temporary folder for the assets in the source tree, so this test depends on the
    // sample files there. The fixture resets the root and the search paths afterwards.
    FileUtils::getInstance().setResourceRoot(std::string(MARLOWEN_SOURCE_DIR) + "/assets");
    FileUtils::getInstance().addSearchPath("layouts");
    CapturingLog log;
    LayoutReader* r = reader();
    Node* panel = r->readNodeGraphFromFile("sample_panel");
    for (const LogRecord& record : log.records())  // its plain layer root answers no selector: a warning
        EXPECT_LT(record.level, LogLevel::Error) << record.text;
    // One manager for the panel and one for the button file nested in it.
    ASSERT_EQ(r->getAnimationManagers()->size(), 2u);
    EXPECT_EQ(r->getAnimationManager()->getRunningTimelineName(), "in");  // auto-play
    Node* rootNd = panel->getChildren().at(0);
    ASSERT_EQ(rootNd->getChildrenCount(), 2u);
    Node* button = rootNd->getChildren().at(1);
    EXPECT_EQ(button->getPosition(), Vec2(200, 120));
    // The second child is itself the root of the nested file, which is why it serves as a key of
    // the map; "tap" belongs to its manager, not to the panel's.
    EXPECT_TRUE(r->getAnimationManagers()->at(button)->hasTimeline("tap"));
}

}  // namespace
}  // namespace engine
