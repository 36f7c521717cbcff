#pragma once
// The item style picker. So far what the map screen calls: the layer from "lyItemStyles", the
// item it restyles and the two callbacks (the close callback when it starts closing, the finish
// callback when the group's animations are over; each gets whether the player confirmed).
#include <functional>
#include <string>

#include "Building-Class/Common/Utils/BIQCoreLayer.h"

namespace building {

class LyItemStyles : public QCoreLayer {
public:
    using Callback = std::function<void(bool confirmed)>;

    static LyItemStyles* Layer();

    void setItemName(const std::string& itemName) { itemName_ = itemName; }
    const std::string& getItemName() const { return itemName_; }
    void setCallBacks(Callback onClose, Callback onFinish);
    // Closes the picker: the finish callback first on a cancel, as the pickers do.
    void closePicker(bool confirmed);

protected:
    LyItemStyles() = default;

private:
    std::string itemName_;
    Callback onClose_;
    Callback onFinish_;
};

}  // namespace building
