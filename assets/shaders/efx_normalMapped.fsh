varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform vec4 u_diffuseM;
uniform vec4 u_ambientM;
uniform vec4 u_diffuseL;
uniform vec4 u_ambientL;
uniform vec2 u_contentSize;
uniform vec4 u_lightPosInLocalSpace;
uniform float color_power;
void main() {
    vec4 texel = texture2D(CC_Texture0, v_texCoord);
    vec3 normal = normalize(texel.rgb * 2.0 - 1.0);
    vec3 toLight = normalize(u_lightPosInLocalSpace.xyz -
                             vec3(v_texCoord * u_contentSize, 0.0));
    vec4 lit = u_ambientM * u_ambientL + u_diffuseM * u_diffuseL * max(dot(normal, toLight), 0.0);
    gl_FragColor = vec4(lit.rgb * color_power, texel.a) * v_fragmentColor;
}
