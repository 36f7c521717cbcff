/*
 * Runs the level screen around the board: the top bar, goal cells, effect layers, and the dialogs
 * for winning, losing and continuing. Layer() reads the layout, which binds the members and ends
 * in bindOnLoaded for the work done once per screen. onEnter then prepares the level, and onExit
 * closes the win condition and score controllers it opened. Other code reaches the screen through
 * M3GVar::_lyGame, which is set in the constructor. Layout members may be null, so they are tested
 * before use, and missing effect layers are created on demand.
 */
#include "Match3-Class/UI/LyGame.h"

#include <cstdint>
#include <new>
#include <string>

#include "App-Class/AppBgResourceMgr.h"
#include "App-Class/AppLoading.h"
#include "App-Class/CtlSdkEvent.h"
#include "Match3-Class/Common/M3GVar.h"
#include "Match3-Class/Common/Utils/CtlAudioMgr.h"
#include "Match3-Class/Common/Utils/PlayerData.h"
#include "Match3-Class/Common/Utils/QCoreBtn.h"
#include "Match3-Class/Common/Utils/QCoreBtnLoader.h"
#include "Match3-Class/Common/Utils/QCoreLayerLoader.h"
#include "Match3-Class/Common/Utils/ZelUtil.h"
#include "Match3-Class/Controller/CtlGameScore.h"
#include "Match3-Class/Controller/CtlLevelData.h"
#include "Match3-Class/Controller/CtlMoveLimit.h"
#include "Match3-Class/Controller/CtlUserActRec.h"
#include "Match3-Class/Controller/CtlWinCondition.h"
#include "Match3-Class/Efx/CaptureNode.h"
#include "Match3-Class/UI/CellGoal.h"
#include "Match3-Class/UI/IG_TileMap.h"
#include "Match3-Class/UI/IG_TileMapLoader.h"
#include "Match3-Class/UI/LayoutBinding.h"
#include "Match3-Class/UI/lyGameContinue.h"
#include "Match3-Class/UI/LyGameLoader.h"
#include "Match3-Class/UI/LyGameLose.h"
#include "Match3-Class/UI/LyGameTip.h"
#include "Match3-Class/UI/LyGameWin.h"
#include "Match3-Class/UI/LySettings.h"
#include "Match3-Class/UI/LySettingsLoader.h"
#include "Match3-Class/UI/MySwitchBtnLoader.h"
#include "Match3-Class/UI/TutorialNode.h"
#include "engine/core/Director.h"
#include "engine/core/EventCustom.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "kestrow_sdk/KestRowClass/Statistics/KestrowLevelStatistics.h"

namespace {

constexpr const char* kTag = "LyGame";
constexpr const char* kFocusLayerName = "LyGame";
constexpr const char* kMoveLightKey = "play_move_light";
constexpr float kMoveLightInterval = 12.0f;
// Windows taller than this (720 for the board, 460 for the bars) raise the board by half the rest.
constexpr float kTallWindow = 1180.0f;
constexpr int kTipMoves = 10;
constexpr int kSkipButtonLevel = 10;
constexpr WIN_CANDY kNoWinSoundGoal = static_cast<WIN_CANDY>(25);
constexpr int kSoundGateMs = 100;
const engine::Size kBoardLayerSize(810, 900);

engine::Node* runningScene() { return engine::Director::getInstance()->getRunningScene(); }

}  // namespace

// --- Construction ----------------------------------------------------------------------------

LyGame::LyGame() {
    // Set before init and layout reading, so nodes created while the layout is read can already
    // find the screen.
    M3GVar::_lyGame = this;
    starReachListener_ = engine::EventListenerCustom::create("EVENT_STAR_REACH", [this](engine::EventCustom* event) {
        // The star number travels inside the user data pointer itself and is cast back, never
        // dereferenced; a sender must pack it the same way.
        onStarReach(static_cast<int32_t>(reinterpret_cast<intptr_t>(event->getUserData())));
    });
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(starReachListener_.get(), 1);
}

