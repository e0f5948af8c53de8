#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/property_stack.h"

namespace engine {
class ShaderSource;
}

namespace engine::gl {

/// One compiled variant of a shader. One that does not compile is a content error, and draws nothing.
class Program {
 public:
  Program(const ShaderSource& source, uint64_t variant);
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program() { glDeleteProgram(Name_); }

  bool IsValid() const { return IsValid_; }
  /// Makes it current and hands it every number that it declares.
  void Use(const PropertyStack& properties) const;
  /// The textures that it samples; each one's place in the list is its texture unit.
  const std::vector<PropertyId>& Samplers() const { return Samplers_; }

 private:
  struct Uniform {
    PropertyId Id;
    GLint Location = 0;
    GLenum Type = 0;
    GLint Length = 1;
  };

  void FindUniforms();
  static void Send(const Uniform& uniform, std::span<const float> numbers);

  GLuint Name_ = glCreateProgram();
  bool IsValid_ = false;
  std::vector<Uniform> Uniforms_;
  std::vector<PropertyId> Samplers_;
};

}  // namespace engine::gl
