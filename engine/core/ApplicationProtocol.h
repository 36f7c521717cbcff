#pragma once
// The hooks the engine calls on the game's application object: once for the GL context
// attributes before the view exists, once when the application has finished launching, and at
// every move to the background and back. Headless, the program (or a test) plays the engine and
// calls them. Engine thread only.
namespace engine {

class ApplicationProtocol {
public:
    virtual ~ApplicationProtocol() = default;

    virtual void initGLContextAttrs() {}
    // Brings up the game and runs its first scene.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
