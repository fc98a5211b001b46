// Tracks and solder pads.
// parameters: scale.
#include "styles/common.glsl"

vec4 Shade(Surface s) {
    vec2 p = s.position * parameters.x;
    vec2 cell = floor(p);
    vec2 q = p - cell - 0.5;
    float luck = Hash(cell);
    // A track runs towards each border that the tiles on both sides agree to cross.
    vec2 side = step(0.0, q);
    float level = Hash(cell + vec2(side.x, 40)) < 0.65 ? abs(q.y) : 1.0;
    float upright = Hash(cell + vec2(70, side.y)) < 0.28 ? abs(q.x) : 1.0;
    float track = min(level, upright) - 0.07;
    if (luck < 0.4) track = max(min(track, length(q) - 0.24), 0.1 - length(q));
    return Coat(s, mix(palette[0].rgb, palette[1].rgb, Inside(track, p)));
}
