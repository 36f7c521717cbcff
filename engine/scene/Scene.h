#pragma once
// The root of a tree the director runs. It covers the window: content size = the director's
// win size at init, origin at (0, 0), anchor ignored for position.
#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
public:
    static Scene* create();
    static Scene* createWithSize(const Size& size);
    bool init() override;
    virtual bool initWithSize(const Size& size);
    std::string getDescription() const override;
};

}  // namespace engine
