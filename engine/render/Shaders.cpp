/*
 * GLSL texts for vertex and fragment stages, which meet through their varyings: v_fragmentColor
 * and v_texCoord need the same name and type on both sides of a pair. The literals are raw
 * strings, so whatever stands between the delimiters, comments included, becomes part of the
 * shader text.
 */
#include "engine/render/Shaders.h"

namespace engine::shaders {

const char* const positionTextureColorVert = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Multiplies by u_PMatrix alone, so any transform of the node must already be applied to
// a_position.
const char* const positionTextureColorNoMvpVert = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

const char* const positionTextureColorFrag = R"(varying lowp vec4 v_fragmentColor;
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord);
}
)";

const char* const positionTextureVert = R"(attribute vec4 a_position;
attribute vec2 a_texCoord;
uniform mat4 u_MVPMatrix;
varying mediump vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_texCoord = a_texCoord;
}
)";

// Reads no vertex colour, so tint or opacity put into vertices has no effect here.
const char* const positionTextureFrag = R"(varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
}
)";

const char* const positionColorVert = R"(attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying lowp vec4 v_fragmentColor;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

const char* const positionColorNoMvpVert = R"(attribute vec4 a_position;
attribute vec4 a_color;
uniform mat4 u_PMatrix;
varying lowp vec4 v_fragmentColor;
void main() {
    gl_Position = u_PMatrix * a_position;
    v_fragmentColor = a_color;
}
)";

// Needs a vertex text that writes v_fragmentColor; no texture is sampled.
const char* const positionColorFrag = R"(varying lowp vec4 v_fragmentColor;
void main() {
    gl_FragColor = v_fragmentColor;
}
)";

}  // namespace engine::shaders
