#pragma once
// The content of the house map: the terrain and every map item on a scroll view the size of the
// window. Items are made for the whole map at once, but their looks are built only when a grid
// cell holding them first becomes visible; items that leave the visible cells are hidden, never
// destroyed. It also raises "EVENT_MAP_AWAIT" after 3 s without scroll or zoom (and every 3 s
// after), turns a press held over 0.2 s on a built item into the fix arrows and then the item's
// style picker, offers the pictures to preload for the saved offset, and saves the offset (at
// zoom 1) when it goes. Engine thread only.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Building-Class/Map/BIMapScrollView.h"
#include "engine/base/RefPtr.h"
#include "engine/core/EventListenerTouchOneByOne.h"


namespace building {

class MapItem;
class QCoreLayer;

inline constexpr const char* EVENT_MAP_AWAIT = "EVENT_MAP_AWAIT";

// The long press.
enum FixState : int32_t {
    FIX_IDLE = 0,       // armed: a held single touch may become a long press
    FIX_CANCELLED = 1,  // no long press in this touch sequence
    FIX_ARROWS = 2,     // the fix arrows stand over an item, the picker about to open
    FIX_PICKER = 3,     // the style picker is open
};

class LyMapScrollView : public MapScrollView, public engine::ScrollViewDelegate {
public:
    static constexpr float kMinZoom = 0.45454544f;
    static constexpr float kMaxZoom = 1.1f;
    static constexpr float kStartZoom = 0.75f;
    static constexpr float kAwaitSeconds = 3;
    static constexpr float kLongPressSeconds = 0.2f;
    static constexpr float kPressSlop = 50;
    static constexpr const char* kPickerKey = "showLyItemStyles";

    static LyMapScrollView* create();
    ~LyMapScrollView() override;

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    void scrollViewDidZoom(engine::ScrollView* view) override;
    // Null for a shade or a name the map does not hold.
    virtual MapItem* getMapItem(const std::string& itemName) const;

    void setCanFix(bool allow) { canFix_ = allow; }
    void setFixState(FixState state) { fixState_ = state; }
    FixState getFixState() const { return fixState_; }
    QCoreLayer* getFixArrows() const { return fixArrows_; }
    const std::set<MapItem*>& getVisibleItems() const { return visibleItems_; }

    // Builds the looks of the items in the visible cells and hides those that left.
    void updateWindow();

    // The saved map offset; (-3500, -1870) when it is exactly (0, 0).
    static engine::Vec2 getInitOffsetPos();
    // Picture stems of the items in the cells one screen at zoom 1 covers at the saved offset.
    static std::set<std::string> getPreloadImgs();
    // Tests: a fixed answer for getPreloadImgs (an empty set goes back to the computation).
    static void setPreloadImgs(std::set<std::string> stems);

protected:
    LyMapScrollView() = default;

private:
    void initTerrain();
    void initMapItems();
    void listenForLongPress();
    bool onPressBegan(engine::Touch* touch);
    void onPressMoved(engine::Touch* touch);
    void onPressEnded(engine::Touch* touch);
    void updateLongPress(float dt);
    void showFixArrow(const std::string& itemName, const engine::Vec2& location);
    void hideFixArrow();
    void openPicker(const std::string& itemName);
    bool isOldItem(const std::string& itemName) const;

    std::map<std::string, MapItem*> itemsByName_;
    QCoreLayer* fixArrows_ = nullptr;
    FixState fixState_ = FIX_IDLE;
    std::vector<engine::Touch*> pressTouches_;
    float pressTime_ = 0;
    engine::Vec2 pressStart_;
    bool canFix_ = true;
    std::optional<std::array<int32_t, 4>> windowCells_;
    std::set<MapItem*> visibleItems_;
    std::vector<MapItem*> moveableItems_;  // in the order the items were made
    float idleTime_ = 0;
    std::vector<std::string> oldItemNames_;
    engine::RefPtr<engine::EventListenerTouchOneByOne> pressListener_;  // held past the dispatcher's reset
};

}  // namespace building
