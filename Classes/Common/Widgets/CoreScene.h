#pragma once
// The kind of scene a layout-file layer is about to be shown in; the screens that pass it give
// the values their meaning.
#include <cstdint>

enum class CoreEM_SCENE : int32_t {};
