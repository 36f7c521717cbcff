/*
 * Shows one tutorial step as a dark picture over the running scene with holes where the player
 * should act, plus an optional hand, text box and touch blockers. Entering the scene draws the
 * picture into a canvas and queues the overlay with CtlTutorial; fading in then leads to
 * activation, a guided move or tap, and a fade-out that hands the turn on. Mask, hand, text and
 * blockers are children of the scene rather than of this node, so each way out has to remove them
 * itself. The cells of the current step and a cell kept for the next one are static and shared by
 * all overlays.
 */
#include "Match3-Class/UI/TutorialNode.h"

#include <new>

#include "App-Class/AppPlatform.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/LocalizationStr.h"
#include "Match3-Class/Common/Utils/QCoreLayer.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlCandyIdel.h"
#include "Match3-Class/Controller/CtlCandyMerge.h"
#include "Match3-Class/Controller/CtlGameInput.h"
#include "Match3-Class/Grid/CtlGridMap.h"
#include "Match3-Class/Outline/Torvell/Game9PalacesConstruct.h"
#include "Match3-Class/UI/CtlTutorial.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/LyGame.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/EventListenerTouchOneByOne.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Label.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ControlButton.h"

namespace {

// Side of a board cell; half of it leads from a cell's centre to its edges.
constexpr float kCell = 90.0f;
constexpr float kHalfCell = 45.0f;
// 8 columns and 16 rows of 128 cover 1024 by 2048; a larger window would show undimmed edges.
constexpr int kTileStep = 128;
constexpr int kTileColumns = 8;
constexpr int kTileRows = 16;
constexpr float kFadeTime = 0.3f;
constexpr float kTextFadeTime = 0.4f;
constexpr float kHandScale = 0.65f;
constexpr float kSaveTouchLock = 1.0f;
constexpr const char* kCloseKey = "TutorialNode_close";
// Writes the source pixels over what is there, alpha included. Transparent parts of a picture
// therefore cut through the dark tiles, where normal blending would leave them dark.
const engine::BlendFunc kCopySource{GL_ONE, GL_ZERO};

engine::Scene* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

void addToRunningScene(engine::Node* node, int zOrder) {
    if (engine::Scene* scene = runningScene()) scene->addChild(node, zOrder);
}

// Where the node sits in world space: its position through its parent's transform.
engine::Vec2 worldPositionOf(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

// A cell's centre in the board's piece layer (row 0 at the top), plus an offset, in world space.
engine::Vec2 cellInWorld(const engine::Vec2& cell, const engine::Vec2& offset = engine::Vec2::ZERO) {
    IG_TileMap* map = M3GVar::_IG_TileMap;
    engine::Node* pieces = map ? map->getLyCandy() : nullptr;
    // Without a board the result is the origin, so callers get a usable point and no error.
    if (!pieces) return engine::Vec2::ZERO;
    return pieces->convertToWorldSpace(CtlGridMap::getInstance()->getGridPosition(cell) + offset);
}

// Keeps the focus-layer registry free of layers that left the scene or died: a child of the
// registered layer, told of both.
class FocusLayerWatch : public engine::Node {
public:
    static FocusLayerWatch* create(const std::string& name, engine::Node* layer) {
        auto* watch = new (std::nothrow) FocusLayerWatch(name, layer);
        if (watch && watch->init()) {
            watch->autorelease();
            return watch;
        }
        delete watch;
        return nullptr;
    }
    // The child's name carries the registry name, so registerFocusLayer can tell whether a layer
    // is already watched under that name.
    static std::string nameFor(const std::string& layerName) { return "__focusLayerWatch_" + layerName; }

    // Covers a layer that dies without onExit having run; after a normal exit the entry is already
    // gone and this call changes nothing.
    ~FocusLayerWatch() override { TutorialNode::unregisterFocusLayer(name_, layer_); }
    void onExit() override {
        TutorialNode::unregisterFocusLayer(name_, layer_);
        engine::Node::onExit();
    }

private:
    FocusLayerWatch(std::string name, engine::Node* layer) : name_(std::move(name)), layer_(layer) {}

    std::string name_;
    engine::Node* layer_;  // compared, never dereferenced
};

}  // namespace

std::map<std::string, engine::Node*> TutorialNode::_registeredFocusLayers;
// Static because query is handed to the outline builder as a plain function; it holds the cells of
// the overlay prepared last.
std::vector<engine::Vec2> TutorialNode::_posList;
// An x of -1 means that no cell is kept from an earlier step.
engine::Vec2 TutorialNode::_preSelectPos(-1, 0);
TutorialNode* TutorialNode::instance_ = nullptr;

// --- Focus layers ----------------------------------------------------------------------------

void TutorialNode::registerFocusLayer(const std::string& name, engine::Node* layer) {
    // A later layer under the same name takes the place of the earlier one.
    _registeredFocusLayers[name] = layer;
    // A layer that left the scene keeps its watch as a child, so registering it again reuses that
    // watch instead of adding a second.
    if (!layer || layer->getChildByName(FocusLayerWatch::nameFor(name))) return;
    if (FocusLayerWatch* watch = FocusLayerWatch::create(name, layer)) {
        watch->setName(FocusLayerWatch::nameFor(name));
        layer->addChild(watch);
    }
}

void TutorialNode::unregisterFocusLayer(const std::string& name, engine::Node* layer) {
    const auto found = _registeredFocusLayers.find(name);
    // Erases the entry only while it still points to this layer. If layer A is replaced by B under
    // one name and A leaves afterwards, B stays registered.
    if (found != _registeredFocusLayers.end() && found->second == layer) _registeredFocusLayers.erase(found);
}

engine::Node* TutorialNode::getRegisteredFocusLayer(const std::string& name) {
    const auto found = _registeredFocusLayers.find(name);
    return found == _registeredFocusLayers.end() ? nullptr : found->second;
}

engine::Node* TutorialNode::getFocusLayer() const {
    // An unknown name, or one registered with null, falls back to the running scene.
    if (engine::Node* layer = getRegisteredFocusLayer(step_.focus_layer)) return layer;
    return runningScene();
}

engine::Node* TutorialNode::getParentNode() const { return runningScene(); }

bool TutorialNode::query(const engine::Vec2& cell) {
    for (const engine::Vec2& p : _posList)
        if (p == cell) return true;
    return false;
}

// --- Life ------------------------------------------------------------------------------------

TutorialNode* TutorialNode::create(int32_t stepId) {
    // Checked before anything is allocated, so a wrong id leaves a log entry and a null result;
    // init looks the step up again for its own copy.
    if (!CtlTutorial::getInstance()->getStepWithId(stepId)) {
        engine::Log::format(engine::LogLevel::Error, "Tutorial", "no tutorial step %d: no overlay", stepId);
        return nullptr;
    }
    auto* node = new (std::nothrow) TutorialNode();
    if (node && node->init(stepId)) {
        node->autorelease();
        return node;
    }
    delete node;
    return nullptr;
}

// The newest overlay takes over the static pointer; the destructor clears it only if no later
// overlay has done so since.
TutorialNode::TutorialNode() { instance_ = this; }

// The scene may be tearing down around the overlay: nothing here touches other nodes.
TutorialNode::~TutorialNode() {
    CtlTutorial::getInstance()->forgetTutorialNode(this);
    removeListeners();
    // The outline is given back through its own release function, not through a reference count
    // held here.
    if (outline_) PALACE_TORVELL::Game9PalacesConstruct::release(outline_);
    if (instance_ == this) instance_ = nullptr;
}

bool TutorialNode::init(int32_t stepId) {
    if (!engine::Node::init()) return false;
    const std::optional<s_tutorial_step> step = CtlTutorial::getInstance()->getStepWithId(stepId);
    if (!step) return false;
    // The overlay works on its own copy, so the step's data need not stay in place while it is on
    // screen.
    step_ = *step;
    return true;
}

void TutorialNode::onEnter() {
    engine::Node::onEnter();
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Only the overlay on screen reacts; queued ones wait for their turn.
    nextStepListener_ = dispatcher->addCustomEventListener("EVENT_TUTORIAL_NEXTSTEP", [this](engine::EventCustom*) {
        // Passes the origin as the touched point, so hideTutorial still applies its rectangle test
        // outside the level scene. The finish event below skips that test and closes directly.
        if (isFront()) hideTutorial(engine::Vec2::ZERO);
    });
    finishListener_ = dispatcher->addCustomEventListener("EVENT_TUTORIAL_FINISH", [this](engine::EventCustom*) {
        if (isFront() && !closing_) close();
    });
    // The picture is built before the overlay is queued, so CtlTutorial receives one that is ready
    // to fade in.
    prepareStep();
    CtlTutorial::getInstance()->pushTutorialNode(this);
}

void TutorialNode::onExit() {
    removeListeners();
    // Activation, which would release this lock, can no longer come once the overlay has left, so
    // a fade cut short has to release it here.
    if (fadingIn_) ZelUtil::unLockScreenByTag(kScreenLockTag);
    fadingIn_ = false;
    // Left without closing (its scene went): take its mask and blockers along, or they would
    // swallow every touch of the scene that stays.
    removeDecorations();
    if (maskSprite_) maskSprite_->removeFromParent();
    maskSprite_ = nullptr;
    engine::Node::onExit();
}

void TutorialNode::removeListeners() {
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    for (engine::EventListener* listener :
         {static_cast<engine::EventListener*>(nextStepListener_), static_cast<engine::EventListener*>(finishListener_),
          static_cast<engine::EventListener*>(touchListener_)}) {
        if (listener) dispatcher->removeEventListener(listener);
    }
    // Cleared so that the destructor's second call finds nothing to remove, and so that activate
    // may add a touch listener again.
    nextStepListener_ = nullptr;
    finishListener_ = nullptr;
    touchListener_ = nullptr;
}

bool TutorialNode::isFront() { return CtlTutorial::getInstance()->getCurrentTutorial() == this; }

void TutorialNode::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    // These nodes hang on the scene, so they do not inherit this node's visibility and have to be
    // switched one by one.
    if (maskSprite_) maskSprite_->setVisible(visible);
    if (hand_) hand_->setVisible(visible);
    if (textBox_) textBox_->setVisible(visible);
}

