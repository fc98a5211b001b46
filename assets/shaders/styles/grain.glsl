// Flowing layers: timber, folded steel or stone.
// parameters: scale, stretch, swirl, pores.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float flow = Clouds(vec2(p.x / parameters.y, p.y));
    float layer = 0.5 + 0.5 * sin((p.y * 2.0 + flow * parameters.z) * TAU);
    float pores = (Noise(p * vec2(2, 30)) - 0.5) * parameters.w;
    return Coat(s, Ramp(layer * 0.55 + flow * 0.45 + pores));
}
