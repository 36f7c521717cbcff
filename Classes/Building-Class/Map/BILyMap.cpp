/*
 * Hosts the building map: the scroll view with its items, the fixed buttons and the popups above
 * them. Layer reads the layout, or falls back to a bare screen, and both ways lead to bindButtons;
 * onEnter then creates the scroll view and fills in the labels. Custom events start the automatic
 * task or open the task board. Child tags on the popup holder keep a second board or picker from
 * piling up. The screen publishes itself as GVar::_lyMap, through which the pickers reach the
 * items.
 */
#include "Building-Class/Map/BILyMap.h"

#include <cmath>
#include <new>

#include "App-Class/CtlSdkEvent.h"
#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Common/Utils/BILocalizationStr.h"
#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Common/Utils/BIQCoreBtn.h"
#include "Building-Class/Map/BICtlMapDownload.h"
#include "Building-Class/Map/BICtlMapParse.h"
#include "Building-Class/Map/BIDefineVar.h"
#include "Building-Class/Map/BILyItemPlayable.h"
#include "Building-Class/Map/BILyItemStyles.h"
#include "Building-Class/Map/BILyMapLoader.h"
#include "Building-Class/Map/BILyMapDebug.h"
#include "Building-Class/Map/BILyMapSettings.h"
#include "Building-Class/Map/BISoundBtn.h"
#include "Building-Class/Map/BILyMapScrollView.h"
#include "Building-Class/Map/BIMapItem.h"
#include "Building-Class/Map/BIModuleBus.h"
#include "Building-Class/Map/BIModuleBusMgr.h"
#include "Building-Class/Task/BICtlTaskParse.h"
#include "Building-Class/Task/BICtlTaskPlot.h"
#include "Building-Class/Task/BICtlTaskTrigger.h"
#include "Building-Class/Task/BILyTask.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Sequence.h"
#include "engine/assets/UserDefault.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/layout/NodeLoaderLibrary.h"
#include "engine/scene/Label.h"

namespace building {
namespace {

constexpr const char* kTag = "building";

ModuleBus* bus() { return ModuleBusMgr::getInstance()->getModuleBus(); }

// A null layer or a missing label is passed over, so callers can hand in optional members such as
// topStar_ unchecked.
void setLabel(QCoreLayer* layer, const std::string& member, const std::string& text) {
    engine::Label* label = layer == nullptr ? nullptr : layer->getLabel(member);
    if (label != nullptr) label->setString(text);
}

// The member as a house button, or null (logged when it is bound with another kind).
QCoreBtn* buttonOf(const QCoreLayer* layer, const std::string& member) {
    engine::Node* node = layer == nullptr ? nullptr : layer->getByName(member);
    auto* button = dynamic_cast<QCoreBtn*>(node);
    // A member that is simply absent gives null without a log entry; layouts may leave buttons
    // out.
    if (node != nullptr && button == nullptr)
        engine::Log::format(engine::LogLevel::Error, kTag, "%s:%d: member \"%s\" is not a house button", __FILE__,
                            __LINE__, member.c_str());
    return button;
}

void onClick(QCoreBtn* button, std::function<void()> action) {
    if (button == nullptr) return;
    button->clickCallback = [action](QCoreBtn* clicked, int32_t) {
        // Reset before the action, which may close the popup that owns the button.
        clicked->ResetButton();
        action();
    };
}

}  // namespace

LyMap* LyMap::create() {
    auto* screen = new (std::nothrow) LyMap();
    if (screen && screen->init()) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

LyMap* LyMap::Layer() {
    DefineVar::logLap("LyMap::Layer-1");
    engine::NodeLoaderLibrary* library = QCoreLayer::createLoaderLibrary();
    library->registerNodeLoader("LyMap", LyMapLoader::create());
    library->registerNodeLoader("SoundBtn", SoundBtnLoader::create());
    library->registerNodeLoader("LyMapSettings", LyMapSettingsLoader::create());
    DefineVar::logLap("LyMap::Layer-2");
    LyMap* screen = readLayer<LyMap>("lyMap", library, true);
    if (screen == nullptr) {
        // A screen without its layout still hosts the map.
        screen = create();
        // onNodeLoaded does the binding for a screen read from its layout; one made directly has
        // to be bound here. The members may then be null, which the binding steps tolerate.
        if (screen != nullptr) screen->bindButtons();
    }
    return screen;
}

LyMap::LyMap() {
    GVar::_lyMap = this;
    // These two are registered in the constructor so that a screen without its layout also runs
    // the task flow. Those in onNodeLoaded exist only when the layout was read.
    listeners_.push_back(listen(EVENT_ENTER_MAP, [this] { startAutoRunTaskOrBoard(); }));
    listeners_.push_back(listen(EVENT_BI_TASK_END, [this] { openTaskBoardIfDue(); }));
}

LyMap::~LyMap() {
    // A newer screen may have been constructed before this one is destroyed; its pointer must then
    // stay.
    if (GVar::_lyMap == this) GVar::_lyMap = nullptr;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // The handlers capture this screen, so they have to go with it, or a later event would call
    // into a destroyed object.
    for (auto& listener : listeners_) dispatcher->removeEventListener(listener.get());
    // Balances the retain made for each entry in appendItemToShadeMap.
    for (auto& [name, item] : shadeMap_) item->release();
}

// The result belongs in listeners_, since the destructor removes only what it finds there.
engine::RefPtr<engine::EventListenerCustom> LyMap::listen(const char* event, std::function<void()> handler) {
    return engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        event, [handler](engine::EventCustom*) { handler(); });
}

void LyMap::onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) {
    QCoreLayer::onNodeLoaded(node, loader);
    if (node != this) return;
    listeners_.push_back(listen(EVENT_CREATE_LAYER_DOWNLOAD, [] {}));
    listeners_.push_back(listen(EVENT_UPDATE_ROOM_DOWNLOAD_SHADE, [this] { updateRoomDownloadShade(); }));
    listeners_.push_back(listen(EVENT_UPDATE_LAYER_MAP_UI, [] {}));
    DefineVar::logLap("LyMap::Layer-3");
    bindButtons();
    DefineVar::logLap("LyMap::Layer-4");
}