// --- Building the overlay --------------------------------------------------------------------

void TutorialNode::prepareStep() {
    _posList = step_.pos;
    guidedCells_ = step_.focus;
    // A cell saved by the previous step goes to the front, where focusOnBoard takes its focus
    // from. With focus {(3,4)} and saved cell (3,5), the guided cells become (3,5), (3,4), and
    // (3,5) is also added to the outline's cells.
    if (_preSelectPos.x != -1) {
        guidedCells_.insert(guidedCells_.begin(), _preSelectPos);
        _posList.push_back(_preSelectPos);
    }
    createTutorial();
}

void TutorialNode::drawIntoCanvas(engine::Node* node) {
    // Visits the node at once with no parent transform, so its position counts as canvas
    // coordinates. Calls belong between beginWithClear and end in createTutorial.
    node->visit(engine::Renderer::getCurrent(), engine::AffineTransform::IDENTITY);
}

void TutorialNode::createTutorial() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (!canvas_) {
        canvas_ = engine::RenderTexture::create(static_cast<int>(window.width) + 2, static_cast<int>(window.height) + 2);
    }
    if (!canvas_) return;
    // The drawing order matters: the tiles lay down the dark layer, then the hole and the outline
    // overwrite parts of it. Drawn earlier, they would be covered again.
    canvas_->beginWithClear(0, 0, 0, 0);
    drawDarkTiles();
    if (step_.isBoardStep()) {
        focusOnBoard();
    } else {
        focusPoint_ = engine::Vec2(window.width / 2, window.height / 2);
    }
    drawNodeHole();
    // Needs focusRect_, which focusOnBoard or drawNodeHole has set by now. Steps that may be
    // closed by a tap anywhere get no blockers.
    if (!step_.can_force_close) placeBlockers();
    if (step_.scene == kLevelScene) drawBoardOutline();
    canvas_->end();
    showMask();
    if (step_.isBoardStep()) {
        ensureHand();
        if (hand_) {
            // The hand stays in its "hide" pose until activate starts the step's timeline. The
            // position set here replaces one that drawNodeHole may have given it.
            hand_->iPlayAnim("hide");
            hand_->setPosition(focusPoint_ + step_.show_rect_hand);
        }
    }
    // Stops the idle hint, which would otherwise point at another move beside the guided one.
    if (step_.scene == kLevelScene && M3GVar::_lyGame) CtlCandyIdel::getInstance()->stopTip();
    createTutorialDescNode();
}

