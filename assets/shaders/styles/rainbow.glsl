// Every hue, flowing along the part.
// parameters: scale, speed.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float hue = p.x + p.y * 0.6 - time * parameters.y;
    return Coat(s, 0.58 + 0.42 * cos(TAU * (hue + vec3(0, 0.667, 0.333))));
}
