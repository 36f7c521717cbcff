#pragma once
// The playable variant picker. So far what the map screen calls; it is hosted like the style
// picker.
#include "Building-Class/Map/BILyItemStyles.h"

namespace building {

class LyItemPlayable : public LyItemStyles {
public:
    static LyItemPlayable* Layer();

protected:
    LyItemPlayable() = default;
};

}  // namespace building
