// Paw prints.
// palette: ground, two inks. parameters: scale, tilt.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    vec4 tile = Bricks(p);
    vec2 q = Turn(tile.xy, (Hash(tile.zw) - 0.5) * parameters.y);
    vec3 ink = mix(palette[1].rgb, palette[2].rgb, mod(tile.z + tile.w, 2.0));
    q.x = abs(q.x);
    float pad = min(length(q - vec2(0, -0.09)) - 0.15, length(q - vec2(0.1, -0.19)) - 0.115);
    float toes = min(length((q - vec2(0.11, 0.23)) * vec2(1, 0.75)), length((q - vec2(0.28, 0.06)) * vec2(1, 0.8)));
    float shape = min(pad, toes - 0.082);
    return Coat(s, mix(palette[0].rgb, ink, Inside(shape, p)));
}
