// Twill: each bundle of fibres passes over two and under two.
// parameters: scale.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float across = step(2.0, mod(floor(p.x) + floor(p.y), 4.0));
    float bulge = 1.0 - Zigzag(mix(p.x, p.y, across));
    float shine = across * 0.6 + bulge * 0.4;
    // The weave would shimmer once it is finer than a pixel.
    shine = mix(shine, 0.5, smoothstep(0.4, 1.0, length(fwidth(p))));
    return Coat(s, mix(palette[0].rgb, palette[1].rgb, shine));
}
