// The engine's own loaders and the sprite-frame references of layout files.
#include <gtest/gtest.h>

#include <string>

#include "LayoutFixture.h"
#include "PngFixture.h"
#include "engine/assets/SpriteFrame.h"
#include "engine/layout/LayoutReader.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Layer.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/ScrollView.h"
#include "engine/core/EventDispatcher.h"
#include "engine/layout/NodeLoader.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

// Builds a plist with two unrotated, untrimmed frames cut from one 6 by 6 picture: tile_1.png is 6
// by 3 at the origin and tile_2.png is 3 by 3 below it, at (0,3). The sizes differ on purpose of
// the checks: a texture rect of 6 by 3 or 3 by 3 tells which frame a node ended up with.
std::string sheet(const std::string& picture) {
    return R"(<?xml version="1.0"?><plist version="1.0"><dict><key>frames</key><dict>
        <key>tile_1.png</key><dict><key>frame</key><string>{{0,0},{6,3}}</string>
          <key>offset</key><string>{0,0}</string><key>rotated</key><false/>
          <key>sourceSize</key><string>{6,3}</string></dict>
        <key>tile_2.png</key><dict><key>frame</key><string>{{0,3},{3,3}}</string>
          <key>offset</key><string>{0,0}</string><key>rotated</key><false/>
          <key>sourceSize</key><string>{3,3}</string></dict>
        </dict><key>metadata</key><dict><key>format</key><integer>2</integer>
        <key>textureFileName</key><string>)" +
           picture + "</string></dict></dict></plist>";
}

// A file root that answers "OnClickLayoutButton", as the game's layout buttons do.
class ClickableLayer : public Layer, public ControlSelectorResolver {
public:
    ENGINE_CREATE_FUNC(ClickableLayer)

    Control::Handler onResolveControlSelector(Ref* target, const std::string& name) override {
        // Answers only when the layer itself is the target and the name matches exactly. A null
        // handler is a normal answer, which the reader reports in the log, as the orphan button
        // below shows.
        if (target != this || name != "OnClickLayoutButton") return nullptr;
        // The handler captures the layer by plain pointer, so it must not run after the layer is
        // gone. In the test the button that holds it is the layer's own child.
        return [this](Ref* sender, Control::EventType event) { OnClickLayoutButton(sender, event); };
    }
    void OnClickLayoutButton(Ref* sender, Control::EventType event) {
        // The sender has to be a Node, since the cast is unchecked. A press of the button named
        // btn is recorded as "touchDown from btn".
        clicks.push_back(std::string(Control::eventTypeName(event)) + " from " +
                         static_cast<Node*>(sender)->getName());
    }
    // Holds one entry per handled event, in the order they arrived.
    std::vector<std::string> clicks;
};

class ClickableLayerLoader : public NodeLoader {
public:
    // The loader's first reference goes to the autorelease pool, so whoever wants it beyond the
    // pool's next drain must retain it.
    static ClickableLayerLoader* create() {
        auto* loader = new ClickableLayerLoader();
        loader->autorelease();
        return loader;
    }

protected:
    // Parent and reader are ignored: every node of this class starts as a bare layer, and the
    // reader fills in the rest from the file.
    Node* createNode(Node*, LayoutReader*) override { return ClickableLayer::create(); }
};

class LayoutLoadersTest : public testing::LayoutTest {
protected:
    void SetUp() override {
        // The base has to run first, because it deletes and recreates root_; pictures written
        // before it would be lost.
        LayoutTest::SetUp();
        testing_support::writePng((root_ / "tiles.png").string(), 6, 6);
        // Each picture has a size of its own, 6 by 6, 12 by 9 and 3 by 3, so a sprite that shows a
        // whole picture can be recognised by its content size.
        testing_support::writePng((root_ / "bg.png").string(), 12, 9);
        testing_support::writePng((root_ / "bg_empty.png").string(), 3, 3);
        write("tiles.plist", sheet("tiles.png"));
    }

