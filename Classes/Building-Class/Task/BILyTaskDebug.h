#pragma once
// The developer task table, from the layout "lyTaskDebug" (developer mode only). So far the table
// itself; its rows of every task with the totals come with the house tasks.
#include "Building-Class/Common/Utils/BIQCoreLayer.h"

namespace building {

class LyTaskDebug : public QCoreLayer {
public:
    static constexpr const char* kLayout = "lyTaskDebug";

    // The table, unparented; a plain layer when the layout cannot be had.
    static QCoreLayer* Layer();
};

}  // namespace building
