// Shared by every style: noise, smooth edges and the lighting of the drawing underneath.

const float TAU = 6.2831853;

// Parts are drawn around this grey; it takes a style's colour unchanged.
const float MIDDLE_GREY = 0.44;

float Hash(vec2 cell) {
    vec2 q = fract(cell * vec2(0.3719, 0.5833) + vec2(0.137, 0.419)) * 41.0;
    return fract(q.x * q.y * (q.x + q.y) * 0.173);
}

// Smooth noise from 0 to 1, with about one feature to the unit.
float Noise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = p - cell;
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(cell), Hash(cell + vec2(1, 0)), f.x),
               mix(Hash(cell + vec2(0, 1)), Hash(cell + 1.0), f.x), f.y);
}

vec2 Turn(vec2 p, float angle) {
    return mat2(cos(angle), sin(angle), -sin(angle), cos(angle)) * p;
}

// Two layers of noise, turned so that the grid does not show.
float Clouds(vec2 p) {
    return 0.68 * Noise(Turn(p, 0.5)) + 0.32 * Noise(Turn(p, -0.9) * 2.7 + 11.0);
}

// 1 where the value is negative, with an edge one pixel wide.
float Inside(float value) {
    return clamp(0.5 - value / max(fwidth(value), 1e-5), 0.0, 1.0);
}

// The same for a distance measured within a tile of p, which may jump at the tile's border.
float Inside(float value, vec2 p) {
    return clamp(0.5 - value / max(length(fwidth(p)) * 0.7, 1e-5), 0.0, 1.0);
}

// Rises from 0 to 1 and falls back, once a unit.
float Zigzag(float x) {
    return abs(fract(x) - 0.5) * 2.0;
}

// Square tiles laid like bricks: the offset from the tile's centre, then the tile's index.
vec4 Bricks(vec2 p) {
    p.x += 0.5 * floor(p.y + 0.5);
    vec2 cell = floor(p + 0.5);
    return vec4(p - cell, cell);
}

float Luma(vec3 color) {
    return dot(color, vec3(0.3, 0.59, 0.11));
}

// Blends four colours of the palette as t goes from 0 to 1.
vec3 Ramp(float t) {
    vec3 mixes = clamp(t * 3.0 - vec3(0, 1, 2), 0.0, 1.0);
    vec3 color = mix(palette[0].rgb, palette[1].rgb, mixes.x);
    return mix(mix(color, palette[2].rgb, mixes.y), palette[3].rgb, mixes.z);
}

// Lights a paint with the drawing's own shading, and leaves its dark outline alone.
vec4 Coat(Surface s, vec3 paint) {
    float luma = Luma(s.texel.rgb);
    vec3 lit = paint * min(0.1 + 0.9 * luma / MIDDLE_GREY, 1.0);
    // Pure white is a line or a plain shape, not a highlight.
    float highlight = clamp(luma - MIDDLE_GREY, 0.0, 0.5) * (1.0 - smoothstep(0.92, 1.0, luma));
    lit = mix(lit, vec3(1), highlight * 0.7);
    return vec4(mix(s.texel.rgb, lit, smoothstep(0.08, 0.24, luma)), s.texel.a);
}

// Paint on some of the part only.
vec4 Coat(Surface s, vec3 paint, float cover) {
    return mix(s.texel, Coat(s, paint), cover);
}

// Nears 1 beside the silhouette and the seams, from a blurred look at the picture.
float Exposure(Surface s, float reach) {
    vec2 spread = reach / max(s.size, 0.01);
    vec4 blurred = textureGrad(picture, s.uv, vec2(spread.x, 0), vec2(0, spread.y));
    vec2 margin = 0.5 * s.size - abs(s.position);
    float rim = max(2.6 * (1.0 - blurred.a), 1.0 - min(margin.x, margin.y) / reach);
    float ridge = Luma(s.texel.rgb) - Luma(blurred.rgb);
    return clamp(max(rim, ridge * 5.0), 0.0, 1.0);
}
