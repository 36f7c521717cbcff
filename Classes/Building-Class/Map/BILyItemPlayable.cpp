#include "Building-Class/Map/BILyItemPlayable.h"

#include <new>

namespace building {

LyItemPlayable* LyItemPlayable::Layer() {
    auto* picker = new (std::nothrow) LyItemPlayable();
    if (picker && picker->init()) {
        picker->autorelease();
        picker->setName("lyItemPlayable");
        return picker;
    }
    delete picker;
    return nullptr;
}

}  // namespace building
