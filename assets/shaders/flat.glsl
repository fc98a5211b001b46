// Shapes without a picture.
in vec4 vertexTint;
out vec4 fragment;

void main() { fragment = vertexTint; }
