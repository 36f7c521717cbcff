#pragma once
// Objects that report their construction and destruction, for lifetime tests.
#include "engine/base/Create.h"
#include "engine/scene/Node.h"

namespace engine::testing {

struct LifeCounts {
    int alive = 0;
    int destroyed = 0;
};

class CountedNode : public Node {
public:
    static CountedNode* create(LifeCounts* counts) { return createAutoreleased<CountedNode>(counts); }
    explicit CountedNode(LifeCounts* counts) : counts_(counts) { ++counts_->alive; }
    ~CountedNode() override {
        --counts_->alive;
        ++counts_->destroyed;
    }

private:
    LifeCounts* counts_;
};

}  // namespace engine::testing
