// Lightning bolts: one wedge and its half turn.
// palette: ground, two inks. parameters: scale, tilt.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    vec4 tile = Bricks(p);
    vec2 q = Turn(tile.xy, (Hash(tile.zw) - 0.5) * parameters.y);
    vec3 ink = mix(palette[1].rgb, palette[2].rgb, mod(tile.z + tile.w, 2.0));
    vec2 a = vec2(q.x - q.y * 0.25, q.y);
    float upper = max(max(a.x - 0.03, -a.y - 0.06), (a.y - 0.46) * 0.5 - a.x + 0.03);
    float lower = max(max(-a.x - 0.03, a.y - 0.06), (-a.y - 0.46) * 0.5 + a.x + 0.03);
    float shape = min(upper, lower);
    return Coat(s, mix(palette[0].rgb, ink, Inside(shape, p)));
}
