/*
 * Reads a window size from text and picks how the design size is fitted to it. The yes-or-no check
 * and the parser share one strict reader, so a text that passes the check never reaches the
 * parser's fallback to the design size.
 */
#include "WindowSize.h"

#include "App-Class/GameApplication.h"

#include <cstdio>

#include "engine/base/Log.h"

namespace marlowen {

namespace {

bool readWindowSize(const std::string& text, unsigned& width, unsigned& height) {
    width = height = 0;
    // Digits only: sscanf's %u would take "-5" as a huge number.
    if (text.empty() || text.find_first_not_of("0123456789x") != std::string::npos) return false;
    char tail = 0;
    // Five digits at most keep each number far from overflow before the range check. The %c
    // catches leftovers: "680x1200x" converts three items, not two, and is refused.
    return std::sscanf(text.c_str(), "%5ux%5u%c", &width, &height, &tail) == 2 && width >= 1 && height >= 1 &&
           width <= kMaxWindowSide && height <= kMaxWindowSide;
}

}  // namespace

bool isWindowSize(const std::string& text) {
    unsigned width, height;
    return readWindowSize(text, width, height);
}

engine::Size parseWindowSize(const std::string& text) {
    unsigned width, height;
    if (readWindowSize(text, width, height)) return engine::Size(static_cast<float>(width), static_cast<float>(height));
    engine::Log::format(engine::LogLevel::Warning, "marlowen", "--window \"%s\" is not WxH; using %gx%g", text.c_str(),
                        kDesignSize.width, kDesignSize.height);
    return kDesignSize;
}

engine::ResolutionPolicy resolutionPolicyFor(const engine::Size& window) {
    return GameApplication::resolutionPolicyFor(window);
}

const char* resolutionPolicyName(engine::ResolutionPolicy policy) {
    // Any policy other than FIXED_WIDTH reads as fixed height.
    return policy == engine::ResolutionPolicy::FIXED_WIDTH ? "fixed width" : "fixed height";
}

}  // namespace marlowen
