#pragma once
// What the style picker and the variant picker share: the group of items they act on (the
// item's framing link, or the item alone), the gap time between the items' animations, the
// close and finish callbacks, and the closing: "out" and the close callback when the player
// decides, the finish callback once every item of the group has reported its end, and the
// picker's removal one frame after that. A cancel puts the saved star balance back on the map's
// star label. Engine thread only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Building-Class/Common/Utils/BIQCoreLayer.h"

namespace building {

class LyMapScrollView;
class MapItem;

class LyItemPicker : public QCoreLayer {
public:
    using Callback = std::function<void(bool confirmed)>;

    static constexpr const char* kPlayKey = "ItemUIState::PROCESS";
    static constexpr const char* kRemoveKey = "removeFromParent";
    static constexpr float kRemoveDelay = 0.016666668f;

    // Fixes the group and the gap time from the item's framing link.
    virtual void setItemName(const std::string& itemName);
    const std::string& getItemName() const { return itemName_; }
    const std::vector<std::string>& getGroup() const { return group_; }
    float getGapTime() const { return gapTime_; }
    void setCallBacks(Callback onClose, Callback onFinish);
    bool isConfirmed() const { return confirmed_; }

    // One more item of the group has ended; the last one allows the long press again, calls the
    // finish callback and removes the picker a frame later.
    void checkItemsFinishCnt();
    void closeLayer();

    bool onAssignLayoutCustomProperty(engine::Ref* target, const std::string& name, const engine::Value& value) override;

protected:
    LyItemPicker() = default;

    static MapItem* mapItem(const std::string& itemName);
    static void setCanFix(bool allow);
    // The member as T; one of another kind is logged and left null.
    template <class T>
    T* member(const char* name) const {
        return boundMember<T>(name, __FILE__, __func__, __LINE__);
    }
    // Plays the action on each item of the group, `spacing` seconds apart from 0, each action
    // told how to report its end.
    void playOnGroup(float spacing, const std::function<void(MapItem*, std::function<void()> done)>& action);

    std::vector<std::string> group_;
    bool confirmed_ = false;
    int32_t finishCnt_ = 0;
    float gapTime_ = 0;
    Callback onClose_;
    Callback onFinish_;

private:
    std::string itemName_;
};

}  // namespace building
