#pragma once
// One object of the house map: its placement and configuration (owned by the map description),
// its saved progress (eleven fields, kept in the settings store under its name) and its current
// look, one visual made from an animation entry. The six kinds (decoration, normal, floor,
// playable, moveable, shade) come from MapItemFactory by the configuration's item type.
//
// Every change of progress is saved at once, or, while a task stage runs, when the task ends
// ("EVENT_BI_TASK_END"); the fields in memory are current at once. Engine thread only.
#include <cstdint>
#include <functional>
#include <string>

#include "Building-Class/Common/Utils/BIPlayerData.h"
#include "Building-Class/Map/BIMapRecords.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/scene/Node.h"

namespace building {

class ItemUI;
class QCoreLayer;

// Which animation of a build step, style or variant group is shown.
enum ItemUIState : int32_t {
    ITEM_UI_SWOP = 0,     // the change-over; only styles have one
    ITEM_UI_PROCESS = 1,  // the working animation, followed by the idle one
    ITEM_UI_IDLE = 2,     // the resting animation
};

class MapItem : public engine::Node {
public:
    using Callback = std::function<void()>;

    static constexpr const char* kRemoveKey = "SCH_remove_self";
    static constexpr float kRemoveDelay = 0.1f;

    ~MapItem() override;

    // Binds the configuration and placement and loads the saved record.
    virtual void itemInit(const s_map_item_cfg* cfg, const s_map_item_info* info);
    // The picture stem the look that initUI would build needs; "" for none.
    virtual std::string getPreloadImg();
    // Builds the look once from the saved progress and places the item.
    virtual void initUI();
    virtual void showInitUI();
    virtual void showUIByAnimName(const std::string& name, Callback callback);
    virtual void showPreBuildUI();
    // step counts from 1.
    virtual void showBuildUI(int32_t step, ItemUIState state, Callback callback);
    virtual void showPlayableUI(int32_t bit, ItemUIState state, Callback callback);
    virtual void showStyleUI(int32_t index, ItemUIState state, Callback callback);
    // Hides the visual and removes it 0.1 s later.
    virtual void removeUiNode();
    virtual s_play_item_data getItemData();
    // Replaces the record whole and saves it.
    virtual void setItemData(const s_play_item_data& data);
    virtual QCoreLayer* getUpdateBtn();
    virtual int32_t getItemType();
    virtual bool isInitUi();
    // The preload rule: "name2" for "SPINE", "LAYOUT" and "PNG", "name1" for "IMG", "" otherwise
    // and for a name the configuration does not hold.
    virtual std::string getImgByAnimName(const std::string& name);
    // Null (logged) for a name the configuration does not hold.
    virtual ItemUI* createItemUIByAnimName(const std::string& name);
    virtual std::string getInitAnimName();
    virtual std::string getPlayableAnimName(const std::string& group, ItemUIState state);
    virtual std::string getBuildAnimName(int32_t step, ItemUIState state);
    virtual std::string getStyleAnimName(int32_t index, ItemUIState state);
    virtual void saveItemData();

    // Marks the item old: its room's pack is not installed, so it shows only its initial look.
    void showOldItem(bool old = true) { isOldItem_ = old; }
    const std::string& getItemName() const { return itemName_; }
    const s_map_item_cfg* getItemCfg() const { return itemCfg_; }
    const s_map_item_info* getItemInfo() const { return itemInfo_; }
    ItemUI* getUiNode() const { return uiNode_; }
    bool isDataSaved() const { return dataSaved_; }

protected:
    MapItem();
    bool init() override;

    // Makes the named animation the item's visual, with the finish action; an empty or unknown
    // name shows nothing and runs the finish action at once.
    void showAnim(const std::string& name, Callback finish);
    // Position and local z order from the placement, and its scale when asked.
    void placeOnMap(bool withScale);
    void reloadRecord();
    // The preload rule of the look a normal item's record names (built, building or initial).
    std::string getBuildablePreloadImg();
    void logItem(const char* what, int32_t value) const;

    int32_t itemType_ = 0;
    bool uiInited_ = false;
    std::string itemName_;
    ItemUI* uiNode_ = nullptr;
    const s_map_item_cfg* itemCfg_ = nullptr;
    const s_map_item_info* itemInfo_ = nullptr;
    s_play_item_data record_;
    bool dataSaved_ = true;
    engine::RefPtr<engine::EventListenerCustom> taskEndListener_;  // held: it may outlive the dispatcher's lists
    QCoreLayer* updateBtn_ = nullptr;
    bool isOldItem_ = false;
};

}  // namespace building
