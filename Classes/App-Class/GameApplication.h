#pragma once
// The application object of the game: the engine calls its launch handler once when the
// application has finished launching.
class GameApplication {
public:
    GameApplication() = default;

    // The launch steps that prepare the engine for the game, in this order: the five engine
    // switches and the default empty picture, the resource-pack reader (every later file read goes
    // through it), the game's layout classes, the sound player rule of the device, and the effect
    // timings read once from "veeConfig". Always true.
    bool applicationDidFinishLaunching();
};
