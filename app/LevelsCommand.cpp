#include "Commands.h"

namespace marlowen {

void addLevelsCommand(CLI::App& app, GlobalOptions& options) {
    (void)app;
    (void)options;
}

}  // namespace marlowen