void TutorialNode::drawDarkTiles() {
    for (int column = 0; column < kTileColumns; ++column) {
        for (int row = 0; row < kTileRows; ++row) {
            engine::Sprite* tile = engine::Sprite::create("bg_guide_1.png");
            // The tiles all use the same picture, so if one cannot be created the rest are not
            // tried.
            if (!tile) return;
            tile->setAnchorPoint(engine::Vec2::ZERO);
            tile->setPosition(static_cast<float>(column * kTileStep), static_cast<float>(row * kTileStep));
            drawIntoCanvas(tile);
        }
    }
}

void TutorialNode::focusOnBoard() {
    const engine::Vec2 cell = guidedCells_.empty() ? engine::Vec2::ZERO : guidedCells_.front();
    focusPoint_ = cellInWorld(cell);
    // Such a step leaves a single cell open: a centre at (300, 500) gives a rectangle from (255,
    // 455) with sides of 90.
    if (step_.show_rect_swallow_touch) {
        focusRect_ = engine::Rect(focusPoint_.x - kHalfCell, focusPoint_.y - kHalfCell, kCell, kCell);
        return;
    }
    IG_TileMap* map = M3GVar::_IG_TileMap;
    if (!map) return;
    // Row 0 is at the top, so the lower left corner belongs to the smallest column and the largest
    // row. Half a cell is added outward on each side: centres at (45, 45) and (765, 765) give a
    // rectangle from (0, 0) to (810, 810), nine cells each way.
    const engine::Vec2 low = cellInWorld(engine::Vec2(static_cast<float>(map->getMapMinX()),
                                                      static_cast<float>(map->getMapMaxY()))) -
                             engine::Vec2(kHalfCell, kHalfCell);
    const engine::Vec2 high = cellInWorld(engine::Vec2(static_cast<float>(map->getMapMaxX()),
                                                       static_cast<float>(map->getMapMinY()))) +
                              engine::Vec2(kHalfCell, kHalfCell);
    focusRect_ = engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

void TutorialNode::drawNodeHole() {
    if (step_.show_rect_node.empty()) return;
    // The cast gives null when getFocusLayer fell back to a plain scene, so an unregistered layer
    // ends in the same warning as an unknown node name.
    auto* layer = dynamic_cast<common::LayoutLayer*>(getFocusLayer());
    engine::Node* node = layer ? layer->getByName(step_.show_rect_node) : nullptr;
    if (!node) {
        engine::Log::format(engine::LogLevel::Warning, "Tutorial", "step %d: no node \"%s\" in its focus layer",
                            step_.id, step_.show_rect_node.c_str());
        return;
    }
    const engine::Vec2 world = worldPositionOf(node);
    const engine::Size& size = node->getContentSize();
    // A board step keeps the rectangle from focusOnBoard; the node then adds a hole to the picture
    // and does not move the touch area.
    if (!step_.isBoardStep()) {
        const engine::Vec2& anchor = node->getAnchorPoint();
        // The anchor is taken out to reach the lower left corner: a 200 by 80 node at (400, 300)
        // with anchor (0.5, 0.5) gives the origin (300, 260). The content size goes in without the
        // node's scale.
        focusRect_ = engine::Rect(world.x - size.width * anchor.x, world.y - size.height * anchor.y, size.width,
                                  size.height);
    }
    if (engine::Scale9Sprite* hole = engine::Scale9Sprite::create(step_.show_rect_mask)) {
        hole->setRenderingType(engine::Scale9Sprite::RenderingType::SLICE);
        hole->setPosition(world);
        // The hole's size comes from the step and may differ from the touch rectangle, which
        // follows the node.
        hole->setContentSize(step_.show_rect_size);
        hole->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        hole->setBlendFunc(kCopySource);
        drawIntoCanvas(hole);
    }
    // A zero offset means that the node gets no hand from here.
    if (step_.show_rect_hand != engine::Vec2::ZERO) {
        ensureHand();
        if (hand_) {
            hand_->setVisible(false);
            hand_->setPosition(world + step_.show_rect_hand);
        }
    }
}

// Four window-sized buttons form a pinwheel around the focus rectangle, each with one corner on a
// corner of it. For a rectangle from (300, 260) to (500, 340), the first covers x below 300 up to
// y 340, the second y below 260 from x 300 on, the third x above 500 from y 260 up, and the fourth
// y above 340 up to x 500. Together they leave exactly the rectangle open.
void TutorialNode::placeBlockers() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Rect& r = focusRect_;
    const std::array<std::pair<engine::Vec2, engine::Vec2>, 4> places{{
        {{1, 1}, {r.origin.x, r.origin.y + r.size.height}},
        {{0, 1}, {r.origin.x, r.origin.y}},
        {{0, 0}, {r.origin.x + r.size.width, r.origin.y}},
        {{1, 0}, {r.origin.x + r.size.width, r.origin.y + r.size.height}},
    }};
    for (size_t i = 0; i < places.size(); ++i) {
        engine::Scale9Sprite* picture = engine::Scale9Sprite::create("bg_empty.png");
        // A button without a picture blocks just as well, so a picture that cannot be created does
        // not open a gap.
        engine::ControlButton* blocker = picture ? engine::ControlButton::create(picture) : engine::ControlButton::create();
        if (!blocker) continue;
        blocker->setPreferredSize(window);
        blocker->setContentSize(window);
        blocker->setAnchorPoint(places[i].first);
        blocker->setPosition(places[i].second);
        addToRunningScene(blocker, kFirstBlockerZ + static_cast<int>(i));
        blockers_[i] = blocker;
    }
}

