/*
 * Compiles and links one variant of a shader, then feeds it values by name at each use. The
 * constructor attaches both stages, links them and lists what the program declares: samplers get
 * fixed texture units at once, while other uniforms are remembered for Use. Use looks each of
 * those up in the property stack and Send passes the numbers to GL in the form its type needs. A
 * program that fails at any stage stays invalid, with empty lists.
 */
#include "engine/render/gl/program.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/render/shader_source.h"

namespace engine::gl {
namespace {

/// Reports the driver's complaint when a stage has not compiled or a program has not linked.
bool Succeeded(GLuint name, GLenum step, auto get_status, auto get_log, const ShaderSource& source) {
  GLint status = GL_FALSE;
  get_status(name, step, &status);
  if (status) return true;
  // A longer log is cut to fit; the driver ends it with a null character.
  std::array<char, 2048> log{};
  get_log(name, log.size(), nullptr, log.data());
  source.ReportDriverError(log.data());
  return false;
}

bool AttachStage(GLuint program, GLenum stage, const ShaderSource& source, uint64_t variant) {
  const std::string text = source.Text(stage == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT", variant);
  const char* letters = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &letters, nullptr);
  glCompileShader(shader);
  const bool compiled = Succeeded(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, source);
  glAttachShader(program, shader);
  // This only marks the shader: GL keeps it while it is attached, and frees it once it is detached
  // or the program is deleted.
  glDeleteShader(shader);
  return compiled;
}

size_t FloatsIn(GLenum type) {
  switch (type) {
    case GL_FLOAT_VEC2: return 2;
    case GL_FLOAT_VEC3: return 3;
    case GL_FLOAT_VEC4: return 4;
    case GL_FLOAT_MAT4: return 16;
    default: return 1;
  }
}

}  // namespace

Program::Program(const ShaderSource& source, uint64_t variant) {
  // A stage that fails to compile ends the work here; what is attached by then goes when the
  // destructor deletes the program.
  if (!AttachStage(Name_, GL_VERTEX_SHADER, source, variant)) return;
  if (!AttachStage(Name_, GL_FRAGMENT_SHADER, source, variant)) return;
  glLinkProgram(Name_);
  IsValid_ = Succeeded(Name_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, source);
  if (IsValid_) FindUniforms();

  // While a stage is attached, the driver keeps its parsed source: megabytes for each.
  std::array<GLuint, 2> stages{};
  glGetAttachedShaders(Name_, stages.size(), nullptr, stages.data());
  for (const GLuint stage : stages) glDetachShader(Name_, stage);
}

void Program::Use(const PropertyStack& properties) const {
  glUseProgram(Name_);
  for (const Uniform& uniform : Uniforms_) {
    const PropertyBlock* block = properties.Find(uniform.Id);
    Send(uniform, block ? block->GetFloats(uniform.Id) : std::span<const float>());
  }
}

void Program::FindUniforms() {
  // glUniform1i below acts on the current program, so this one must be current before its samplers
  // get their units.
  glUseProgram(Name_);
  GLint count = 0;
  glGetProgramiv(Name_, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    std::array<char, 256> letters{};
    Uniform uniform;
    glGetActiveUniform(Name_, index, letters.size(), nullptr, &uniform.Length, &uniform.Type, letters.data());
    const std::string_view name(letters.data());
    // GL reports an array as "Name[0]"; the id keeps only "Name", so that it matches the property.
    // With no bracket, find gives npos and substr keeps the whole name.
    uniform.Id = name.substr(0, name.find('['));
    uniform.Location = glGetUniformLocation(Name_, letters.data());
    if (uniform.Type == GL_SAMPLER_2D || uniform.Type == GL_SAMPLER_2D_SHADOW) {
      // The list's size before the push is the next free unit: the first sampler found gets 0, the
      // second 1. Units are set once, as a program remembers them.
      glUniform1i(uniform.Location, static_cast<GLint>(Samplers_.size()));
      Samplers_.push_back(uniform.Id);
    } else {
      Uniforms_.push_back(uniform);
    }
  }
}

void Program::Send(const Uniform& uniform, std::span<const float> numbers) {
  // A missing value is sent as zeros, or the last draw's would show.
  const size_t width = FloatsIn(uniform.Type);
  std::array<float, 16> padded{};
  // Too few numbers are filled up with zeros: {1, 2, 3} for a vec4 goes out as {1, 2, 3, 0}. It
  // also means that front() below has a number to read.
  if (numbers.size() < width) {
    std::ranges::copy(numbers, padded.begin());
    numbers = std::span(padded).first(width);
  }
  // Sends whole elements only, and no more than the shader declares: 12 floats for a vec4 array of
  // 8 make min(8, 12 / 4) = 3.
  const GLsizei count = std::min(uniform.Length, static_cast<GLsizei>(numbers.size() / width));
  switch (uniform.Type) {
    case GL_FLOAT: return glUniform1fv(uniform.Location, count, numbers.data());
    case GL_FLOAT_VEC2: return glUniform2fv(uniform.Location, count, numbers.data());
    case GL_FLOAT_VEC3: return glUniform3fv(uniform.Location, count, numbers.data());
    case GL_FLOAT_VEC4: return glUniform4fv(uniform.Location, count, numbers.data());
    case GL_FLOAT_MAT4: return glUniformMatrix4fv(uniform.Location, count, GL_FALSE, numbers.data());
    default: return glUniform1i(uniform.Location, static_cast<GLint>(numbers.front()));
  }
}

}  // namespace engine::gl
