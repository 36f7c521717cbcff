#pragma once
// The house map screen, from the layout "lyMap": the scrolling map under "ndScollView", the task
// button, the play button with the highest level ("levelLb"), the star counter ("topStar" with
// "starNum" and "btn_introStar"), the two room-download buttons, the popup holder "nd_poply" and
// the touch blocker "btnEnable". It opens the task board when the map is entered or a task ends
// (from level 2 until "m1_task_d2" is done) or starts a waiting auto-run task, sends the player
// to the level popup through the module bus, and hosts the item pickers, framing the group they
// act on. While it lives it is GVar::_lyMap. Engine thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Building-Class/Common/Utils/BIQCoreLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventListenerCustom.h"

namespace building {

class LyItemStyles;
class LyMapScrollView;
class MapItem;
class QCoreBtn;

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
    // Opens the picker for the item (replacing an open one) and frames the item's group.
    void showLyItemStyles(const std::string& itemName, PickerCallback onClose, PickerCallback onFinish);
    void showLyItemPlayable(const std::string& itemName, PickerCallback onClose, PickerCallback onFinish);
    // "in copy" on the task button while new tasks wait ("TASK_TIP_KEY", default true), else "in".
    void updateBtnTaskTip();
    // The not-enough-stars tip, whose button opens the level popup (tag 10010) once.
    void showLyPopLvTip();
    void showIntroStar();
    // Keeps the room cover under the item's name (retained); a name already kept stays.
    void appendItemToShadeMap(const std::string& itemName, MapItem* item);
    const std::map<std::string, MapItem*>& getShadeMap() const { return shadeMap_; }

    // The download indicators: the network watch and the room buttons and shades.
    void boostNetCheck() {}
    void initShadeBtn() {}
    void updateRoomDownloadShade() {}
    void updateLyMapUI(const std::string&) {}

    // The parent of the task board, the level popup and the pickers.
    engine::Node* getPopupHolder() const;
    LyItemStyles* getPicker() const;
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
    void hostPicker(LyItemStyles* picker, const std::string& itemName, PickerCallback onClose,
                    PickerCallback onFinish);
    void frameGroup(const std::string& itemName);
    engine::RefPtr<engine::EventListenerCustom> listen(const char* event, std::function<void()> handler);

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
    std::map<std::string, MapItem*> shadeMap_;
};

}  // namespace building
