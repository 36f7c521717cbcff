#include "Building-Class/Map/BILyItemStyles.h"

#include <new>

namespace building {

LyItemStyles* LyItemStyles::Layer() {
    auto* picker = new (std::nothrow) LyItemStyles();
    if (picker && picker->init()) {
        picker->autorelease();
        picker->setName("lyItemStyles");
        return picker;
    }
    delete picker;
    return nullptr;
}

void LyItemStyles::setCallBacks(Callback onClose, Callback onFinish) {
    onClose_ = std::move(onClose);
    onFinish_ = std::move(onFinish);
}

void LyItemStyles::closePicker(bool confirmed) {
    const Callback close = std::move(onClose_);
    const Callback finish = std::move(onFinish_);
    if (!confirmed && finish) finish(false);
    if (close) close(confirmed);
    if (confirmed && finish) finish(true);
    removeFromParent();
}

}  // namespace building
