varying vec2 v_texCoord;
uniform sampler2D u_tex_r, u_tex_g, u_tex_b, u_tex_a;
uniform vec4 u_repeat_1;
uniform vec4 u_repeat_2;
void main() {
    vec4 blend = texture2D(CC_Texture0, v_texCoord);
    vec2 uv = v_texCoord * u_repeat_1.xy;
    gl_FragColor = texture2D(u_tex_r, uv) * blend.r + texture2D(u_tex_g, uv) * blend.g +
                   texture2D(u_tex_b, uv) * blend.b + texture2D(u_tex_a, uv) * blend.a;
}
