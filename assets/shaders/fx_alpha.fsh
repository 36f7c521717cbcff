varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D alphaTexture;
uniform float color_power;
void main() {
    vec4 colour = texture2D(CC_Texture0, v_texCoord) * v_fragmentColor * color_power;
    gl_FragColor = colour * texture2D(alphaTexture, v_texCoord).a;
}