LyGame::~LyGame() {
    CtlWinCondition::getInstance()->skipReset();
    // The listener's callback captures this, so it has to be removed before the object is gone.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(starReachListener_.get());
    stopLoopAudio();
    TutorialNode::unregisterFocusLayer(kFocusLayerName, this);
    // A newer screen may have taken over the pointer by the time this one is destroyed; clearing
    // it without the test would hide that one.
    if (M3GVar::_lyGame == this) M3GVar::_lyGame = nullptr;
}

LyGame* LyGame::create() {
    auto* game = new (std::nothrow) LyGame();
    // Deleted directly when init fails, since autorelease has not been called; the destructor then
    // undoes the registrations made by the constructor.
    if (game && game->init()) {
        game->autorelease();
        return game;
    }
    delete game;
    return nullptr;
}

bool LyGame::init() { return QCoreLayer::init(); }

// Each custom class name that the layout uses needs a loader in the library before the file is
// read, including those of nested parts such as the settings panel and the board view.
LyGame* LyGame::Layer() {
    engine::NodeLoaderLibrary* library = engine::NodeLoaderLibrary::createDefault();
    library->registerNodeLoader("LyGame", LyGameLoader::create());
    library->registerNodeLoader("IG_TileMap", IG_TileMapLoader::create());
    library->registerNodeLoader("QCoreLayer", QCoreLayerLoader::create());
    library->registerNodeLoader("QCoreBtn", QCoreBtnLoader::create());
    library->registerNodeLoader("MySwitchBtn", MySwitchBtnLoader::create());
    library->registerNodeLoader("LySettings", LySettingsLoader::create());
    return readLayerOrEmpty<LyGame>("lyGame", library, "LyGame");
}

void LyGame::backToMap() {
    engine::Node* scene = runningScene();
    // The tag marks a transition already on the scene, so a second call while loading does
    // nothing.
    if (!scene || scene->getChildByTag(kTransitionTag)) return;
    if (AppLoading* loading = AppLoading::Layer(RES_LOAD_TYPE_MAP)) scene->addChild(loading, 0, kTransitionTag);
}

void LyGame::backToMapAndRetry(int32_t level) {
    engine::Node* scene = runningScene();
    if (!scene || scene->getChildByTag(kTransitionTag)) return;
    AppLoading* loading = AppLoading::Layer(RES_LOAD_TYPE_MAP);
    if (!loading) return;
    // Set before the loading layer joins the scene, so the level is known by the time it enters.
    loading->setPopLevelId(level);
    scene->addChild(loading, 0, kTransitionTag);
}

// --- Layout ----------------------------------------------------------------------------------

bool LyGame::onAssignLayoutMember(engine::Ref* target, const std::string& memberName, engine::Node* node) {
    // The chain below stops at the first matching name. A name that matches nothing is accepted
    // silently; members left unbound are reported later, in onNodeLoaded.
    if (!QCoreLayer::onAssignLayoutMember(target, memberName, node)) return false;
    (void)(BIND_LAYOUT_MEMBER("nd_top", ndTop_) || BIND_LAYOUT_MEMBER("LySettings", settings_) ||
           BIND_LAYOUT_MEMBER("imgBg", imgBg_) || BIND_LAYOUT_MEMBER("spScoreProgress", spScoreProgress_) ||
           BIND_LAYOUT_MEMBER("ndGoal", ndGoal_) || BIND_LAYOUT_MEMBER("GameStar1", gameStars_[0]) ||
           BIND_LAYOUT_MEMBER("GameStar2", gameStars_[1]) || BIND_LAYOUT_MEMBER("GameStar3", gameStars_[2]) ||
           BIND_LAYOUT_MEMBER("moveLimitNd", moveLimitNd_) || BIND_LAYOUT_MEMBER("LbGameScore", lbGameScore_) ||
           BIND_LAYOUT_MEMBER("lbLevel", lbLevel_) || BIND_LAYOUT_MEMBER("lyEfx_down", lyEfxDown_) ||
           BIND_LAYOUT_MEMBER("lyEfx_down_one", lyEfxDownOne_) || BIND_LAYOUT_MEMBER("lyEfx", lyEfx_) ||
           BIND_LAYOUT_MEMBER("lyEfx_up_one", lyEfxUpOne_) || BIND_LAYOUT_MEMBER("lyCol", lyCol_) ||
           BIND_LAYOUT_MEMBER("nd_shake1", ndShake1_) || BIND_LAYOUT_MEMBER("nd_shake2", ndShake2_) ||
           BIND_LAYOUT_MEMBER("lyWater", lyWater_));
    return true;
}

