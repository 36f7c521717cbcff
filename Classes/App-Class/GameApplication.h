#pragma once
// The application object of the game. The engine asks it for the GL context attributes, calls its
// launch handler once (every service comes up and the launch scene runs), and its background and
// foreground handlers whenever the application leaves or returns. It is also the service layer's
// delegate: the music pauses while a full-screen ad covers the game. Engine thread only.
#include "engine/base/Geometry.h"
#include "engine/core/ApplicationProtocol.h"
#include "engine/core/Director.h"
#include "kestrow_sdk/KestRowClass/KestrowDelegate.h"

class GameApplication : public engine::ApplicationProtocol, public KestrowDelegate {
public:
    static constexpr const char* kViewName = "Marlowen";
    static constexpr float kDesignWidth = 680;
    static constexpr float kDesignHeight = 1200;
    // The A/B group drawn on the first run, and the value list it is drawn from.
    static constexpr int kTestGroup = 24;
    static constexpr const char* kTestGroupKey = "CANDY_TEST";

    GameApplication() = default;
    ~GameApplication() override;

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    void kestrowInterstitialAdCallback(const std::string& result) override;
    void kestrowInterstitialAdOpen() override;
    void kestrowInterstitialAdClose() override;

    // The engine's part of the launch: the engine switches and the default empty picture, then
    // the resource-pack reader (every later file read goes through it), the game's layout
    // classes and the sound player rule of the device.
    static void prepareEngine();
    // The effect timings, read once from "veeConfig".
    static void readEffectTimings();
    // The deployment settings the game itself owns: the HTTP connection settings, the
    // native-utilities class path and the scripted-play folder.
    static void applyDeploymentSettings();

    // Tall screens (height over width above 1200/680) keep the design width, the others the
    // design height.
    static engine::ResolutionPolicy resolutionPolicyFor(const engine::Size& frame);
    // The device memory in megabytes as a performance class: 1 up to 1024, 2 up to 2048, else 3.
    static int performanceClassFor(int memoryMegabytes);
};
