// One colour.
// parameters: gloss.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    float sheen = smoothstep(0.34, 0.7, Luma(s.texel.rgb));
    return Coat(s, mix(palette[0].rgb, vec3(1), sheen * parameters.x * 0.4));
}
