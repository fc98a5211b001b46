// Polished metal: the palette runs from shadow to glint.
// parameters: brushing.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position;
    float reflection = 0.14 * sin(p.x * 0.9 + p.y * 1.5) + 0.06 * sin(p.x * 2.3 + p.y * 3.8);
    float brushing = (Noise(p * vec2(0.6, 22.0)) - 0.5) * parameters.x;
    return Coat(s, Ramp(Luma(s.texel.rgb) * 1.2 + 0.14 + reflection + brushing));
}
