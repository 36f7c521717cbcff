#pragma once
// The house map screen, from the layout "lyMap": the scrolling map under "ndScollView", the task
// button, the play button with the highest level ("levelLb"), the star counter ("topStar" with
// "starNum" and "btn_introStar"), the two room-download buttons, the popup holder "nd_poply" and
// the touch blocker "btnEnable". It opens the task board when the map is entered or a task ends
// (from level 2 until "m1_task_d2" is done) or starts a waiting auto-run task, sends the player
// to the level popup through the module bus, and hosts the item pickers, framing the group they
// act on. While it lives it is GVar::_lyMap. Engine thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventListenerCustom.h"

namespace building {

class LyItemPicker;
class LyMapDownload;
class LyMapScrollView;
class MapItem;
class QCoreBtn;

// The room covers of one room, in filing order; each item is retained by the map screen.
struct s_map_shade {
    std::string roomName;
    std::vector<MapItem*> items;
};

inline constexpr const char* EVENT_ENTER_MAP = "EVENT_ENTER_MAP";
inline constexpr const char* EVENT_MAP_ONENTER = "EVENT_MAP_ONENTER";
inline constexpr const char* EVENT_CREATE_LAYER_DOWNLOAD = "EVENT_CREATE_LAYER_DOWNLOAD";

class LyMap : public QCoreLayer {
public:
    using PickerCallback = std::function<void(bool confirmed)>;

    static constexpr int kTaskBoardTag = 1031;  // the task board or the level popup, under "nd_poply"
    static constexpr int kPickerTag = 1032;     // a picker, under "nd_poply"
    static constexpr int kTipPopupTag = 10010;  // the level popup of the not-enough-stars tip
    static constexpr const char* kFirstTask = "m1_task_d2";
    static constexpr const char* kTaskTipKey = "TASK_TIP_KEY";
    static constexpr const char* kNetCheckKey = "NET_CHECK";
    static constexpr float kNetCheckInterval = 0.1f;
    // Ticks a new network state must hold (after the one that saw it) before the map acts on it.
    static constexpr int32_t kNetStableTicks = 10;
    static constexpr const char* kReloadKey = "TRY_RELOAD_LAYER_MAP";
    static constexpr const char* kCompleteLayout = "lyDownload_complete";

    // The screen read from "lyMap", unparented.
    static LyMap* Layer();
    // A screen without a layout (tests and the layout loader).
    static LyMap* create();
    ~LyMap() override;

    void onEnter() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    LyMapScrollView* getLyScrollview() const { return scrollView_; }
    MapItem* getMapItem(std::string itemName) const;
    // The touch blocker shows while touches are off.
    void setTouchEnable(bool enable);
    QCoreLayer* getTopStar() const { return topStar_; }
    // Opens the picker for the item (replacing an open one) and frames the item's group; a
    // picker that cannot be read counts as cancelled (finish, then close, with false).
    void showLyItemStyles(const std::string& itemName, PickerCallback onClose, PickerCallback onFinish);
    void showLyItemPlayable(const std::string& itemName, PickerCallback onClose, PickerCallback onFinish);
    // "in copy" on the task button while new tasks wait ("TASK_TIP_KEY", default true), else "in".
    void updateBtnTaskTip();
    // The not-enough-stars tip, whose button opens the level popup (tag 10010) once.
    void showLyPopLvTip();
    void showIntroStar();
    // Files the room cover under its room (the name up to its first "_") and retains it.
    void appendItemToShadeMap(const std::string& itemName, MapItem* item);
    const std::map<std::string, std::unique_ptr<s_map_shade>>& getShadeMap() const { return shadeMap_; }
    // The room of an item name: up to its first "_", the whole name without one.
    static std::string roomOfItem(const std::string& itemName);

    // --- Room downloads ---------------------------------------------------------------------
    // Binds the update button of every room cover.
    void initShadeBtn();
    // Watches the connection every 0.1 s; a change acts once it has held for about 1 s.
    void boostNetCheck();
    // The download buttons and the covers' buttons by the network, while rooms are queued.
    void refreshDownloadUI();
    // Shows the progress panel (made on first use) in the network or no-network look.
    void createLyDownload();
    void removeLyMapDownload();
    LyMapDownload* getLyMapDownload() const { return lyDownload_; }
    // The room-pack controller's status: "ZIP_DOWNLOAD_SUCCESS" reloads (after a running task),
    // "ZIP_DOWNLOADING" shows the download button of the network state.
    void updateLyMapUI(const std::string& message);
    // The download-complete popup, whose button rebuilds the house map.
    void reloadLyMap();
    // Shows or hides the covers of the rooms by their download state.
    void updateRoomDownloadShade();

    // The parent of the task board, the level popup and the pickers.
    engine::Node* getPopupHolder() const;
    LyItemPicker* getPicker() const;
    QCoreBtn* getButton(const std::string& member) const;

protected:
    LyMap();

private:
    void bindMembers();
    void bindButtons();
    void openTaskBoardIfDue();
    void startAutoRunTaskOrBoard();
    void onBtnTask();
    void onBtnPlay();
    void hostPicker(LyItemPicker* picker, const std::string& itemName, PickerCallback onClose,
                    PickerCallback onFinish);
    void frameGroup(const std::string& itemName);
    engine::RefPtr<engine::EventListenerCustom> listen(const char* event, std::function<void()> handler);
    void checkNetwork();
    void onShadeBtn();
    void showDownloadButtons(bool network);

    LyMapScrollView* scrollView_ = nullptr;
    QCoreBtn* btnTask_ = nullptr;
    QCoreBtn* btnDownload_ = nullptr;
    QCoreBtn* btnDownloadNoNet_ = nullptr;
    engine::Node* btnEnable_ = nullptr;
    QCoreBtn* btnPlay_ = nullptr;
    engine::Node* popupHolder_ = nullptr;
    QCoreLayer* topStar_ = nullptr;
    std::vector<engine::RefPtr<engine::EventListenerCustom>> listeners_;
    bool lastNetwork_ = false;
    int32_t netStableCount_ = 0;
    std::map<std::string, std::unique_ptr<s_map_shade>> shadeMap_;
    LyMapDownload* lyDownload_ = nullptr;  // a child of the screen while set
};

}  // namespace building
