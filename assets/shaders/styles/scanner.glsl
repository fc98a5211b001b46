// A bar of light that sweeps over a grid.
// parameters: scale, speed.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float grid = max(Inside(Zigzag(p.x) - 0.12), Inside(Zigzag(p.y) - 0.12));
    float sweep = pow(fract(s.position.x * 0.2 - time * parameters.y), 3.0);
    return Coat(s, Ramp(grid * 0.42 + sweep * 0.65));
}
