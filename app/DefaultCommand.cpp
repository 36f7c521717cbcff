// The program with no subcommand: sets up the file-independent parts of the engine (the director
// with the design size, the window, the random seed), runs the requested frames on an empty
// scene, and says what it ran.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Commands.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"

namespace marlowen {
namespace {

constexpr float kDesignWidth = 680;
constexpr float kDesignHeight = 1200;
constexpr float kFrame = 1.0f / 60.0f;

// "WxH" with positive whole numbers; anything else gives the design size and a log line.
engine::Size parseWindow(const std::string& text) {
    unsigned width = 0, height = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%ux%u%c", &width, &height, &tail) == 2 && width > 0 && height > 0 &&
        width <= 100000 && height <= 100000) {
        return engine::Size(static_cast<float>(width), static_cast<float>(height));
    }
    engine::Log::format(engine::LogLevel::Warning, "marlowen", "--window \"%s\" is not WxH; using %gx%g",
                        text.c_str(), kDesignWidth, kDesignHeight);
    return engine::Size(kDesignWidth, kDesignHeight);
}

// Tall windows keep the design width, the others the design height.
engine::ResolutionPolicy policyFor(const engine::Size& window) {
    return window.height / window.width > kDesignHeight / kDesignWidth ? engine::ResolutionPolicy::FIXED_WIDTH
                                                                        : engine::ResolutionPolicy::FIXED_HEIGHT;
}

const char* policyName(engine::ResolutionPolicy policy) {
    return policy == engine::ResolutionPolicy::FIXED_WIDTH ? "fixed width" : "fixed height";
}

}  // namespace

void runDefault(const GlobalOptions& options) {
    using engine::Director;
    int frames = options.frames;
    if (frames < 0) {
        engine::Log::format(engine::LogLevel::Warning, "marlowen", "--frames %d is negative; running 0", frames);
        frames = 0;
    }
    std::srand(options.seed);

    Director* director = Director::getInstance();
    engine::Size window = parseWindow(options.window);
    director->setWindowSize(window);
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight, policyFor(window));
    director->setAnimationInterval(kFrame);
    director->runWithScene(engine::Scene::create());
    director->stepFrames(frames, kFrame);

    engine::Size win = director->getWinSize();
    std::printf(
        "marlowen: ran %d frames of 1/60 s (%.3f s of game time) on an empty scene; window %gx%g, design %gx%g "
        "(%s), scene %gx%g; seed %u; assets %s\n",
        frames, engine::Clock::frameTime(), window.width, window.height, kDesignWidth, kDesignHeight,
        policyName(director->getResolutionPolicy()), win.width, win.height, options.seed, options.assets.c_str());
    director->reset();
}

}  // namespace marlowen
