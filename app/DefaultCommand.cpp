#include "Commands.h"

#include <cstdio>

namespace marlowen {

void runDefault(const GlobalOptions& options) {
    std::printf("marlowen: assets %s, window %s, seed %u, %d frames\n", options.assets.c_str(),
                options.window.c_str(), options.seed, options.frames);
}

}  // namespace marlowen
