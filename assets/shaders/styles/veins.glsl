// Glowing veins that drift through a dark ground.
// parameters: scale, speed, sharpness.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float t = time * parameters.y;
    float field = Clouds(p + 0.8 * Noise(p * 1.3 + vec2(t, -t * 0.7)) + vec2(t * 0.2, 0));
    return Coat(s, Ramp(1.0 / (1.0 + abs(field - 0.5) * parameters.z)));
}
