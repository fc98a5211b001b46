// Stands before every material's shader, which defines Shade and may use the uniforms.
#include "picture.glsl"

struct Surface {
  vec4 texel;     // Straight alpha. White on lines and meshes.
  vec2 position;  // World units from the sprite's centre. It moves and flips with the picture.
  vec2 size;      // The sprite's, in world units.
  vec2 uv;
};

uniform vec4 palette[4];
uniform vec4 parameters;
uniform float time;  // Seconds. Using it has every frame drawn.

in vec4 vertexPlace;

// Returns straight alpha.
vec4 Shade(Surface s);

void main() {
  vec4 texel = ReadPicture();
  texel.rgb /= max(texel.a, 0.001);
  vec4 shaded = clamp(Shade(Surface(texel, vertexPlace.xy, vertexPlace.zw, vertexUv)), 0.0, 1.0);
  fragment = vec4(shaded.rgb * shaded.a, shaded.a) * vertexTint;
}
