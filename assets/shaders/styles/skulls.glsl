// Cartoon skulls.
// palette: ground, two inks. parameters: scale, tilt.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    vec4 tile = Bricks(p);
    vec2 q = Turn(tile.xy, (Hash(tile.zw) - 0.5) * parameters.y);
    vec3 ink = mix(palette[1].rgb, palette[2].rgb, mod(tile.z + tile.w, 2.0));
    q.x = abs(q.x);
    float shape = min(length(q - vec2(0, 0.09)) - 0.31, max(q.x - 0.18, abs(q.y + 0.2) - 0.16));
    float eyes = length(q - vec2(0.13, 0.04)) - 0.09;
    float nose = max(q.x * 1.6 + q.y + 0.04, -q.y - 0.16);
    float teeth = max(abs(q.x - 0.06) - 0.016, q.y + 0.24);
    shape = max(shape, -min(eyes, min(nose, teeth)));
    return Coat(s, mix(palette[0].rgb, ink, Inside(shape, p)));
}
