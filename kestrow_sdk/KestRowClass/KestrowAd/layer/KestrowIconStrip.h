#pragma once
// The horizontal table of in-house ad icons that both icon strips (the full screen's and the
// level-win screen's) put into their slot node and slide in: the content offset starts one row of
// cells to the left, cut to whole points, and moves to zero over the given time.
#include "engine/ui/TableView.h"

namespace engine {
class Node;
}

class KestrowIconStrip {
public:
    // The table, of the slot's size, added to the slot with its data loaded; null without a slot.
    static engine::TableView* build(engine::Node* slot, engine::TableViewDataSource* dataSource,
                                    engine::TableViewDelegate* delegate, int cellCount, float cellWidth,
                                    float slideSeconds);
};