bool LyGame::onAssignLayoutCustomProperty(engine::Ref*, const std::string& name, const engine::Value& value) {
    // Values are kept as integers, and a name given twice keeps the later one. buildGoalCells
    // reads its positions from here.
    customProperties_[name] = value.asInt();
    return true;
}

int32_t LyGame::getCustomInt(const std::string& name) const {
    const auto found = customProperties_.find(name);
    // A missing property reads as 0, so a goal cell without a configured position lands at x 0.
    return found == customProperties_.end() ? 0 : found->second;
}

void LyGame::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    // Skips calls for other nodes and a second call for this one, so the level start below is
    // reported once per screen.
    if (node != this || layoutLoaded_) return;
    layoutLoaded_ = true;
    CHECK_LAYOUT_MEMBER(ndTop_, "nd_top");
    CHECK_LAYOUT_MEMBER(settings_, "LySettings");
    CHECK_LAYOUT_MEMBER(imgBg_, "imgBg");
    CHECK_LAYOUT_MEMBER(spScoreProgress_, "spScoreProgress");
    CHECK_LAYOUT_MEMBER(ndGoal_, "ndGoal");
    CHECK_LAYOUT_MEMBER(gameStars_[0], "GameStar1");
    CHECK_LAYOUT_MEMBER(gameStars_[1], "GameStar2");
    CHECK_LAYOUT_MEMBER(gameStars_[2], "GameStar3");
    CHECK_LAYOUT_MEMBER(moveLimitNd_, "moveLimitNd");
    CHECK_LAYOUT_MEMBER(lbGameScore_, "LbGameScore");
    CHECK_LAYOUT_MEMBER(lbLevel_, "lbLevel");
    CHECK_LAYOUT_MEMBER(lyEfxDown_, "lyEfx_down");
    CHECK_LAYOUT_MEMBER(lyEfxDownOne_, "lyEfx_down_one");
    CHECK_LAYOUT_MEMBER(lyEfx_, "lyEfx");
    CHECK_LAYOUT_MEMBER(lyEfxUpOne_, "lyEfx_up_one");
    CHECK_LAYOUT_MEMBER(lyCol_, "lyCol");
    CHECK_LAYOUT_MEMBER(ndShake1_, "nd_shake1");
    CHECK_LAYOUT_MEMBER(ndShake2_, "nd_shake2");
    CHECK_LAYOUT_MEMBER(lyWater_, "lyWater");
    // Also runs when the layout could not be read, because readLayerOrEmpty then calls this hook
    // itself; everything it does must cope with null members.
    bindOnLoaded();
}

void LyGame::bindOnLoaded() {
    if (settings_) settings_->setSceneType(SCENE_TYPE_GAME);
    if (lbLevel_) lbLevel_->setString(std::to_string(M3GVar::_lvId));
    // The capture node takes the shaking node's place, so full-screen effects can draw the board.
    captureNode_ = CaptureNode::create(engine::Rect());
    if (captureNode_ && ndShake2_) captureNode_->setTarget(ndShake2_);
    // These two are taken out of the parent the layout gave them and become direct children, so
    // they no longer follow that parent's movement.
    moveUnderScene(lyWater_);
    moveUnderScene(settings_);
    KestrowLevelStatistics::getInstance()->statistics_levelStart(M3GVar::_levelType, M3GVar::_lvId);
    CtlUserActRec::getInstance()->levelStart();
    TutorialNode::registerFocusLayer(kFocusLayerName, this);
}

// Keeps the node's own z-order.
void LyGame::moveUnderScene(engine::Node* node) {
    if (!node || node->getParent() == this) return;
    // The reference keeps the node alive between leaving its old parent and joining this one.
    // Passing false below asks for removal without cleanup, as the node is only moving.
    engine::RefPtr<engine::Node> keep(node);
    const int z = node->getLocalZOrder();
    node->removeFromParentAndCleanup(false);
    addChild(node, z);
}

