#include "Building-Class/Map/BILyMap.h"

#include <new>

#include "Building-Class/Common/BIGVar.h"
#include "Building-Class/Map/BIMapItem.h"

namespace building {

LyMap* LyMap::create() {
    auto* screen = new (std::nothrow) LyMap();
    if (screen && screen->init()) {
        screen->autorelease();
        return screen;
    }
    delete screen;
    return nullptr;
}

LyMap::LyMap() { GVar::_lyMap = this; }

LyMap::~LyMap() {
    for (auto& [name, item] : shadeMap_) item->release();
    if (GVar::_lyMap == this) GVar::_lyMap = nullptr;
}

void LyMap::appendItemToShadeMap(const std::string& itemName, MapItem* item) {
    if (item == nullptr || shadeMap_.count(itemName) != 0) return;
    item->retain();
    shadeMap_[itemName] = item;
}

void LyMap::showLyItemStyles(const std::string& itemName, PickerCallback onClose, PickerCallback onFinish) {
    pickerItem_ = itemName;
    pickerClose_ = std::move(onClose);
    pickerFinish_ = std::move(onFinish);
}

void LyMap::closePicker(bool confirmed) {
    if (pickerItem_.empty()) return;
    pickerItem_.clear();
    const PickerCallback close = std::move(pickerClose_);
    const PickerCallback finish = std::move(pickerFinish_);
    if (close) close(confirmed);
    if (finish) finish(confirmed);
}

void LyMap::updateBtnTaskTip() {}

}  // namespace building