    // Writes the document as file.ccbi and reads it back by the bare name through a new reader
    // with only the default loaders. The manager is kept in manager_ because the reader itself is
    // not returned. A test that needs further loaders writes and reads its file by itself.
    Node* read(const std::string& file, const std::string& root, const std::string& timelines = "[]") {
        write(file + ".ccbi", layout(root, timelines));
        LayoutReader* reader = LayoutReader::create(NodeLoaderLibrary::createDefault());
        Node* node = reader->readNodeGraphFromFile(file);
        manager_ = reader->getAnimationManager();
        return node;
    }

    // Counts as a holder of the last read's manager, so timelines can still be played after read()
    // has returned.
    RefPtr<AnimationManager> manager_;
};

TEST_F(LayoutLoadersTest, SpritesTakeFramesFromSheetsPicturesOrTheEmptyPicture) {
    // Set before the read, since frames are looked up while the file is being read. The fixture
    // restores the switches around each test.
    LayoutSwitches::shared().defaultEmptyPicture = [] { return "bg_empty.png"; };
    // Three ways to name a frame: a sheet with a frame it has, a frame alone, which is taken as a
    // picture file, and a sheet with a frame it lacks.
    Node* root = read("sprites", R"({"class": "Node", "children": [
        {"class": "Sprite", "name": "sheet", "properties": [
          {"name": "displayFrame", "type": "spriteFrame", "value": {"sheet": "tiles.plist", "frame": "tile_1.png"}},
          {"name": "flip", "type": "flip", "value": [true, false]},
          {"name": "blendFunc", "type": "blendFunc", "value": [1, 1]}]},
        {"class": "Sprite", "name": "picture", "properties": [
          {"name": "displayFrame", "type": "spriteFrame", "value": {"frame": "bg.png"}}]},
        {"class": "Sprite", "name": "lacking", "properties": [
          {"name": "displayFrame", "type": "spriteFrame", "value": {"sheet": "tiles.plist", "frame": "nope.png"}}]}]})");

    auto* fromSheet = dynamic_cast<Sprite*>(root->getChildByName("sheet"));
    ASSERT_NE(fromSheet, nullptr);
    // The size of tile_1.png within the sheet; the whole of tiles.png would give 6 by 6.
    EXPECT_EQ(fromSheet->getTextureRect().size, Size(6, 3));
    EXPECT_TRUE(fromSheet->isFlippedX());
    // The file stores the blend factors as plain GL numbers, source first, and GL_ONE is 1.
    EXPECT_EQ(fromSheet->getBlendFunc(), (BlendFunc{GL_ONE, GL_ONE}));

    auto* picture = dynamic_cast<Sprite*>(root->getChildByName("picture"));
    EXPECT_EQ(picture->getContentSize(), Size(12, 9));

    // A sheet that lacks the frame gives the default empty picture.
    auto* lacking = dynamic_cast<Sprite*>(root->getChildByName("lacking"));
    EXPECT_EQ(lacking->getContentSize(), Size(3, 3));
}

TEST_F(LayoutLoadersTest, DisplayFrameKeyframesSwitchTheSpritesFrame) {
    // The frame is given twice, as a plain property and as keyframes of the timeline "blink", so
    // the sprite has a frame even before anything plays.
    Node* root = read("frames", R"({"class": "Sprite", "properties": [
        {"name": "displayFrame", "type": "spriteFrame", "value": {"sheet": "tiles.plist", "frame": "tile_1.png"}}],
        "keyframes": {"blink": {"displayFrame": [
          {"time": 0, "value": {"sheet": "tiles.plist", "frame": "tile_1.png"}},
          {"time": 0.5, "value": {"sheet": "tiles.plist", "frame": "tile_2.png"}}]}}})",
                       R"([{"name": "blink", "duration": 1}])");
    scene_->addChild(root);
    auto* sprite = dynamic_cast<Sprite*>(root);
    manager_->playTimeline("blink");
    // Nine steps of 0.05 bring the timeline to 0.45, short of the key at 0.5, so tile_1.png must
    // still show. Frames are not blended: the tenth step reaches 0.5 and switches to tile_2.png at
    // once.
    step(9, 0.05f);
    EXPECT_EQ(sprite->getTextureRect().size, Size(6, 3));
    step(1, 0.05f);
    EXPECT_EQ(sprite->getTextureRect().size, Size(3, 3));
}