void TutorialNode::drawBoardOutline() {
    LyGame* game = M3GVar::_lyGame;
    if (!M3GVar::_IG_TileMap || !game) return;
    // The outline is placed in the game layer's coordinates, so world positions are converted
    // before drawing.
    const auto toScene = [game](const engine::Vec2& world) { return game->convertToNodeSpace(world); };
    if (!outline_) outline_ = PALACE_TORVELL::Game9PalacesConstruct::create("img_novice_1_1.png", "img_novice_1_2.png", false);
    if (outline_) {
        // The builder asks query which cells belong to the shape, so _posList must already hold
        // this step's cells.
        outline_->setQuery(&TutorialNode::query);
        outline_->setBlendFunc(kCopySource);
        outline_->setPositionFunc([toScene](const engine::Vec2& cell, const engine::Vec2& offset) {
            return toScene(cellInWorld(cell, offset));
        });
        outline_->buildInRender(canvas_.get());
    }
    // The diagonal corners where two outline cells touch only at a corner.
    for (const engine::Vec2& p : _posList) {
        // Looks only to the right of each cell, so a diagonal pair is found once, from its left
        // cell. The down corner applies when the cell diagonally below right is in the list while
        // the right neighbour and the one below are not.
        const engine::Vec2 right = ZelUtil::right(p);
        const bool downCorner = !query(right) && !query(ZelUtil::down(p)) && query(ZelUtil::down(right));
        const bool upCorner = !query(right) && !query(ZelUtil::up(p)) && query(ZelUtil::up(right));
        for (const char* picture : {downCorner ? "img_novice_2.png" : nullptr, upCorner ? "img_novice_3.png" : nullptr}) {
            if (!picture) continue;
            engine::Sprite* corner = engine::Sprite::create(picture);
            if (!corner) continue;
            corner->setPosition(toScene(cellInWorld(p, engine::Vec2(kHalfCell, -kHalfCell))));
            corner->setBlendFunc(kCopySource);
            drawIntoCanvas(corner);
        }
    }
}

