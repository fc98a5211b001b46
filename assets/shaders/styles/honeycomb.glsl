// Hexagons in two tones with a border.
// parameters: scale.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    // A hexagon's tips reach into the rows above and below, so try both lattices.
    vec2 period = vec2(1, 1.73205);
    vec2 a = mod(p, period) - period * 0.5;
    vec2 b = mod(p + period * 0.5, period) - period * 0.5;
    vec2 q = dot(a, a) < dot(b, b) ? a : b;
    float radius = max(abs(q.x), dot(abs(q), vec2(0.5, 0.866)));
    vec3 fill = mix(palette[0].rgb, palette[1].rgb, Hash(round((p - q) / period * 2.0)));
    return Coat(s, mix(palette[2].rgb, fill, Inside(radius - 0.44, p)));
}
