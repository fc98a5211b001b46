// The height lines of a map.
// parameters: scale, number of lines.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float height = Clouds(p);
    vec3 ground = mix(palette[0].rgb, palette[1].rgb, height);
    return Coat(s, mix(ground, palette[2].rgb, Inside(Zigzag(height * parameters.y) - 0.2)));
}
