uniform sampler2D picture;  // Premultiplied.

in vec4 vertexTint;
in vec2 vertexUv;
out vec4 fragment;

// Only one mipmap is read, for speed. The bias prefers the sharper of the two nearest.
vec4 ReadPicture() { return texture(picture, vertexUv, -0.35); }
