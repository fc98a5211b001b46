/*
 * Builds a GL program from GLSL files and sets its uniforms for a batch. The constructor joins the
 * sources of each stage, compiles and links them, then looks up the uniform locations that Use
 * later writes to.
 */
#include "engine/gfx/shader_program.h"

#include <GLES3/gl3.h>
#include <fmt/core.h>

#include <set>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/text.h"
#include "engine/store/files.h"
#include "engine/store/folders.h"

namespace kastrell {
namespace {

void AppendFile(const std::string& file, std::string& source, std::set<std::string>& included) {
  // The name is noted before the file is read, so files that include each other do not recurse for
  // ever.
  if (!included.insert(file).second) return;
  constexpr std::string_view directive = "#include \"";
  std::istringstream lines(ReadFile(Folders::Asset("shaders/" + file)));
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(directive)) {
      // The name ends at the next quote: `#include "a.glsl"` yields `a.glsl`, looked up in
      // shaders/ and not beside the including file.
      const std::string rest = line.substr(directive.size());
      AppendFile(rest.substr(0, rest.find('"')), source, included);
    } else {
      // getline strips the line break. Putting it back also keeps the next file from continuing
      // this one's last line.
      source += line + '\n';
    }
  }
}

// Serves shaders and programs alike, because GL's two log functions have the same signature. A log
// longer than 1023 characters is cut off.
[[noreturn]] void ThrowCompileError(GLuint name, PFNGLGETSHADERINFOLOGPROC getLog,
                                    const std::string& file) {
  std::array<char, 1024> log{};
  getLog(name, log.size(), nullptr, log.data());
  throw FileError(FileError::Kind::Malformed,
                  fmt::format("The shader {} does not compile: {}", file, Trimmed(log.data())));
}

void AttachShader(GLuint program, GLenum stage, const std::vector<std::string>& files) {
  // GLSL wants the version first, so it is written here and not in the files.
  std::string source = "#version 300 es\nprecision highp float;\nprecision highp int;\n";
  std::set<std::string> included;
  for (const std::string& file : files) AppendFile(file, source, included);

  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  glDeleteShader(shader);  // It lives on for as long as the program does.

  GLint isCompiled = GL_FALSE;
  // The name can still be queried, since deleting an attached shader only marks it for deletion.
  glGetShaderiv(shader, GL_COMPILE_STATUS, &isCompiled);
  if (!isCompiled) ThrowCompileError(shader, glGetShaderInfoLog, files.back());
}

}  // namespace

ShaderProgram::ShaderProgram(const std::vector<std::string>& fragmentFiles) {
  const GLuint program = gl.Name();
  AttachShader(program, GL_VERTEX_SHADER, {"vertex.glsl"});
  AttachShader(program, GL_FRAGMENT_SHADER, fragmentFiles);
  glLinkProgram(program);
  GLint isLinked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
  if (!isLinked) ThrowCompileError(program, glGetProgramInfoLog, fragmentFiles.back());

  // A uniform that the linked program does not use gets location -1. GL ignores writes to -1, so
  // Use needs no checks, and UsesTime reads the same value as its answer.
  viewSize = glGetUniformLocation(program, "viewSize");
  palette = glGetUniformLocation(program, "palette");
  parameters = glGetUniformLocation(program, "parameters");
  time = glGetUniformLocation(program, "time");
}

void ShaderProgram::Use(const DrawList& list, const Batch& batch) const {
  // Must come first, as glUniform calls act on the current program.
  glUseProgram(gl.Name());
  glUniform2f(viewSize, static_cast<float>(list.size.x), static_cast<float>(list.size.y));
  glUniform4fv(palette, static_cast<GLsizei>(batch.palette.size()), &batch.palette[0].r);
  glUniform4fv(parameters, 1, &batch.parameters.x);
  glUniform1f(time, list.time);
}

}  // namespace kastrell
