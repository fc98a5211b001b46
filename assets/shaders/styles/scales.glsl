// Rows of overlapping scales.
// parameters: scale.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float row = floor(p.y * 2.0);
    float y = p.y - row * 0.5;
    float upper = length(vec2(fract(p.x + row * 0.5) - 0.5, y - 0.5));
    float lower = length(vec2(fract(p.x + row * 0.5 + 0.5) - 0.5, y));
    float radius = upper < 0.5 ? upper : lower;
    vec3 paint = mix(palette[0].rgb, palette[1].rgb, radius * 2.2);
    return Coat(s, mix(paint, palette[2].rgb, Inside(abs(radius - 0.48) - 0.035, p)));
}