TEST_F(LayoutLoadersTest, LabelsTakeTextFontAndLayout) {
    Node* root = read("label", R"({"class": "Label", "properties": [
        {"name": "string", "type": "text", "value": "Level 12"},
        {"name": "fontName", "type": "fontTTF", "value": "Helvetica"},
        {"name": "fontSize", "type": "float", "value": 20},
        {"name": "dimensions", "type": "size", "value": [200, 40]},
        {"name": "overflow", "type": "integerLabeled", "value": 2},
        {"name": "horizontalAlignment", "type": "integerLabeled", "value": 1}]})");
    auto* label = dynamic_cast<Label*>(root);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Level 12");
    EXPECT_EQ(label->getSystemFontName(), "Helvetica");
    EXPECT_EQ(label->getSystemFontSize(), 20);
    EXPECT_EQ(label->getDimensions(), Size(200, 40));
    // An integerLabeled value is the enumerator's number: 2 is read as SHRINK, and the alignment's
    // 1 as CENTER. Renumbering either enum would change the meaning of existing files.
    EXPECT_EQ(label->getOverflow(), Label::Overflow::SHRINK);
    EXPECT_EQ(label->getHorizontalAlignment(), TextHAlignment::CENTER);
}

TEST_F(LayoutLoadersTest, ParticleSystemsTakeTheirEmitterSettings) {
    // Turned on before the read so that the displayFrame property supplies the emitter's texture,
    // which is checked further down.
    LayoutSwitches::shared().particleTextureFromFrame = [] { return true; };
    // A floatVar is a pair of base value and variance, so life [2, 0.5] means 2 give or take 0.5.
    // The mode comes before startRadius because properties apply in file order.
    Node* root = read("fx", R"({"class": "ParticleSystemQuad", "properties": [
        {"name": "emitterMode", "type": "integerLabeled", "value": 1},
        {"name": "positionType", "type": "integerLabeled", "value": 2},
        {"name": "totalParticles", "type": "integer", "value": 40},
        {"name": "emissionRate", "type": "float", "value": 10},
        {"name": "duration", "type": "float", "value": -1},
        {"name": "life", "type": "floatVar", "value": [2, 0.5]},
        {"name": "startRadius", "type": "floatVar", "value": [30, 0]},
        {"name": "startColor", "type": "color4FVar", "value": [[1, 0.5, 0, 1], [0, 0, 0, 0]]},
        {"name": "displayFrame", "type": "spriteFrame", "value": {"sheet": "tiles.plist", "frame": "tile_2.png"}},
        {"name": "emitFirstFrameEnabled", "type": "check", "value": true}]})");
    auto* particles = dynamic_cast<ParticleSystemQuad*>(root);
    ASSERT_NE(particles, nullptr);
    // The mode, position type and duration are stored as numbers: 1 is RADIUS, 2 is GROUPED and a
    // duration of -1 is DURATION_INFINITY.
    EXPECT_EQ(particles->getEmitterMode(), ParticleSystem::Mode::RADIUS);
    EXPECT_EQ(particles->getPositionType(), ParticleSystem::PositionType::GROUPED);
    EXPECT_EQ(particles->getTotalParticles(), 40);
    EXPECT_EQ(particles->getDuration(), ParticleSystem::DURATION_INFINITY);
    EXPECT_EQ(particles->getLifeVar(), 0.5f);
    EXPECT_EQ(particles->getStartRadius(), 30);
    EXPECT_EQ(particles->getStartColor(), Color4F(1, 0.5f, 0, 1));
    EXPECT_NE(particles->getTexture(), nullptr);
    EXPECT_TRUE(particles->isEmitFirstFrameEnabled());

    // Emit-first-frame: the counter starts at the rate, so the first update fills the capacity.
    scene_->addChild(particles);
    // At 10 particles a second, 40 would take 4 seconds to emit, and none lives longer than 2.5. A
    // full count after a single step can therefore come only from the first-frame fill.
    step(1);
    EXPECT_EQ(particles->getParticleCount(), 40);
}

