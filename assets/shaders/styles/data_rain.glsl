// Columns of falling lights.
// parameters: scale, speed.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    vec2 cell = floor(p);
    float luck = Hash(vec2(cell.x, 5));
    float trail = 1.0 - fract(cell.y * 0.08 + time * parameters.y * (0.5 + luck) + luck * 9.0);
    float lamp = Inside(max(Zigzag(p.x), Zigzag(p.y)) - 0.72);
    return Coat(s, Ramp(lamp * trail * trail * (0.6 + 0.5 * Hash(cell))));
}
