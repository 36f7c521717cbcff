#pragma once
// Shows its children only inside (or, inverted, outside) the shape of a stencil node. Headless the
// clip is not applied: the node keeps the stencil, the alpha threshold and the inverted flag, and
// the stencil enters and leaves the scene with it (so its actions and timers run). The stencil is
// not drawn.
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    ~ClippingNode() override;

    Node* getStencil() const { return stencil_; }
    // Retained.
    void setStencil(Node* stencil);
    // Pixels of the stencil with an alpha above it clip; 1 means the stencil's whole rectangle.
    float getAlphaThreshold() const { return alphaThreshold_; }
    void setAlphaThreshold(float threshold) { alphaThreshold_ = threshold; }
    bool isInverted() const { return inverted_; }
    void setInverted(bool inverted) { inverted_ = inverted; }

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

private:
    ClippingNode() = default;

    Node* stencil_ = nullptr;
    float alphaThreshold_ = 1;
    bool inverted_ = false;
};

}  // namespace engine
