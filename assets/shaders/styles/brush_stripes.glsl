// Ragged, tapering stripes over a two-tone ground.
// parameters: scale, angle.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = Turn(s.position, parameters.y) * parameters.x;
    float ragged = Clouds(p * vec2(0.8, 1.2));
    float stripe = Zigzag(p.y + ragged * 1.1) - Noise(p * vec2(0.7, 1.6) + 9.0) * 0.85 + 0.08;
    vec3 paint = mix(palette[0].rgb, palette[1].rgb, Inside(Noise(p * vec2(0.6, 2.0) + ragged) - 0.5));
    paint = mix(paint, palette[2].rgb, Inside(stripe - 0.1));
    return Coat(s, mix(paint, palette[3].rgb, Inside(stripe)));
}
