// Painted flames that lick forwards from the back of the part.
// parameters: tongues to the unit.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    float along = s.position.x / max(s.size.x, 0.01) + 0.5;
    float lane = s.position.y * parameters.x + 0.26 * sin(s.position.x * 2.2);
    float tongue = 1.0 - Zigzag(lane);
    float reach = 0.25 + tongue * tongue * (0.4 + 0.35 * Hash(vec2(floor(lane), 2)));
    vec3 fire = mix(palette[1].rgb, palette[2].rgb, smoothstep(0.05, 0.7, along));
    fire = mix(palette[3].rgb, fire, Inside(along - reach + 0.04));
    return Coat(s, mix(palette[0].rgb, fire, Inside(along - reach)));
}
