#pragma once
// The node classes the game adds to the layout reader's default loader library.
class LayoutReaderAdditions {
public:
    // Every default library made from now on knows "QuorParticleSystem" (the layout-file emitter).
    static void registerDefaultLoaders();
};