TEST_F(LayoutLoadersTest, ControlEventsReachTheSelectorOnTheFilesRoot) {
    write("btn.ccbi", layout(R"({"class": "ClickableLayer", "children": [
        {"class": "ControlButton", "name": "btn", "properties": [
          {"name": "position", "type": "position", "value": [100, 100]},
          {"name": "preferedSize", "type": "size", "value": [80, 40]},
          {"name": "title", "type": "text", "value": "Play"},
          {"name": "ccControl", "type": "controlSelector", "value": {"selector": "OnClickLayoutButton",
             "events": ["touchDown", "touchUpInside", "touchUpOutside", "touchCancel"]}}]},
        {"class": "ControlButton", "name": "orphan", "properties": [
          {"name": "ccControl", "type": "controlSelector", "value": {"selector": "onSomethingElse",
             "events": ["touchUpInside"]}}]}]})"));
    NodeLoaderLibrary* library = NodeLoaderLibrary::createDefault();
    // The default library does not know the test's layer, so its loader must be registered before
    // the read; otherwise the root would not be a ClickableLayer and its selectors would find no
    // one to answer.
    library->registerNodeLoader("ClickableLayer", ClickableLayerLoader::create());
    // Opened before the read, because selectors are resolved, and a missing handler is logged,
    // while the file is being read.
    CapturingLog log;
    auto* root = dynamic_cast<ClickableLayer*>(LayoutReader::create(library)->readNodeGraphFromFile("btn"));
    ASSERT_NE(root, nullptr);
    // The orphan's selector is unknown to the root. That costs only its binding: the read goes on
    // and still returns the whole tree.
    EXPECT_TRUE(log.contains("no handler \"onSomethingElse\""));
    auto* button = dynamic_cast<ControlButton*>(root->getChildByName("btn"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTitleForState(Control::State::NORMAL), "Play");
    // The four events named in the file share a single binding, whose target is the file's root
    // rather than the button.
    ASSERT_EQ(button->getSelectorBindings().size(), 1u);
    EXPECT_EQ(button->getSelectorBindings()[0].target, root);

    scene_->addChild(root);
    step();
    // The middle of the button's preferred size of 80 by 40, turned into the world coordinates
    // that touches use.
    Vec2 inside = button->convertToWorldSpace(Vec2(40, 20));
    dispatcher()->touchBegan(1, inside);
    dispatcher()->touchEnded(1, inside);
    // Two events are sent as one mask. The file binds touchCancel but no drag event, so
    // DRAG_INSIDE must leave no entry and clicks grows by one only.
    button->sendActionsForControlEvents(Control::EventType::TOUCH_CANCEL | Control::EventType::DRAG_INSIDE);
    EXPECT_EQ(root->clicks, (std::vector<std::string>{"touchDown from btn", "touchUpInside from btn",
                                                      "touchCancel from btn"}));
}

TEST_F(LayoutLoadersTest, ScrollViewChildrenBecomeItsContent) {
    Node* root = read("scroll", R"({"class": "ScrollView", "properties": [
        {"name": "viewSize", "type": "size", "value": [300, 200]},
        {"name": "direction", "type": "integerLabeled", "value": 1},
        {"name": "bounces", "type": "check", "value": false}],
        "children": [{"class": "Node", "name": "row"}]})");
    auto* view = dynamic_cast<ScrollView*>(root);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getViewSize(), Size(300, 200));
    EXPECT_EQ(view->getDirection(), ScrollView::Direction::VERTICAL);
    EXPECT_FALSE(view->isBounceable());
    // The reader puts the file's children into the scroll view's container, so code that looks for
    // "row" directly on the view finds nothing.
    EXPECT_NE(view->getContainer()->getChildByName("row"), nullptr);
    EXPECT_EQ(view->getChildByName("row"), nullptr);
}


// A node class whose loader reads another file through the shared reads while its own file is read.
class ReadingLoader : public NodeLoader {
public:
    static ReadingLoader* create() {
        auto* loader = new ReadingLoader();
        loader->autorelease();
        return loader;
    }

    // Runs while the outer file is still being read, so the read started here is nested in that
    // one. A reader state shared between the two would let the inner file disturb the outer one's
    // sheets or managers.
    void onNodeLoaded(Node* node, LayoutReader*) override {
        Node* inner = LayoutReader::readWithLibrary("inner", NodeLoaderLibrary::createDefault(), "Node", innerManagers);
        node->addChild(inner);
    }

    // Static so that the test can see the map filled inside the loader. It outlives the loader and
    // the test body, hence the reset at the end of the test.
    static inline std::shared_ptr<AnimationManagerMap> innerManagers;
};

