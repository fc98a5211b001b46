// Coloured clouds behind scattered stars.
// parameters: scale.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    vec2 sky = s.position * 3.0;
    vec4 tile = Bricks(sky);
    float luck = Hash(tile.zw);
    vec2 offset = (vec2(Hash(tile.wz + 4.0), Hash(tile.zw + 9.0)) - 0.5) * 0.7;
    float star = Inside(length(tile.xy - offset) - luck * 0.13, sky) * step(0.5, luck);
    return Coat(s, mix(Ramp(Clouds(p) * 1.6 - 0.35), vec3(1), star));
}
