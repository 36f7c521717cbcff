/*
 * Builds the capture texture and keeps a retained list of effects that two paths walk: update
 * ticks it and visit draws through it. The initWithSize overloads end in one that also schedules
 * update and registers the exit listener, so a node from the plain create() has neither until one
 * of them runs. Effects can leave the list while it is being walked, so both walks go over a copy
 * that holds references.
 */
#include "Match3-Class/Efx/CaptureNode.h"

#include <algorithm>
#include <new>

#include "Match3-Class/Efx/EffectNode.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/EventDispatcher.h"
#include "engine/core/EventListenerCustom.h"
#include "engine/render/GLProgramCache.h"
#include "engine/render/Renderer.h"

namespace {

int nextPowerOfTwo(int value) {
    // 1080 becomes 2048 and 1024 stays 1024; zero or less gives 1.
    int power = 1;
    while (power < value) power <<= 1;
    return power;
}

}  // namespace

CaptureNode* CaptureNode::create() {
    auto* node = new (std::nothrow) CaptureNode();
    if (node == nullptr || !node->init()) {
        delete node;
        return nullptr;
    }
    node->autorelease();
    return node;
}

CaptureNode* CaptureNode::create(const engine::Rect& rect) {
    CaptureNode* node = create();
    // The node is already autoreleased, so a failed set-up needs no delete here.
    if (node == nullptr || !node->initWithSize()) return nullptr;
    node->captureRect_ = rect;
    return node;
}

CaptureNode::~CaptureNode() {
    // The listener's callback captures this node by raw pointer, so it has to go before the node
    // does.
    if (exitListener_) engine::Director::getInstance()->getEventDispatcher()->removeEventListener(exitListener_.get());
    for (EffectNode* effect : effects_) effect->release();
}

bool CaptureNode::initWithSize() { return initWithSize(engine::Rect()); }

bool CaptureNode::initWithSize(const engine::Rect& rect) {
    const engine::Size windowPixels = engine::Director::getInstance()->getWindowSize();
    const int width = nextPowerOfTwo(static_cast<int>(windowPixels.width));
    const int height = nextPowerOfTwo(static_cast<int>(windowPixels.height));
    // The texture only keeps its size and format here (nothing is uploaded headless), so it is
    // made empty instead of from a zeroed window-sized buffer.
    auto* texture = new (std::nothrow) engine::Texture2D();
    bool ok = texture != nullptr &&
              texture->initWithSize(width, height, engine::Texture2D::PixelFormat::RGBA8888, windowPixels);
    if (ok) ok = initWithSize(texture, false, rect);
    // Drops the reference that came with new, on success and failure alike; after a success the
    // node keeps the texture through texture_.
    if (texture != nullptr) texture->release();
    if (!ok) engine::Log::write(engine::LogLevel::Error, "CaptureNode", "cannot make the capture texture");
    return ok;
}

bool CaptureNode::initWithSize(engine::Texture2D* texture, bool flag) { return initWithSize(texture, flag, engine::Rect()); }

bool CaptureNode::initWithSize(engine::Texture2D* texture, bool flag, const engine::Rect& rect) {
    if (texture == nullptr) return false;
    texture_ = texture;
    textureFlag_ = flag;
    // Only a rectangle with both sides zero stands for the whole texture; one with a single zero
    // side is kept as given.
    captureRect_ = rect.size.width == 0 && rect.size.height == 0
                       ? engine::Rect(engine::Vec2(0, 0), texture->getContentSize())
                       : rect;
    grabber_.records.clear();
    grabberReady_ = true;
    plainProgram_ = engine::GLProgramCache::getInstance()->getGLProgram(engine::GLProgram::SHADER_NAME_POSITION_TEXTURE);
    // Needs texture_ to be set already, as the quad takes its size from it.
    calculateVertexPoints();
    scheduleUpdate();
    // Running the set-up again replaces the texture but must not register a second listener.
    if (!exitListener_) {
        exitListener_ = engine::EventListenerCustom::create(EVENT_EFFECTNODE_EXIT, [this](engine::EventCustom* event) {
            auto* effect = static_cast<EffectNode*>(event->getUserData());
            // Only effects of this node are touched: the user data of an outside sender is not known.
            if (std::find(effects_.begin(), effects_.end(), effect) != effects_.end()) effect->setEffectEnable(false);
        });
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(exitListener_.get(), 1);
    }
    return grabberReady_;
}

void CaptureNode::calculateVertexPoints() {
    const float w = static_cast<float>(texture_ ? texture_->getPixelsWide() : 0);
    const float h = static_cast<float>(texture_ ? texture_->getPixelsHigh() : 0);
    const engine::Color4B white(255, 255, 255, 255);
    // Two triangles that share the diagonal from (0, 0) to (w, h). They span the texture's full
    // power-of-two size, not the window part of it.
    quad_ = {Vertex{{0, 0}, {0, 0}, white}, Vertex{{0, h}, {0, 1}, white}, Vertex{{w, h}, {1, 1}, white},
             Vertex{{0, 0}, {0, 0}, white}, Vertex{{w, h}, {1, 1}, white}, Vertex{{w, 0}, {1, 0}, white}};
}

