varying vec2 v_texCoord;
uniform vec2 center;
uniform vec3 shockParams;
uniform float time;
void main() {
    vec2 uv = v_texCoord;
    float d = distance(uv, center);
    if (d <= time + shockParams.z && d >= time - shockParams.z) {
        float diff = d - time;
        float power = 1.0 - pow(abs(diff * shockParams.x), shockParams.y);
        uv += normalize(uv - center) * diff * power;
    }
    gl_FragColor = texture2D(CC_Texture0, uv);
}