// --- Scene entry and exit --------------------------------------------------------------------

void LyGame::onEnter() {
    QCoreLayer::onEnter();
    ensureEffectLayers();
    building::CtlSdkEvent::getInstance()->lyGameOnEnter();
    // Undoes any speed change left on the scheduler, which is shared by the whole application.
    engine::Director::getInstance()->getScheduler()->setTimeScale(1.0f);

    initShakeArr();
    updateMove();
    // Remembered as the resting place of the shaking node, so it has to be read while that node is
    // still at rest.
    if (ndShake2_) shakeStartPos_ = ndShake2_->getPosition();
    jumpFrontier_.clear();
    jumpVisited_.fill(false);

    raiseBoardForTallWindow();
    // The cells of an earlier entry are dropped here and their nodes in buildGoalCells, so
    // entering again does not add to them.
    cellGoals_.clear();
    buildGoalCells();
    CtlWinCondition::getInstance()->init();
    CtlGameScore::getInstance()->init();
    scaleBoardLayers();

    if (LyGameTip* tip = LyGameTip::Layer()) addChild(tip);

    // The settings panel is hidden altogether while the player's highest level is 1.
    if (settings_ && PlayerData::getInstance()->getMaxLevel() == 1) settings_->setVisible(false);
    // The panel starts out untouchable; a later enableSetting(true) has to open it.
    enableSetting(false);
    placeTopBar();

    // The first call comes after 12 s, then one every 12 s; the key names the timer so it can be
    // stopped on its own.
    schedule([this](float) { startMoveLight(); }, kMoveLightInterval, kMoveLightKey);
    if (captureNode_) captureNode_->setLocalZOrder(0);
    AppBgResourceMgr::getInstance()->onGameOnEnter();
}

// Closes the two controllers that onEnter initialised, so each entry starts them anew.
void LyGame::onExit() {
    QCoreLayer::onExit();
    CtlWinCondition::getInstance()->exit();
    CtlGameScore::getInstance()->exit();
}

void LyGame::update(float) {}

// Creates whichever effect layers are still null and leaves bound ones alone, so it can be called
// repeatedly. The table holds the addresses of the members, which lets the loop fill them in.
void LyGame::ensureEffectLayers() {
    const std::pair<engine::Node**, const char*> layers[] = {{&lyEfxDownOne_, "lyEfx_down_one"},
                                                             {&lyEfxDown_, "lyEfx_down"},
                                                             {&lyEfx_, "lyEfx"},
                                                             {&lyEfxUpOne_, "lyEfx_up_one"},
                                                             {&lyCol_, "lyCol"}};
    for (const auto& [member, name] : layers) {
        if (*member) continue;
        *member = engine::Node::create();
        (*member)->setName(name);
        // New layers share one z-order, so the order of the table decides which draws on top:
        // lyEfx_down_one lowest, lyCol highest.
        addChild(*member);
    }
}

// Lists the nodes that must move and scale together so that effects stay over their cells. The
// board view is included only once it has registered itself.
std::vector<engine::Node*> LyGame::boardLayers() const {
    std::vector<engine::Node*> nodes;
    if (M3GVar::_IG_TileMap) nodes.push_back(M3GVar::_IG_TileMap);
    for (engine::Node* layer : {lyEfxDown_, lyEfxDownOne_, lyEfx_, lyEfxUpOne_, lyCol_}) {
        if (layer) nodes.push_back(layer);
    }
    return nodes;
}

void LyGame::raiseBoardForTallWindow() {
    const float height = engine::Director::getInstance()->getWinSize().height;
    if (height <= kTallWindow) return;
    // A window 1280 high gives (1280 - 1180) / 2 = 50; at 1180 or less nothing is moved.
    const float raise = (height - kTallWindow) / 2;
    // Every layer takes the board view's position, raised.
    const engine::Vec2 board = M3GVar::_IG_TileMap ? M3GVar::_IG_TileMap->getPosition() : engine::Vec2();
    // The board position is a copy taken before the loop, because the loop moves the board view
    // itself first.
    for (engine::Node* node : boardLayers()) node->setPosition(board.x, board.y + raise);
}