void CaptureNode::setTarget(engine::Node* node) {
    if (node == nullptr) return;
    engine::Node* parent = node->getParent();
    // Taking the node from its parent may drop the last reference to it, so one is held until it
    // has been added here.
    engine::RefPtr<engine::Node> keep(node);
    if (parent != nullptr) node->removeFromParentAndCleanup(false);
    addChild(node);
    // The parent was read before the removal, which would have cleared it. A node without a parent
    // is still adopted, but then this node is placed nowhere.
    if (parent != nullptr) parent->addChild(this);
}

void CaptureNode::addChildEffect(EffectNode* effect) {
    if (effect == nullptr) return;
    // Each entry owns one reference. An effect added twice is listed, ticked and drawn twice, and
    // removeEffect takes out one entry at a time.
    effect->retain();
    effects_.push_back(effect);
}

void CaptureNode::removeEffect(EffectNode* effect) {
    auto it = std::find(effects_.begin(), effects_.end(), effect);
    if (it == effects_.end()) return;
    // Erased before the release, which may destroy the effect, so that the list never holds a dead
    // pointer.
    effects_.erase(it);
    effect->release();
}

void CaptureNode::update(float dt) {
    if (effects_.empty()) return;
    // A copy: an effect that ends raises its exit event from inside its update.
    std::vector<engine::RefPtr<EffectNode>> ticking(effects_.begin(), effects_.end());
    for (auto& effect : ticking) {
        // Asked at each step, so an effect switched off by an earlier one in the same tick is
        // skipped.
        if (effect->isEffectEnable()) effect->update(dt);
    }
    // Looks at the live list, not the copy, so an effect attached during the tick keeps the list
    // alive.
    const bool anyEnabled =
        std::any_of(effects_.begin(), effects_.end(), [](EffectNode* effect) { return effect->isEffectEnable(); });
    if (anyEnabled) return;
    std::vector<EffectNode*> dropped;
    // The list is emptied first, so code that runs while an effect is being destroyed sees no
    // effects here.
    dropped.swap(effects_);
    for (EffectNode* effect : dropped) effect->release();
}

void CaptureNode::visit(engine::Renderer* renderer, const engine::AffineTransform& parentTransform) {
    if (!isVisible()) return;
    if (effects_.empty()) {
        Node::visit(renderer, parentTransform);
        return;
    }
    const engine::AffineTransform transform = getNodeToParentTransform().concat(parentTransform);
    beginCommand_.init(getGlobalZOrder(), transform);
    beginCommand_.setSource(this);
    beginCommand_.func = [] {};
    renderer->addCommand(&beginCommand_);
    // The begin command is submitted before the grabber becomes the target and the end command
    // after it is taken off, so neither is recorded as part of the subtree.
    beginCapture();
    engine::RefPtr<engine::Node> keep(this);
    // auto makes a copy here, so a visit that changes the child list does not upset the index.
    auto children = getChildren();
    size_t i = 0;
    // Children with a negative order are drawn behind this node's own drawing. The loop stops at
    // the first other child, so it relies on the list being sorted by local order.
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) children[i]->visit(renderer, transform);
    draw(renderer, transform);
    for (; i < children.size(); ++i) children[i]->visit(renderer, transform);
    endCapture();
    endCommand_.init(getGlobalZOrder(), transform);
    endCommand_.setSource(this);
    endCommand_.func = [this] {
        // Tested when the command runs, not when it is queued, because the effects may have been
        // dropped in between.
        if (effects_.empty()) {
            drawCapture();
            return;
        }
        std::vector<engine::RefPtr<EffectNode>> drawing(effects_.begin(), effects_.end());
        for (auto& effect : drawing) {
            if (effect->isEffectEnable()) onChilrenEffectDraw(effect.get());
        }
    };
    renderer->addCommand(&endCommand_);
}

void CaptureNode::beginCapture() {
    grabber_.records.clear();
    engine::Renderer::pushDrawTarget(&grabber_);
}

void CaptureNode::endCapture() { engine::Renderer::popDrawTarget(&grabber_); }

void CaptureNode::onChilrenEffectDraw(EffectNode* effect) {
    engine::GLProgramState* state = effect->getGLProgramState();
    // An effect without a program still gets its quad, logged with program 0.
    engine::GLProgram* program = state ? state->getGLProgram() : nullptr;
    if (program != nullptr) program->use();
    // Follows use() so that the uniforms are set while the effect's program is the current one.
    effect->setupUniforms();
    drawQuad(program, effect, effect->getBlendFunc());
}

void CaptureNode::drawCapture() {
    if (plainProgram_ != nullptr) plainProgram_->use();
    drawQuad(plainProgram_, nullptr, engine::BlendFunc::ALPHA_PREMULTIPLIED);
}

void CaptureNode::drawQuad(engine::GLProgram* program, const EffectNode* effect, const engine::BlendFunc& blend) {
    drawLog_.push_back(CaptureDraw{effect, program ? program->getProgram() : 0, blend, quad_.size()});
}

void CaptureNode::set2DProjection() {
    const engine::Size windowPixels = engine::Director::getInstance()->getWindowSize();
    projection_ = engine::Rect(engine::Vec2(0, 0), windowPixels);
}