void TutorialNode::showMask() {
    // A rebuilt overlay drops its former mask first, or two dark layers would lie on top of each
    // other.
    if (maskSprite_) maskSprite_->removeFromParent();
    maskSprite_ = engine::Sprite::createWithTexture(canvas_->getTexture());
    if (!maskSprite_) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // A render texture is stored bottom up, so the sprite is flipped to show it upright.
    maskSprite_->setFlippedY(true);
    // Anchor and position both follow the focus point, so the picture still covers the window but
    // has its pivot there. In a 720 by 1280 window, focus (360, 320) gives the anchor (0.5, 0.25).
    maskSprite_->setAnchorPoint(engine::Vec2(focusPoint_.x / window.width, focusPoint_.y / window.height));
    maskSprite_->setPosition(focusPoint_);
    addToRunningScene(maskSprite_.get(), kMaskZ);
}

void TutorialNode::ensureHand() {
    // Both the hole and the board step may ask for the hand; the first call creates it and later
    // ones keep it. If loading fails, hand_ stays null and users of it skip their part.
    if (hand_) return;
    hand_ = QCoreLayer::Layer("IG_Hand");
    if (!hand_) return;
    hand_->setScale(kHandScale);
    addToRunningScene(hand_.get(), kHandZ);
}

void TutorialNode::createTutorialDescNode() {
    AppPlatform* platform = AppPlatform::getInstance();
    if (!step_.desc_content.empty()) textBox_ = QCoreLayer::Layer("lyTutorial");
    if (textBox_) {
        textBox_->iPlayAnim("in");
        auto* layer = dynamic_cast<common::LayoutLayer*>(getFocusLayer());
        engine::Node* target = layer ? layer->getByName(step_.desc_target_node) : nullptr;
        engine::Node* root = textBox_->getByName("root_node");
        if (target && root && root->getParent()) {
            engine::Node* targetParent = target->getParent();
            // The offset is added in the target parent's space, so a scaled parent scales the
            // offset too. The sum then goes to world space and from there into the space of the
            // text box's root.
            const engine::Vec2 local = target->getPosition() + step_.desc_offset;
            const engine::Vec2 world = targetParent ? targetParent->convertToWorldSpace(local) : local;
            root->setPosition(root->getParent()->convertToNodeSpace(world));
        } else {
            engine::Log::format(engine::LogLevel::Warning, "Tutorial",
                                "step %d: no node \"%s\" for the text box; it stays where its layout puts it",
                                step_.id, step_.desc_target_node.c_str());
        }
        addToRunningScene(textBox_.get(), kTextBoxZ);
        if (auto* frame = dynamic_cast<engine::Scale9Sprite*>(textBox_->getByName("scaleSprite")))
            frame->setRenderingType(engine::Scale9Sprite::RenderingType::SLICE);
        if (engine::Label* text = textBox_->getLabel("label_node"))
            text->setString(LocalizationStr::getInstance()->getString(step_.desc_content));
        platform->reportLog("TutorialNode createTutorialDescNode before getcontinueNode");
        // Passes the box's opacity on to its children; without it the fade would leave frame and
        // text fully visible.
        textBox_->setCascadeOpacityEnabled(true);
        textBox_->setOpacity(0);
        textBox_->runAction(engine::FadeIn::create(kTextFadeTime));
    }
    platform->reportLog("TutorialNode createTutorialDescNode end");
}

