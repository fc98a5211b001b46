// Scores in the part's own finish, and rubbed edges.
// parameters: scale.
#include "styles/common.glsl"

// At most one tapering line in each tile.
float Score(vec2 p) {
    vec4 tile = Bricks(p * vec2(0.45, 1.1));
    float luck = Hash(tile.zw);
    float gap = abs(tile.y + tile.x * (luck - 0.5) * 1.7) - 0.018 * (1.0 - 4.0 * tile.x * tile.x);
    return Inside(gap, p * 1.5) * step(Hash(tile.wz + 3.0), 0.3) * (1.0 - smoothstep(0.3, 0.5, abs(tile.x)));
}

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    float scores = max(Score(Turn(p, 0.45)), max(Score(Turn(p, -0.8) + 5.3), Score(Turn(p, 0.12) * 1.4 + 9.1)));
    float rubbed = Exposure(s, 0.3) * smoothstep(0.35, 0.7, Clouds(p * 3.0));
    return Coat(s, palette[0].rgb, max(scores, rubbed) * 0.85);
}
