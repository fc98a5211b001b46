// Every triangle arrives in pixels, with a premultiplied tint.
layout(location = 0) in vec2 pixel;
layout(location = 1) in vec4 color;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 place;

uniform vec2 viewSize;

out vec4 vertexTint;
out vec2 vertexUv;
out vec4 vertexPlace;

void main() {
  vertexTint = color;
  vertexUv = uv;
  vertexPlace = place;
  gl_Position = vec4(pixel / viewSize * 2.0 - 1.0, 0.0, 1.0);
}
