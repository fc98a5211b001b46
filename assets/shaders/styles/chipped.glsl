// Paint knocked off the edges, through the primer to the metal.
// palette: paint, primer, metal. parameters: scale, amount.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float wear = Clouds(p) * 0.7 + Noise(p * 6.0) * 0.16 + Exposure(s, 0.45) * 0.36 + parameters.y;
    vec3 paint = mix(palette[0].rgb, palette[1].rgb, Inside(0.66 - wear));
    return Coat(s, mix(paint, palette[2].rgb, Inside(0.71 - wear)));
}
