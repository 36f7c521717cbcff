#include "WindowSize.h"

#include <cstdio>

#include "engine/base/Log.h"

namespace marlowen {

engine::Size parseWindowSize(const std::string& text) {
    unsigned width = 0, height = 0;
    char tail = 0;
    if (std::sscanf(text.c_str(), "%ux%u%c", &width, &height, &tail) == 2 && width > 0 && height > 0 &&
        width <= 100000 && height <= 100000) {
        return engine::Size(static_cast<float>(width), static_cast<float>(height));
    }
    engine::Log::format(engine::LogLevel::Warning, "marlowen", "--window \"%s\" is not WxH; using %gx%g", text.c_str(),
                        kDesignSize.width, kDesignSize.height);
    return kDesignSize;
}

engine::ResolutionPolicy resolutionPolicyFor(const engine::Size& window) {
    return window.height / window.width > kDesignSize.height / kDesignSize.width
               ? engine::ResolutionPolicy::FIXED_WIDTH
               : engine::ResolutionPolicy::FIXED_HEIGHT;
}

const char* resolutionPolicyName(engine::ResolutionPolicy policy) {
    return policy == engine::ResolutionPolicy::FIXED_WIDTH ? "fixed width" : "fixed height";
}

}  // namespace marlowen
