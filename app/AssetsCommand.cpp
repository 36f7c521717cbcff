#include "Commands.h"

namespace marlowen {

void addAssetsCommand(CLI::App& app, GlobalOptions& options) {
    (void)app;
    (void)options;
}

}  // namespace marlowen
