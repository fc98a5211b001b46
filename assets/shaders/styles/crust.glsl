// A deposit that creeps in from the edges: rust, frost or moss.
// parameters: scale, amount, preference for the top (negative: the underside).
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float grit = Clouds(p * 7.0);
    float growth = Clouds(p) * 0.8 + grit * 0.25 + Exposure(s, 0.7) * 0.2 + parameters.y;
    growth += parameters.z * s.position.y / max(s.size.y, 0.01);
    return Coat(s, Ramp((growth - 0.6) * 1.7 + grit * 0.7 - 0.1), smoothstep(0.53, 0.66, growth));
}
