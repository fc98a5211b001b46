// Flung paint in three colours on a ground.
// parameters: scale.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float spray = Noise(Turn(p, 0.6) * 7.0) * 0.3;
    vec3 paint = mix(palette[0].rgb, palette[1].rgb, Inside(0.82 - Clouds(p) - spray));
    paint = mix(paint, palette[2].rgb, Inside(0.84 - Clouds(p + 21.0) - spray));
    return Coat(s, mix(paint, palette[3].rgb, Inside(0.86 - Clouds(p - 13.0) - spray)));
}
