varying vec2 v_texCoord;
uniform sampler2D u_tex_r;
uniform vec4 u_repeat_1;
void main() {
    gl_FragColor = texture2D(u_tex_r, fract(v_texCoord * u_repeat_1.xy));
}
