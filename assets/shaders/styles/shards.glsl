// Straight-edged splinters, cut by three crossing families of lines.
// parameters: scale.
#include "styles/common.glsl"

vec3 Shard(vec2 p) {
    float a = floor(p.x * 0.5 + p.y * 0.9);
    float b = floor(p.x * 0.8 - p.y * 0.7 + Hash(vec2(a, 3)));
    float c = floor(p.y * 0.8 - p.x * 0.15 + Hash(vec2(b, a)));
    return palette[int(Hash(vec2(a + c * 7.0, b)) * 3.999)].rgb;
}

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    // Two samples within the pixel soften the cuts.
    vec2 nudge = 0.3 * dFdx(p) + 0.2 * dFdy(p);
    return Coat(s, 0.5 * (Shard(p - nudge) + Shard(p + nudge)));
}
