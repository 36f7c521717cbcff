#pragma once
// The house map screen. So far the operations its content calls: the shade map (the room covers,
// kept by name), the style picker opened for an item, the task tip refresh, and its "out" and
// "in" timelines. While it lives it is GVar::_lyMap. Engine thread only.
#include <functional>
#include <map>
#include <string>

#include "Building-Class/Common/Utils/BIQCoreLayer.h"

namespace building {

class MapItem;

class LyMap : public QCoreLayer {
public:
    using PickerCallback = std::function<void(bool confirmed)>;

    static LyMap* create();
    ~LyMap() override;

    // Keeps the room cover under the item's name (retained); a name already kept stays.
    void appendItemToShadeMap(const std::string& itemName, MapItem* item);
    const std::map<std::string, MapItem*>& getShadeMap() const { return shadeMap_; }
    // Opens the style picker of the item; onClose runs when it starts closing.
    void showLyItemStyles(const std::string& itemName, PickerCallback onClose, PickerCallback onFinish);
    void updateBtnTaskTip();

    // The item whose picker is open ("" when none), and its close (tests and the picker).
    const std::string& getPickerItem() const { return pickerItem_; }
    void closePicker(bool confirmed);

protected:
    LyMap();

private:
    std::map<std::string, MapItem*> shadeMap_;
    std::string pickerItem_;
    PickerCallback pickerClose_;
    PickerCallback pickerFinish_;
};

}  // namespace building