// --- Showing and activating ------------------------------------------------------------------

void TutorialNode::fadeIn() {
    // A guided move is refused until activate, even if the overlay was active before.
    awaitingMove_ = false;
    fadingIn_ = true;
    // Held for the length of the fade; activate releases it, or onExit if the overlay leaves
    // first.
    ZelUtil::LockScreenByTag(kScreenLockTag);
    AppPlatform::getInstance()->reportLog("TutorialNode fadeIn");
    if (maskSprite_) {
        maskSprite_->stopAllActions();
        maskSprite_->setOpacity(0);
        maskSprite_->runAction(engine::FadeIn::create(kFadeTime));
    }
    // A repeated call restarts the wait, leaving a single activation pending.
    unschedule(kActivationKey);
    scheduleOnce([this](float) { activate(); }, kFadeTime, kActivationKey);
}

void TutorialNode::activate() {
    fadingIn_ = false;
    // Undoes the input block that finishClosing of an earlier step may have set under the same
    // key.
    CtlGameInput::getInstance()->enableInput(true, kInputLockKey);
    awaitingMove_ = true;
    if (hand_) {
        hand_->setVisible(true);
        if (!step_.hand_layout_timeline.empty()) hand_->iPlayAnim(step_.hand_layout_timeline);
    }
    // Board steps get no tap listener, since a tap there belongs to the move; they close through
    // the tutorial events.
    if (!step_.isBoardStep() && !touchListener_) addTouchListener();
    // Released last, so that no touch gets in before the hand and the listener are ready.
    ZelUtil::unLockScreenByTag(kScreenLockTag);
}

