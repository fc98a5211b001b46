// Slow curtains of light.
// parameters: scale, speed.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float t = time * parameters.y;
    float wave = sin(p.y * 2.2 + Noise(vec2(p.x + t, t * 0.5)) * 5.0 + t);
    return Coat(s, Ramp(0.45 + 0.4 * wave + (Noise(vec2(p.x * 9.0 - t, p.y * 0.5)) - 0.5) * 0.3));
}
