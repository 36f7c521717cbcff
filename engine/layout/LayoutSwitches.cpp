/*
 * Keeps one process-wide set of switches, built on first use.
 */
#include "engine/layout/LayoutSwitches.h"

namespace engine {

LayoutSwitches& LayoutSwitches::shared() {
    static LayoutSwitches switches;
    return switches;
}

}  // namespace engine
