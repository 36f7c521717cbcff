/*
 * Turns submitted commands into records and groups them into frames. addCommand sends a record to
 * the active drawing target if there is one, else to the pending list, which render sorts, keeps
 * as the last frame and then runs. The stack of drawing targets is shared by the whole process,
 * while the pending and last frames belong to one renderer.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/assets/SpriteFrame.h"
#include "engine/core/Director.h"
#include "engine/render/CustomCommand.h"
#include "engine/render/QuadCommand.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {
namespace {

std::vector<DrawTarget*>& drawTargets() {
    static std::vector<DrawTarget*> targets;
    return targets;
}

// The position is the anchor point carried through the command's transform, so it is in the space
// that transform maps to, not in the node's own. The record keeps the node as a bare pointer.
void describeNode(const Node& node, const AffineTransform& transform, DrawRecord& record) {
    record.node = &node;
    record.nodeName = node.getName();
    record.contentSize = node.getContentSize();
    record.anchorPoint = node.getAnchorPoint();
    record.position = transform.apply(node.getAnchorPointInPoints());
    record.opacity = node.getDisplayedOpacity();
    record.color = node.getDisplayedColor();
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) record.textureRect = sprite->getTextureRect();
}

}  // namespace

Renderer* Renderer::getCurrent() {
    // Asked at each call, so a renderer attached later takes over from the fallback; whatever the
    // fallback has pending stays there.
    if (Renderer* attached = Director::getInstance()->getRenderer()) return attached;
    static Renderer own;
    return &own;
}

DrawRecord Renderer::makeRecord(const RenderCommand& command) {
    DrawRecord record;
    record.type = command.getType();
    record.globalOrder = command.getGlobalOrder();
    // The type tag alone decides the cast, so a command's class must match the type it was
    // constructed with.
    if (command.getType() == RenderCommand::Type::QUAD_COMMAND) {
        const auto& quad = static_cast<const QuadCommand&>(command);
        record.transform = quad.getModelView();
        if (const Texture2D* texture = quad.getTexture()) {
            record.textureName = texture->getName();
            record.texturePath = texture->getPath();
        }
        record.blend = quad.getBlendType();
        const GLProgramState* state = quad.getGLProgramState();
        // A missing state or a state without a program is recorded as program 0.
        record.program = state && state->getGLProgram() ? state->getGLProgram()->getProgram() : 0;
        record.quadCount = quad.getQuadCount();
    } else {
        const auto& custom = static_cast<const CustomCommand&>(command);
        record.transform = custom.getModelView();
        record.func = custom.func;
    }
    if (const Node* node = command.getSource()) describeNode(*node, record.transform, record);
    return record;
}

void Renderer::addCommand(RenderCommand* command) {
    if (command == nullptr) return;
    if (DrawTarget* target = getActiveDrawTarget()) {
        target->record(makeRecord(*command));
        return;
    }
    const uint64_t frame = Director::getInstance()->getTotalFrames();
    // Must run before pendingFrame_ is overwritten: with commands of frame 7 pending, the first
    // command of frame 8 draws frame 7 and only then starts the new list.
    if (!pending_.empty() && frame != pendingFrame_) render();
    pendingFrame_ = frame;
    pending_.push_back(makeRecord(*command));
}

void Renderer::render() {
    // The sort has to be stable to keep submission order among equals: orders 1, 0, 1 submitted as
    // a, b, c are drawn b, a, c.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const DrawRecord& a, const DrawRecord& b) { return a.globalOrder < b.globalOrder; });
    // Moved out before the functions run, so a command submitted by one of them joins the emptied
    // pending list instead of the list being walked.
    lastFrame_ = std::move(pending_);
    pending_.clear();
    ++renderedFrames_;
    for (const auto& record : lastFrame_) {
        if (record.func) record.func();
    }
}

const std::vector<DrawRecord>& Renderer::getFrame() {
    if (!pending_.empty()) render();
    return lastFrame_;
}

void Renderer::clear() {
    pending_.clear();
    lastFrame_.clear();
}

void Renderer::pushDrawTarget(DrawTarget* target) { drawTargets().push_back(target); }

void Renderer::popDrawTarget(DrawTarget* target) {
    auto& targets = drawTargets();
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if (*it == target) {
            // A reverse iterator's base is one element past the one it refers to, so the next
            // one's base is the match itself. With a, b, a on the stack, removing a leaves a, b.
            targets.erase(std::next(it).base());
            return;
        }
    }
}

DrawTarget* Renderer::getActiveDrawTarget() { return drawTargets().empty() ? nullptr : drawTargets().back(); }

}  // namespace engine
