// Hearts: a square on its corner with two round lobes.
// palette: ground, two inks. parameters: scale, tilt.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    vec4 tile = Bricks(p);
    vec2 q = Turn(tile.xy, (Hash(tile.zw) - 0.5) * parameters.y);
    vec3 ink = mix(palette[1].rgb, palette[2].rgb, mod(tile.z + tile.w, 2.0));
    q = Turn(vec2(abs(q.x), q.y + 0.04), -TAU / 8.0);
    float shape = min(max(abs(q.x), abs(q.y)) - 0.2, length(q - vec2(0.2, 0)) - 0.2);
    return Coat(s, mix(palette[0].rgb, ink, Inside(shape, p)));
}
