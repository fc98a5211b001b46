// A tinted picture.
#include "picture.glsl"

void main() { fragment = ReadPicture() * vertexTint; }