TEST_F(LayoutLoadersTest, ReadsWithALibraryAloneLoadSheetsAsNewReadersDoAndMayNest) {
    // Both files use the same sheet but different frames, tile_2.png inside and tile_1.png
    // outside, so a mix-up would show in the sizes.
    write("inner.ccbi", layout(R"({"class": "Sprite", "name": "inner", "properties": [
        {"name": "displayFrame", "type": "spriteFrame", "value": {"sheet": "tiles.plist", "frame": "tile_2.png"}}]})"));
    write("outer.ccbi", layout(R"({"class": "Reading", "children": [
        {"class": "Sprite", "name": "sheet", "properties": [
          {"name": "displayFrame", "type": "spriteFrame", "value": {"sheet": "tiles.plist", "frame": "tile_1.png"}}]}]})",
                               R"([{"name": "idle", "duration": 1}])"));
    NodeLoaderLibrary* library = NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("Reading", ReadingLoader::create());

    // The second round repeats the read after the frame cache has been emptied, with the same
    // library and with documents that were read before.
    for (int read = 1; read <= 2; ++read) {
        SCOPED_TRACE(read);
        std::shared_ptr<AnimationManagerMap> managers;
        Node* root = LayoutReader::readWithLibrary("outer", library, "Node", managers);
        auto* fromSheet = dynamic_cast<Sprite*>(root->getChildByName("sheet"));
        auto* inner = dynamic_cast<Sprite*>(root->getChildByName("inner"));
        ASSERT_NE(fromSheet, nullptr);
        ASSERT_NE(inner, nullptr);
        EXPECT_EQ(fromSheet->getTextureRect().size, Size(6, 3));
        EXPECT_EQ(inner->getTextureRect().size, Size(3, 3));
        // Each read hands over the managers of its own files.
        ASSERT_EQ(managers->size(), 1u);
        // The only entry is the outer root: the nested read keeps its manager in its own map and
        // adds nothing to this one.
        EXPECT_EQ(managers->begin()->first, root);
        EXPECT_TRUE(managers->begin()->second->hasTimeline("idle"));
        ASSERT_EQ(ReadingLoader::innerManagers->size(), 1u);
        EXPECT_EQ(ReadingLoader::innerManagers->begin()->first, inner);
        // Frames dropped between reads come back, as a sheet is new to every reader.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
    }
    // Lets go of the managers here, since a static would otherwise keep them beyond the fixture's
    // clean-up.
    ReadingLoader::innerManagers.reset();
}

TEST_F(LayoutLoadersTest, AMapGivenBackServesALaterReadOnlyOnceNobodyHoldsIt) {
    write("one.ccbi", layout(R"({"class": "Node", "name": "one"})"));
    write("two.ccbi", layout(R"({"class": "Node", "name": "two"})"));
    NodeLoaderLibrary* library = NodeLoaderLibrary::createDefault();

    std::shared_ptr<AnimationManagerMap> managers;
    Node* one = LayoutReader::readWithLibrary("one", library, "Node", managers);
    // A second holder of the same map. Giving back the other pointer must then leave the map's
    // contents alone, as this one can still be used.
    const std::shared_ptr<AnimationManagerMap> stillHeld = managers;
    LayoutReader::giveBackManagers(std::move(managers));
    ASSERT_EQ(stillHeld->size(), 1u);
    EXPECT_EQ(stillHeld->begin()->first, one);

    Node* two = LayoutReader::readWithLibrary("two", library, "Node", managers);
    // A weak pointer remembers which map was given back without counting as a holder, so this map
    // is free for reuse.
    const std::weak_ptr<AnimationManagerMap> givenBack = managers;
    LayoutReader::giveBackManagers(std::move(managers));
    Node* again = LayoutReader::readWithLibrary("one", library, "Node", managers);
    // The very same map object comes back. It holds a single entry, for the new root, so what the
    // read of "two" had left in it was cleared first.
    EXPECT_EQ(givenBack.lock(), managers);
    ASSERT_EQ(managers->size(), 1u);
    EXPECT_EQ(managers->begin()->first, again);
    EXPECT_NE(again, two);
}

}  // namespace
}  // namespace engine
