#pragma once
// A cell of a table view: a node that knows the index it shows. The table recycles cells that
// scroll out of sight (dequeueCell) and resets their index.
#include <sys/types.h>

#include "engine/scene/Node.h"

namespace engine {

class TableViewCell : public Node {
public:
    static constexpr ssize_t kInvalidIndex = -1;

    static TableViewCell* create() { return createAutoreleased<TableViewCell>(); }

    ssize_t getIdx() const { return idx_; }
    void setIdx(ssize_t idx) { idx_ = idx; }
    void reset() { idx_ = kInvalidIndex; }

private:
    ssize_t idx_ = kInvalidIndex;
};

}  // namespace engine
