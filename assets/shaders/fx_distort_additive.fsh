varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D alphaTexture;
uniform float color_power;
void main() {
    vec2 shift = (texture2D(alphaTexture, v_texCoord).rg - 0.5) * 0.1;
    vec4 colour = texture2D(CC_Texture0, v_texCoord + shift) * v_fragmentColor;
    gl_FragColor = vec4(colour.rgb * color_power, 0.0);
}