// Any of these may end up null, so their users test them first. The cast also leaves topStar_ null
// when the node is not a QCoreLayer.
void LyMap::bindMembers() {
    btnTask_ = buttonOf(this, "btnTask");
    btnDownload_ = buttonOf(this, "btnDownload");
    btnDownloadNoNet_ = buttonOf(this, "btnDownload_noNet");
    btnPlay_ = buttonOf(this, "btnPlay");
    btnEnable_ = getByName("btnEnable");
    popupHolder_ = getByName("nd_poply");
    topStar_ = dynamic_cast<QCoreLayer*>(getByName("topStar"));
}

void LyMap::bindButtons() {
    bindMembers();
    if (btnDownloadNoNet_ != nullptr) btnDownloadNoNet_->setVisible(false);
    if (btnDownload_ != nullptr) btnDownload_->setVisible(false);
    onClick(btnTask_, [this] { onBtnTask(); });
    onClick(btnPlay_, [this] { onBtnPlay(); });
    // This button is a member of the star layer, not of the screen, so it is looked up there; a
    // null topStar_ just yields no button.
    onClick(buttonOf(topStar_, "btn_introStar"), [this] {
        engine::Log::write(engine::LogLevel::Info, kTag, "[building] _btn_introStar-click");
        showIntroStar();
    });
    setTouchEnable(true);
}

void LyMap::onEnter() {
    QCoreLayer::onEnter();
    // A node can enter the scene more than once. The scroll view is created only the first time,
    // while the labels below are refreshed on each entry.
    if (scrollView_ == nullptr) {
        scrollView_ = LyMapScrollView::create();
        engine::Node* parent = getByName("ndScollView");
        if (scrollView_ != nullptr) (parent != nullptr ? parent : this)->addChild(scrollView_);
    }
    if (btnPlay_ != nullptr) setLabel(btnPlay_, "levelLb", std::to_string(bus()->getMaxLevel()));
    DefineVar::logLap("LyMap::onEnter");
    setLabel(topStar_, "starNum", std::to_string(PlayerData::getInstance()->getStarNum()));
    // Sent after the scroll view has been created, because getMapItem answers null without one.
    engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(EVENT_MAP_ONENTER);
    boostNetCheck();
    initShadeBtn();
    updateBtnTaskTip();
    if (GVar::_lyMapDebugOpen && GVar::_lyMapDebug == nullptr) {
        if (LyMapDebug* overlay = LyMapDebug::Layer()) getPopupHolder()->addChild(overlay);
    }
}

