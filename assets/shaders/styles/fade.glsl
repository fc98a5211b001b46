// The palette sprayed from one end of the part to the other.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    return Coat(s, Ramp(0.5 + (s.position.x + s.position.y * 0.5) / max(s.size.x + s.size.y * 0.3, 0.01)));
}
