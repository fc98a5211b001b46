// The yardstick for a frame: what the graphics processor needs to draw N part-sized pictures
// with nothing of the engine in the way.

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <vector>

#include "bench_editor.h"
#include "engine/core/bitmap.h"
#include "engine/core/png.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"

namespace kastrell {
namespace {

// Positions arrive in clip space, from -1 to 1, so no camera or matrix takes part.
constexpr const char* vertexShader = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
out vec2 textureUv;
void main() { textureUv = uv; gl_Position = vec4(position, 0, 1); })";

constexpr const char* fragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D picture;
in vec2 textureUv;
out vec4 color;
void main() { color = texture(picture, textureUv); })";

GLuint Compile(GLenum kind, const char* source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  return shader;
}

// Needs a current GL context, as do the other helpers here; the caller deletes the program.
GLuint Program() {
  const GLuint program = glCreateProgram();
  glAttachShader(program, Compile(GL_VERTEX_SHADER, vertexShader));
  glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragmentShader));
  glLinkProgram(program);
  return program;
}

// Leaves the new texture bound; the caller deletes it. The bitmap must hold four bytes for each
// pixel.
GLuint Texture(const Bitmap& picture) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, picture.size.x, picture.size.y, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, picture.rgba.data());
  // The minifying filter below reads the smaller levels; without them the texture would be
  // incomplete and sample as black.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  return texture;
}

/// Two triangles a part, spread over the screen as the editor benchmarks spread them.
std::vector<float> Quads(int count) {
  // Clip space is 2 units across, so 200 of 1920 pixels are about 0.208 and 45 of 1080 about
  // 0.083.
  constexpr Vec2 size = Vec2(200, 45) / Vec2(BenchEditor::screenSize) * 2.f;
  const int columns = std::max(1, static_cast<int>(std::ceil(std::sqrt(count * 2.5f))));
  std::vector<float> vertices;
  for (int i = 0; i < count; ++i) {
    // For 100 parts, 16 columns lie 0.075 apart, less than a quad's width, so neighbours overlap
    // and are blended.
    const Vec2 min = Vec2(-0.7f, -0.6f) + Vec2(i % columns, i / columns) * Vec2(1.2f, 1.1f) /
                                              Vec2(columns, (count + columns - 1) / columns);
    const Vec2 max = min + size;
    for (const Vec2 corner : {min, Vec2(max.x, min.y), max, min, max, Vec2(min.x, max.y)}) {
      const Vec2 uv = (corner - min) / size;
      // Turns v over: the lower edge gets 1, the last row uploaded, so a bitmap stored from the
      // top down stands upright.
      vertices.insert(vertices.end(), {corner.x, corner.y, uv.x, 1 - uv.y});
    }
  }
  return vertices;
}

void Floor(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // Made first and without parts: it brings the GL context and the asset folder that everything
  // below needs, and outlives the deletions at the end.
  BenchEditor editor(0);
  const GLuint program = Program();
  const GLuint texture =
      Texture(DecodePng(ReadFile(Folders::Asset("parts/smg/slim_curved_mag.png"))));
  const std::vector<float> vertices = Quads(count);
  GLuint array = 0;
  GLuint buffer = 0;
  glGenVertexArrays(1, &array);
  glBindVertexArray(array);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)),
               vertices.data(), GL_STATIC_DRAW);
  // A vertex is four floats, x, y, u and v: 16 bytes, with the position at byte 0 and the texture
  // coordinates at byte 8.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float), nullptr);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, 4 * sizeof(float),
                        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes offsets as pointers
                        reinterpret_cast<const void*>(2 * sizeof(float)));
  glEnableVertexAttribArray(0);
  glEnableVertexAttribArray(1);
  // The editor has already drawn frames in this context, so target, viewport, scissor and blending
  // are set here and not taken as found. A scissor left on would also cut the clear.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, BenchEditor::screenSize.x, BenchEditor::screenSize.y);
  glDisable(GL_SCISSOR_TEST);
  glEnable(GL_BLEND);
  // Blending for colours already multiplied by their alpha.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, texture);
  for (auto _ : state) {
    glClearColor(0.1f, 0.1f, 0.12f, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // Six vertices a part, as Quads lays them out, in a single draw call.
    glDrawArrays(GL_TRIANGLES, 0, count * 6);
    // Waits for the graphics processor; otherwise the loop would time little more than the
    // queueing of commands.
    glFinish();
  }
  glDeleteBuffers(1, &buffer);
  glDeleteVertexArrays(1, &array);
  glDeleteTextures(1, &texture);
  glDeleteProgram(program);
}

// Real time, because waiting in glFinish need not show up as processor time.
BENCHMARK(Floor)->Arg(100)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kastrell
