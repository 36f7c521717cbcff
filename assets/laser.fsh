varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_maskTex;
uniform sampler2D u_maskTex2;
uniform sampler2D u_noiseTex;
uniform sampler2D u_noiseTex2;
uniform float u_time;
uniform float u_fade;
void main() {
    float stretch = v_fragmentColor.r * 255.0 + v_fragmentColor.g * 2.55;
    vec2 uv = vec2(v_texCoord.x * stretch, v_texCoord.y);
    float half2 = step(0.14, v_fragmentColor.b);
    vec4 noise = mix(texture2D(u_noiseTex, uv + vec2(u_time, 0.0)),
                     texture2D(u_noiseTex2, uv - vec2(u_time, 0.0)), half2);
    vec4 mask = mix(texture2D(u_maskTex, v_texCoord), texture2D(u_maskTex2, v_texCoord), half2);
    gl_FragColor = texture2D(CC_Texture0, v_texCoord) * noise * mask * u_fade;
}