void LyGame::scaleBoardLayers() {
    for (engine::Node* layer : {lyEfxDown_, lyEfxDownOne_, lyEfx_, lyEfxUpOne_, lyCol_}) {
        // Only the effect layers get this size; the board view keeps its own and shares just the
        // scale below.
        if (layer) layer->setContentSize(kBoardLayerSize);
    }
    for (engine::Node* node : boardLayers()) node->setScale(M3GVar::_tileMapScale);
}

// Creates one cell per goal of the level and reports each goal to the event recorder. cellGoals_
// holds its own references, so the cells exist even when there is no ndGoal_ to show them in.
void LyGame::buildGoalCells() {
    if (ndGoal_) ndGoal_->removeAllChildren();
    const std::vector<s_win_condition>* goals = CtlLevelData::getInstance()->getWinCondition();
    for (const s_win_condition& goal : *goals) {
        CellGoal* cell = CellGoal::Layer(goal.kind);
        // A goal whose cell cannot be made is left out, so the layout below counts cells rather
        // than goals.
        if (!cell) continue;
        cell->initLevelGoalInfo(goal.count);
        if (ndGoal_) ndGoal_->addChild(cell);
        cellGoals_.emplace_back(cell);
        building::CtlSdkEvent::getInstance()->addWinTypeAndGoalNum(goal.kind, goal.count);
    }
    // Property names read as number of cells, then cell: two cells take their x from "2_1" and
    // "2_2". With three or more, the cells keep the position they were created with.
    if (cellGoals_.size() == 1) {
        cellGoals_[0]->setPosition(getCustomInt("1_1"), 0);
    } else if (cellGoals_.size() == 2) {
        cellGoals_[0]->setPosition(getCustomInt("2_1"), 0);
        cellGoals_[1]->setPosition(getCustomInt("2_2"), 0);
    }
}

// The top bar moves down by the band the device keeps for itself at the top of the screen. The
// platform has no such band: its safe area is the visible rectangle.
void LyGame::placeTopBar() {
    if (!ndTop_) return;
    const engine::Rect visible = engine::Director::getInstance()->getVisibleRect();
    const engine::Rect safeArea = visible;
    // Both heights are equal, so they cancel out; with the visible rectangle starting at y 0 the
    // bar stays at 0.
    ndTop_->setPosition(0, -(visible.size.height - safeArea.size.height - safeArea.origin.y));
}

// --- Layers ----------------------------------------------------------------------------------

void LyGame::addChildToLyEfx(engine::Node* node, int32_t zOrder) {
    // Guarantees that lyEfx_ is not null on the next line, even for a call made before onEnter.
    ensureEffectLayers();
    lyEfx_->addChild(node, zOrder);
}

void LyGame::addChildToLyCol(engine::Node* node) {
    ensureEffectLayers();
    // Unlike addChildToLyEfx, this keeps the z-order the node already has.
    lyCol_->addChild(node, node->getLocalZOrder());
}

// --- Goals, moves and score ------------------------------------------------------------------

CellGoal* LyGame::getCellGoal(int32_t index) const {
    // The negative test comes first, as a negative index would turn into a huge number in the
    // cast. With two goals, 0 and 1 are valid, and 2 is logged and gives null. The returned
    // pointer is borrowed from cellGoals_.
    if (index < 0 || static_cast<size_t>(index) >= cellGoals_.size()) {
        engine::Log::format(engine::LogLevel::Error, kTag, "getCellGoal: goal %d out of range (%zu goals)", index,
                            cellGoals_.size());
        return nullptr;
    }
    return cellGoals_[index].get();
}

// Gives the world position of the move counter's origin, or (0, 0) when the layout has no counter.
engine::Vec2 LyGame::getLimitPos() const {
    return moveLimitNd_ ? moveLimitNd_->convertToWorldSpace(engine::Vec2(0, 0)) : engine::Vec2();
}