// Without "nd_poply" the screen itself holds the popups. The cast is needed because callers add
// children to the result of this const method.
engine::Node* LyMap::getPopupHolder() const { return popupHolder_ != nullptr ? popupHolder_ : const_cast<LyMap*>(this); }

// Null when no child carries the tag, and also when the child that does is not a style picker.
LyItemStyles* LyMap::getPicker() const {
    return dynamic_cast<LyItemStyles*>(getPopupHolder()->getChildByTag(kPickerTag));
}

QCoreBtn* LyMap::getButton(const std::string& member) const { return buttonOf(this, member); }

MapItem* LyMap::getMapItem(std::string itemName) const {
    return scrollView_ == nullptr ? nullptr : scrollView_->getMapItem(itemName);
}

void LyMap::setTouchEnable(bool enable) {
    // The node is shown to turn touch off and hidden to turn it on, hence the negation.
    if (btnEnable_ != nullptr) btnEnable_->setVisible(!enable);
}

// --- Tasks -------------------------------------------------------------------------------------

void LyMap::startAutoRunTaskOrBoard() {
    const std::string task = CtlTaskTrigger::getInstance()->getAutoRunTask();
    // The board is tried both when there is no automatic task and when startTask declines it.
    // After a successful start it waits for EVENT_BI_TASK_END, whose handler makes the same check.
    if (!task.empty() && CtlTaskPlot::getInstance()->startTask(task)) return;
    openTaskBoardIfDue();
}

void LyMap::openTaskBoardIfDue() {
    // The board opens by itself only from maximum level 2 on, while the first task is unfinished
    // and nothing else holds the board's tag.
    if (bus()->getMaxLevel() <= 1) return;
    if (PlayerData::getInstance()->getTaskData(kFirstTask).finish != 0) return;
    if (getPopupHolder()->getChildByTag(kTaskBoardTag) != nullptr) return;
    QCoreLayer* board = LyTask::Layer();
    if (board != nullptr) getPopupHolder()->addChild(board, 0, kTaskBoardTag);
}

void LyMap::onBtnTask() {
    engine::Log::write(engine::LogLevel::Info, kTag, "[building] _btnTask-click");
    // A press needs only the tag to be free; the level and first-task conditions of
    // openTaskBoardIfDue do not apply.
    if (getPopupHolder()->getChildByTag(kTaskBoardTag) != nullptr) return;
    QCoreLayer* board = LyTask::Layer();
    if (board != nullptr) getPopupHolder()->addChild(board, 0, kTaskBoardTag);
}

void LyMap::onBtnPlay() {
    engine::Log::write(engine::LogLevel::Info, kTag, "[building] _btnPlay-click");
    // The level popup uses the task board's tag, so the two exclude each other in the holder. With
    // either one open, a press adds nothing but still sets the level entry.
    if (getPopupHolder()->getChildByTag(kTaskBoardTag) == nullptr) {
        engine::Layer* popup = bus()->getLyPopupLevel();
        if (popup != nullptr) getPopupHolder()->addChild(popup, 0, kTaskBoardTag);
    }
    CtlSdkEvent::getInstance()->setLvEntry(1);
}

void LyMap::updateBtnTaskTip() {
    if (btnTask_ == nullptr) return;
    // A missing key counts as true, so the tip shows until false has been stored.
    const bool waiting = engine::UserDefault::getInstance().getBoolForKey(kTaskTipKey, true);
    btnTask_->iPlayAnim(waiting ? "in copy" : "in");
}

// --- Popups ------------------------------------------------------------------------------------

void LyMap::showIntroStar() {
    QCoreLayer* popup = QCoreLayer::Layer("lyIntroStar");
    if (popup == nullptr) return;
    LocalizationStr* texts = LocalizationStr::getInstance();
    setLabel(popup, "topLabel", texts->getString("intro_stars1"));
    setLabel(popup, "rightLabel", texts->getString("intro_stars2"));
    setLabel(popup, "downLabel", texts->getString("intro_continue"));
    setLabel(popup, "leftLabel", texts->getString("intro_stars3"));
    popup->iPlayAnim("in");
    // The raw pointer is valid here because the button that runs the callback belongs to the
    // popup.
    onClick(buttonOf(popup, "btnClose"), [popup] { popup->iPlayAnimOnce("out"); });
    addChild(popup);
}

