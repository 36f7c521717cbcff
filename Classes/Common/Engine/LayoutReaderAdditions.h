#pragma once
// The node classes and the timeline property the game adds to the layout reader.
class LayoutReaderAdditions {
public:
    // Every default library made from now on knows "YorvFrameActionSprite", "QuorParticleSystem"
    // (the layout-file emitter), "LayoutProgressTimer", "LayoutProgressTimerLoader" and
    // "EXControlButton"; timelines animate a frame-action sprite's "frameIndex".
    static void registerDefaultLoaders();
};
