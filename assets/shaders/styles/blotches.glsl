// Three inks in overlapping patches on a ground.
// parameters: scale, stretch, pixels to a patch (0 for smooth), speckle.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    if (parameters.z > 0.0) p = floor(p * parameters.z) / parameters.z;
    p.x /= parameters.y;
    float speckle = (Noise(Turn(p, 0.7) * 7.0) - 0.5) * parameters.w;
    vec3 fields = vec3(Clouds(p), Clouds(p + 17.3), Clouds(p * 1.3 - 31.7)) + speckle * vec3(1, -1, 1);
    vec3 gaps = vec3(0.5, 0.57, 0.65) - fields;
    vec3 inks = parameters.z > 0.0 ? step(gaps, vec3(0)) : vec3(Inside(gaps.x), Inside(gaps.y), Inside(gaps.z));
    vec3 paint = mix(palette[0].rgb, palette[1].rgb, inks.x);
    paint = mix(paint, palette[2].rgb, inks.y);
    return Coat(s, mix(paint, palette[3].rgb, inks.z));
}
