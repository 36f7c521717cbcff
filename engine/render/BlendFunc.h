/*
 * Pairs the two blend factors of a draw into a value that can be compared, with four ready-made
 * combinations as constants.
 */
#pragma once
// Source and destination blend factors of a draw.
#include "engine/render/GL.h"

namespace engine {

struct BlendFunc {
    GLenum src;
    GLenum dst;

    static const BlendFunc DISABLE;                  // ONE, ZERO
    static const BlendFunc ALPHA_PREMULTIPLIED;      // ONE, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ALPHA_NON_PREMULTIPLIED;  // SRC_ALPHA, ONE_MINUS_SRC_ALPHA
    static const BlendFunc ADDITIVE;                 // SRC_ALPHA, ONE

    constexpr bool operator==(const BlendFunc& other) const { return src == other.src && dst == other.dst; }
    constexpr bool operator!=(const BlendFunc& other) const { return !(*this == other); }
};

// The constants are defined outside the struct because BlendFunc is incomplete inside its own
// body; inline lets each including source file share one definition.
inline constexpr BlendFunc BlendFunc::DISABLE{GL_ONE, GL_ZERO};
inline constexpr BlendFunc BlendFunc::ALPHA_PREMULTIPLIED{GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ALPHA_NON_PREMULTIPLIED{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA};
inline constexpr BlendFunc BlendFunc::ADDITIVE{GL_SRC_ALPHA, GL_ONE};

}  // namespace engine