void LyMap::showLyPopLvTip() {
    QCoreLayer* tip = QCoreLayer::Layer("lyPopLvTip");
    if (tip == nullptr) return;
    setLabel(tip, "popTipLabel", LocalizationStr::getInstance()->getString("need_stars"));
    onClick(buttonOf(tip, "btnClose"), [tip] { tip->iPlayAnimOnce("out"); });
    onClick(buttonOf(tip, "btn_poplv"), [this, tip] {
        // The level popup appears only once the tip's exit animation has ended. Its tag is checked
        // on the screen, not on the popup holder, so an open task board does not block it.
        tip->iPlayAnim("out", [this, tip](float) {
            if (getChildByTag(kTipPopupTag) == nullptr) {
                engine::Layer* popup = bus()->getLyPopupLevel();
                if (popup != nullptr) addChild(popup, 0, kTipPopupTag);
            }
            // Comes last because removal can destroy the tip that this callback still uses.
            tip->removeFromParent();
        }, "lyPosLvTip_out");
    });
    tip->iPlayAnim("in");
    addChild(tip);
}

void LyMap::appendItemToShadeMap(const std::string& itemName, MapItem* item) {
    // The first item under a name stays; a repeat is ignored before the retain, which keeps it at
    // one reference per entry for the destructor to release.
    if (item == nullptr || shadeMap_.count(itemName) != 0) return;
    item->retain();
    shadeMap_[itemName] = item;
}

// --- Pickers -----------------------------------------------------------------------------------

void LyMap::showLyItemStyles(const std::string& itemName, PickerCallback onClose, PickerCallback onFinish) {
    hostPicker(LyItemStyles::Layer(), itemName, std::move(onClose), std::move(onFinish));
}

void LyMap::showLyItemPlayable(const std::string& itemName, PickerCallback onClose, PickerCallback onFinish) {
    hostPicker(LyItemPlayable::Layer(), itemName, std::move(onClose), std::move(onFinish));
}

void LyMap::hostPicker(LyItemStyles* picker, const std::string& itemName, PickerCallback onClose,
                       PickerCallback onFinish) {
    engine::Node* holder = getPopupHolder();
    // The tag allows one picker at a time. The open one is removed even if the new one turns out
    // to be null.
    if (engine::Node* open = holder->getChildByTag(kPickerTag)) open->removeFromParentAndCleanup(true);
    if (picker == nullptr) return;
    // The name goes in before addChild, which can run onEnter at once, and the style picker's
    // onEnter already needs its group.
    picker->setItemName(itemName);
    holder->addChild(picker, 0, kPickerTag);
    picker->setCallBacks(std::move(onClose), std::move(onFinish));
    frameGroup(itemName);
}

// Scrolls the map so that a linked group comes into view; an item without a link leaves the map
// where it is.
void LyMap::frameGroup(const std::string& itemName) {
    const s_item_link* link = CtlTaskParse::getInstance()->getItemsLink(itemName);
    if (link == nullptr || scrollView_ == nullptr) return;
    const float zoom = scrollView_->getZoomScale();
    // The link's offset is given for zoom 1 and scaled to the current zoom: (40, -20) at zoom 0.5
    // adds (20, -10) to the centre item's position.
    const engine::Vec2 target = CtlMapParse::getInstance()->getItemCenterPosition(link->centerItem, zoom) +
                                engine::Vec2(link->offset.x * zoom, link->offset.y * zoom);
    const engine::Vec2 offset = scrollView_->getContentOffset();
    const bool onTarget = offset.x == target.x && offset.y == target.y;
    if (onTarget && zoom == 1) return;
    // On target but at another zoom, the move still runs with duration 0, which puts the container
    // exactly on the target after the delay.
    const float duration = onTarget ? 0 : 1;
    // The wait grows with the distance from zoom 1: at 1.5 it is 0.5 * 0.016666668 * 10, about
    // 0.083 seconds, and at 0.7 about 0.05.
    const double delay = zoom == 1 ? 0 : std::fabs(static_cast<double>(zoom) - 1) * 0.016666668 * 10;
    scrollView_->getContainer()->runAction(engine::Sequence::create(
        engine::DelayTime::create(static_cast<float>(delay)),
        engine::EaseInOut::create(engine::MoveTo::create(duration, target), 2)));
}

}  // namespace building