void TutorialNode::addTouchListener() {
    touchListener_ = engine::EventListenerTouchOneByOne::create();
    // When the step does not swallow touches, the tap that closes the overlay also reaches the
    // node beneath it.
    touchListener_->setSwallowTouches(step_.show_rect_swallow_touch);
    // Claims each touch, because the end of a touch is reported only to listeners that accepted
    // its start.
    touchListener_->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touchListener_->onTouchMoved = [](engine::Touch*, engine::Event*) {};
    touchListener_->onTouchEnded = [this](engine::Touch* touch, engine::Event*) { hideTutorial(touch->getLocation()); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(touchListener_, this);
}

// --- The guided move -------------------------------------------------------------------------

bool TutorialNode::isTouchGuideCandy(const engine::Vec2& cell) const {
    // The search includes the cell carried over from the previous step, which prepareStep placed
    // at the front.
    for (const engine::Vec2& guided : guidedCells_)
        if (guided == cell) return true;
    return false;
}

bool TutorialNode::isMergeGuideCandy(const engine::Vec2& cell) {
    // Not a pure test: a mergeable cell uses up the guided move, so a second call answers false
    // until the overlay is activated again. A cell that cannot merge leaves everything as it was.
    if (!awaitingMove_ || !CtlCandyMerge::getInstance()->canMerge(cell)) return false;
    // The cell is kept for the next step's prepareStep, and touches are locked for one second so
    // that the player cannot disturb it in between. Other steps clear the kept cell, or it would
    // turn up in a later step.
    if (step_.save_touch) {
        ZelUtil::LockScreenForSec(kSaveTouchLock);
        _preSelectPos = cell;
    } else {
        _preSelectPos = engine::Vec2(-1, 0);
    }
    if (hand_) hand_->setVisible(false);
    awaitingMove_ = false;
    return true;
}

// --- Closing ---------------------------------------------------------------------------------

void TutorialNode::hideTutorial(const engine::Vec2& point) {
    if (closing_) return;
    // In the level scene any point closes the overlay. Elsewhere the point has to lie in the focus
    // rectangle unless the step may be closed from anywhere.
    if (step_.scene != kLevelScene && !step_.can_force_close && !focusRect_.containsPoint(point)) return;
    close();
}

void TutorialNode::close() {
    // Set before the fade starts, so that further taps and tutorial events during the 0.3 seconds
    // do not schedule a second closing.
    closing_ = true;
    removeDecorations();
    if (maskSprite_) {
        // Ends a fade-in that is still running, which would work against the fade-out.
        maskSprite_->stopAllActions();
        maskSprite_->runAction(engine::FadeOut::create(kFadeTime));
    }
    scheduleOnce([this](float) { finishClosing(); }, kFadeTime, kCloseKey);
}

void TutorialNode::removeDecorations() {
    if (hand_) hand_->removeFromParent();
    if (textBox_) textBox_->removeFromParent();
    // Cleared after removal, since onExit calls this method again after a normal closing and must
    // find nothing left.
    hand_ = nullptr;
    textBox_ = nullptr;
    for (engine::RefPtr<engine::Node>& blocker : blockers_) {
        if (blocker) blocker->removeFromParent();
        blocker = nullptr;
    }
}

void TutorialNode::finishClosing() {
    // Input stays off until an overlay is activated and enables it under the same key, which keeps
    // the player from moving between two linked steps.
    if (step_.forbid_input) CtlGameInput::getInstance()->enableInput(false, kInputLockKey);
    if (maskSprite_) maskSprite_->removeFromParent();
    maskSprite_ = nullptr;
    canvas_ = nullptr;
    CtlTutorial* tutorials = CtlTutorial::getInstance();
    // The front overlay gives up its turn through popupTutorialNode. One closed while no longer in
    // front is just forgotten, so the overlay now in front keeps its place.
    if (tutorials->getCurrentTutorial() == this) {
        tutorials->popupTutorialNode();
    } else {
        tutorials->forgetTutorialNode(this);
    }
    // Comes last because it may drop the final reference to this node; no member may be used after
    // it.
    removeFromParent();
}

std::vector<engine::Node*> TutorialNode::getBlockers() const {
    std::vector<engine::Node*> nodes;
    // Leaves out places without a blocker, so the list is empty for steps that can be closed from
    // anywhere and after closing has begun. The pointers are borrowed and hold no reference.
    for (const auto& blocker : blockers_)
        if (blocker) nodes.push_back(blocker.get());
    return nodes;
}
