#pragma once
// The task board: the current tasks as rows, from the layout "lyTask". So far the board itself;
// its rows come with the house tasks.
#include "Building-Class/Common/Utils/BIQCoreLayer.h"

namespace building {

class LyTask : public QCoreLayer {
public:
    static constexpr const char* kLayout = "lyTask";

    // The board, unparented; the caller adds and tags it.
    static QCoreLayer* Layer();
};

}  // namespace building
