// See-through, with a dark outline for light canvases and a pale body for dark ones.
// palette: line, body, highlight.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    float luma = Luma(s.texel.rgb);
    float line = max(1.0 - smoothstep(0.12, 0.32, luma), smoothstep(0.015, 0.12, fwidth(luma)) * 0.7);
    vec3 body = mix(palette[1].rgb, palette[2].rgb, smoothstep(0.3, 0.7, luma));
    return vec4(mix(body, palette[0].rgb, line), s.texel.a * mix(0.5, 0.9, line));
}
