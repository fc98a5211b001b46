// Two-colour bands.
// parameters: scale, angle, depth of the chevrons.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = Turn(s.position, parameters.y) * parameters.x;
    float band = Zigzag(p.x + Zigzag(p.y * 0.7) * parameters.z);
    return Coat(s, mix(palette[0].rgb, palette[1].rgb, Inside(band - 0.5)));
}
