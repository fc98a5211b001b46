// Broken rings around a darker heart, like a big cat's coat.
// parameters: scale.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    vec4 tile = Bricks(p + (vec2(Noise(p * 1.6), Noise(p * 1.6 + 7.0)) - 0.5) * 0.45);
    float radius = length(tile.xy) + Hash(tile.zw) * 0.1;
    vec3 paint = mix(palette[0].rgb, palette[1].rgb, Inside(radius - 0.33, p));
    float ring = abs(radius - 0.33) - Noise(p * 5.0) * 0.19 + 0.035;
    return Coat(s, mix(paint, palette[2].rgb, Inside(ring, p)));
}
