// Five-petalled flowers; the fourth colour is their eye.
// palette: ground, two inks. parameters: scale, tilt.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    vec4 tile = Bricks(p);
    vec2 q = Turn(tile.xy, (Hash(tile.zw) - 0.5) * parameters.y);
    vec3 ink = mix(palette[1].rgb, palette[2].rgb, mod(tile.z + tile.w, 2.0));
    float shape = length(q) - 0.2 - 0.2 * abs(sin(atan(q.x, q.y + 1e-6) * 2.5));
    ink = mix(ink, palette[3].rgb, Inside(length(q) - 0.09, p));
    return Coat(s, mix(palette[0].rgb, ink, Inside(shape, p)));
}
