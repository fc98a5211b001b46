// Flames that rise through the part.
// parameters: scale, speed.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float flicker = Clouds(vec2(p.x * 1.5, p.y * 0.7 - time * parameters.y));
    return Coat(s, Ramp(flicker * 1.4 - 0.15 - s.position.y / max(s.size.y, 0.01) * 0.9));
}
