#pragma once
// The completion listener of a house layout layer; the same as the match-three side's.
#include "Common/Widgets/LayoutLayerDelegate.h"

namespace building {

using QCoreLayerDelegate = common::LayoutLayerDelegate;

}  // namespace building
