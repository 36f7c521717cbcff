#pragma once
// The completion listener of a match-three layout layer; the house side shares it.
#include "Common/Widgets/LayoutLayerDelegate.h"

using QCoreLayerDelegate = common::LayoutLayerDelegate;
