// A grinning row of teeth along the middle of the part.
// parameters: scale.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float gape = 0.5 + 0.08 * sin(p.x * 0.6);
    float bite = abs(p.y - (Zigzag(p.x * 1.7) - 0.5) * 0.55);
    vec3 mouth = mix(palette[1].rgb, palette[2].rgb, Inside(bite - 0.1));
    mouth = mix(palette[3].rgb, mouth, Inside(abs(p.y) - gape + 0.09));
    return Coat(s, mix(palette[0].rgb, mouth, Inside(abs(p.y) - gape)));
}
