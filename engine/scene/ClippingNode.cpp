/*
 * Keeps a stencil alive and in step with the node. The stencil is retained but not added as a
 * child, so scene events are forwarded to it by hand: after the node's own handling on the way in,
 * before it on the way out. The isRunning checks keep the stencil from being entered or exited
 * twice.
 */
#include "engine/scene/ClippingNode.h"

namespace engine {

ClippingNode* ClippingNode::create() { return create(nullptr); }

ClippingNode* ClippingNode::create(Node* stencil) {
    auto* node = new ClippingNode();
    if (!node->init()) {
        delete node;
        return nullptr;
    }
    node->setStencil(stencil);
    node->autorelease();
    return node;
}

ClippingNode::~ClippingNode() {
    if (stencil_ == nullptr) return;
    // Exits before the release, since the release may destroy the stencil.
    if (stencil_->isRunning()) stencil_->onExit();
    stencil_->release();
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == stencil_) return;
    // The new stencil is retained before the old one is released, in case the old one holds the
    // last reference to it.
    if (stencil != nullptr) stencil->retain();
    if (stencil_ != nullptr) {
        if (stencil_->isRunning()) stencil_->onExit();
        stencil_->release();
    }
    stencil_ = stencil;
    // A running node has already had its onEnter, so a stencil set now is entered here.
    if (stencil_ != nullptr && isRunning() && !stencil_->isRunning()) {
        stencil_->onEnter();
        stencil_->onEnterTransitionDidFinish();
    }
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (stencil_ != nullptr && !stencil_->isRunning()) stencil_->onEnter();
}

void ClippingNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (stencil_ != nullptr) stencil_->onEnterTransitionDidFinish();
}

void ClippingNode::onExitTransitionDidStart() {
    if (stencil_ != nullptr) stencil_->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClippingNode::onExit() {
    if (stencil_ != nullptr && stencil_->isRunning()) stencil_->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (stencil_ != nullptr) stencil_->cleanup();
    Node::cleanup();
}

}  // namespace engine
