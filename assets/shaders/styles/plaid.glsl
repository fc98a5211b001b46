// Crossing bands and a thin overcheck.
// parameters: scale.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float bands = Inside(Zigzag(p.x) - 0.5) + Inside(Zigzag(p.y) - 0.5);
    float thread = max(Inside(0.94 - Zigzag(p.x)), Inside(0.94 - Zigzag(p.y)));
    return Coat(s, mix(mix(palette[0].rgb, palette[1].rgb, bands * 0.5), palette[2].rgb, thread * 0.7));
}
