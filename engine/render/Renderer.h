#pragma once
// The recording renderer. Nodes hand it commands while they are visited; nothing is drawn, each
// command becomes a DrawRecord.
//
// Frames: the commands of one frame are drawn in order of global z (submission order among
// equals) when the frame is rendered, which happens at the first command of a later frame, on
// render(), or when the frame is read (getFrame). Drawing a frame runs its custom commands.
//
// Drawing targets: while a render texture is begun it is the active target, and every command
// submitted to any renderer goes to it instead of the frame. Targets nest.
#include <cstdint>
#include <vector>

#include "engine/render/DrawRecord.h"

namespace engine {

class CustomCommand;
class QuadCommand;

class Renderer {
public:
    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Where visits go outside the director's frame visit: the director's renderer when one is
    // attached, else a process-wide renderer of its own. Visiting a node into the active drawing
    // target: node->visit(Renderer::getCurrent(), AffineTransform::IDENTITY).
    static Renderer* getCurrent();

    void addCommand(RenderCommand* command);

    // Draws the pending frame: sorts it, runs its custom commands, keeps it as the last frame.
    void render();
    // The last drawn frame (the pending one is drawn first).
    const std::vector<DrawRecord>& getFrame();
    // Drops the pending and the last frame.
    void clear();
    // Frames drawn so far.
    uint64_t getRenderedFrameCount() const { return renderedFrames_; }

    static void pushDrawTarget(DrawTarget* target);
    // Removes the target (the innermost entry of it), wherever it is in the stack.
    static void popDrawTarget(DrawTarget* target);
    static DrawTarget* getActiveDrawTarget();

    // The record of one command as submitted now (used by drawing targets and the frame).
    static DrawRecord makeRecord(const RenderCommand& command);

private:
    std::vector<DrawRecord> pending_;
    uint64_t pendingFrame_ = 0;
    std::vector<DrawRecord> lastFrame_;
    uint64_t renderedFrames_ = 0;
};

}  // namespace engine