// Writes the remaining moves into both labels of the counter; a label the layout lacks is skipped.
void LyGame::updateMove() {
    const int32_t moves = CtlMoveLimit::getInstance()->getMoveLimit();
    if (!moveLimitNd_) return;
    for (const char* name : {"lbMoveLimit1", "lbMoveLimit2"}) {
        if (engine::Label* label = moveLimitNd_->getLabel(name)) label->setString(std::to_string(moves));
    }
    // Starts at exactly 10 moves left and is requested again on each update below that, but not
    // once the level is won.
    if (moves <= kTipMoves && !CtlWinCondition::getInstance()->isGameWin()) moveLimitNd_->iPlayAnim("tip");
}

void LyGame::onStarReach(int32_t star) {
    // Stars count from 1 and the array from 0, so star 3 lights gameStars_[2]; anything outside 1
    // to 3 is ignored.
    if (star < 1 || star > 3) return;
    if (QCoreLayer* mark = gameStars_[star - 1]) mark->iPlayAnim("enable");
}

void LyGame::enableSetting(bool enabled) {
    if (settings_) settings_->setCanTouch(enabled);
}

// --- End of the level ------------------------------------------------------------------------

void LyGame::onGameWin(int32_t stars) {
    CtlWinCondition* win = CtlWinCondition::getInstance();
    const bool skipped = win->isSkip();
    if (!skipped) waterPlayAniDown();
    // A count of 0 is replaced by a random one from 1 to 3; other counts pass unchanged.
    if (stars == 0) stars = ZelUtil::randomInt(1, 3);
    LyGameWin* dialog = LyGameWin::Layer();
    if (!dialog) return;
    addChild(dialog, kWinDialogZ);
    if (skipped) {
        showWinDialog(dialog, stars);
        return;
    }
    // The dialog is already a child but stays hidden until the animation's callback shows it.
    dialog->setVisible(false);
    CtlAudioMgr::getInstance()->playEffect("sound_ccb_lygame_out.mp3", kSoundGateMs);
    // The reference captured by the callback keeps the dialog valid until the animation has ended.
    engine::RefPtr<LyGameWin> held(dialog);
    iPlayAnim("out1", [this, held, stars](float) { showWinDialog(held.get(), stars); }, "LyGame_onGameWin");
}

// Shared by both routes of onGameWin. The stars are set before the opening animation starts.
void LyGame::showWinDialog(LyGameWin* dialog, int32_t stars) {
    dialog->setVisible(true);
    dialog->initGameWin(stars);
    dialog->playAnimIn();
}

void LyGame::onGameLose(LOSE_TYPE) {
    if (M3GVar::_lyGame) M3GVar::_lyGame->waterPlayAniDown();
    if (LyGameLose* dialog = LyGameLose::Layer()) addChild(dialog);
}

void LyGame::onGameContinue(LOSE_TYPE type) {
    lyGameContinue* dialog = lyGameContinue::Layer();
    if (!dialog) return;
    addChild(dialog);
    // The type is handed over after addChild, so the dialog is already a child of this layer when
    // it receives it.
    dialog->setLoseType(type);
}

void LyGame::showSkipBtn() {
    // Needs a highest level of 11 or more; below that the win sound is left out too, not just the
    // button.
    if (PlayerData::getInstance()->getMaxLevel() <= kSkipButtonLevel) return;
    // The sound plays only when getConditionIndex answers -1 for this goal kind.
    if (CtlWinCondition::getInstance()->getConditionIndex(kNoWinSoundGoal) == -1) {
        CtlAudioMgr::getInstance()->playEffect("sound_game_win.mp3", kSoundGateMs);
    }
    skipLayer_ = QCoreLayer::Layer("efx_BonusTime2");
    if (!skipLayer_) return;
    QCoreBtn* skipBtn = skipLayer_->getCoreBtn("skipBtn");
    addChild(skipLayer_);
    skipLayer_->iPlayAnim("in");
    skipLayer_->setLocalZOrder(kSkipLayerZ);
    // The callback captures nothing and goes through the controller, so it does not depend on this
    // screen's state.
    if (skipBtn) skipBtn->clickCallback = [](QCoreBtn*, int32_t) { CtlWinCondition::getInstance()->skipBonusTime(); };
}

void LyGame::removeSkipBtn() {
    // Only hides the layer. It remains a child, so skipLayer_ stays valid and a repeated call does
    // no harm.
    if (skipLayer_) skipLayer_->setVisible(false);
}
