/*
 * Keeps a mesh's vertices and indices in GPU buffers and draws many instances of it in one call.
 * Upload fills the buffers and records in the vertex array Layout_ where each attribute is read;
 * Draw then needs only to bind Layout_ and refill the instance buffer. Upload must therefore come
 * before the first Draw.
 */
#include "engine/render/gl/mesh_copy.h"

#include <cstddef>

#include "engine/render/mesh.h"

namespace engine::gl {
namespace {

/// The locations that Shaders/Include/Common.glsl declares.
enum Attribute : GLuint { Position, Normal, Uv, VertexColor, FirstRow, Tint = FirstRow + 3, Glow };

void PointAttribute(GLuint attribute, GLint floats, GLsizei stride, size_t offset) {
  glEnableVertexAttribArray(attribute);
  glVertexAttribPointer(attribute, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

GLsizeiptr ByteSize(const auto& list) { return static_cast<GLsizeiptr>(std::span(list).size_bytes()); }

}  // namespace

void MeshCopy::Upload(const Mesh& mesh) {
  const MeshData& data = mesh.Data();
  // The vertex array records the index buffer and the attribute pointers set while it is bound, so
  // it has to be bound first.
  glBindVertexArray(Layout_);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, Indices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, ByteSize(data.Indices), data.Indices.data(), GL_STATIC_DRAW);

  glBindBuffer(GL_ARRAY_BUFFER, Vertices_);
  const GLsizeiptr size =
      ByteSize(data.Positions) + ByteSize(data.Normals) + ByteSize(data.Uvs) + ByteSize(data.Colors);
  glBufferData(GL_ARRAY_BUFFER, size, nullptr, GL_DYNAMIC_DRAW);
  GLintptr offset = 0;
  // Lays the lists one after another in a single buffer: with 100 vertices of three-float
  // positions and normals, normals start at byte 1200 and the next list at 2400. A list that is
  // empty or shorter than the positions is left out, since indices would reach past its end; its
  // attribute is switched off and shaders read the constant from SetDefaultAttributes.
  const auto append = [&]<class T>(Attribute attribute, const std::vector<T>& values) {
    if (values.empty() || values.size() < data.Positions.size()) return glDisableVertexAttribArray(attribute);
    glBufferSubData(GL_ARRAY_BUFFER, offset, ByteSize(values), values.data());
    PointAttribute(attribute, T::length(), 0, offset);
    offset += ByteSize(values);
  };
  append(Position, data.Positions);
  append(Normal, data.Normals);
  append(Uv, data.Uvs);
  append(VertexColor, data.Colors);
  LayOutInstances();
}

void MeshCopy::Draw(const SubMesh& part, std::span<const DrawInstance> instances) {
  glBindVertexArray(Layout_);
  glBindBuffer(GL_ARRAY_BUFFER, Instances_);
  // Giving the buffer new storage for each draw spares the driver from waiting for earlier draws
  // that still read the old contents.
  glBufferData(GL_ARRAY_BUFFER, ByteSize(instances), instances.data(), GL_STREAM_DRAW);
  // GL wants the start as a byte offset: a part whose FirstIndex is 300 starts at byte 1200.
  glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(part.IndexCount), GL_UNSIGNED_INT,
                          reinterpret_cast<const void*>(part.FirstIndex * sizeof(uint32_t)),
                          static_cast<GLsizei>(instances.size()));
}

void MeshCopy::SetDefaultAttributes() {
  glVertexAttrib3f(Normal, 0, 0, -1);
  glVertexAttrib2f(Uv, 0, 0);
  glVertexAttrib4f(VertexColor, 1, 1, 1, 1);
}

// Needs Layout_ to be bound, as it is at the end of Upload. The pointers refer to the buffer and
// not to its storage, so they still hold after Draw refills it.
void MeshCopy::LayOutInstances() {
  constexpr GLsizei Stride = sizeof(DrawInstance);
  glBindBuffer(GL_ARRAY_BUFFER, Instances_);
  for (GLuint row = 0; row < 3; ++row) PointAttribute(FirstRow + row, 4, Stride, row * sizeof(Vector4));
  PointAttribute(Tint, 4, Stride, offsetof(DrawInstance, Tint));
  PointAttribute(Glow, 1, Stride, offsetof(DrawInstance, Glow));
  // A divisor of 1 moves these attributes on once per instance instead of once per vertex.
  for (GLuint attribute = FirstRow; attribute <= Glow; ++attribute) glVertexAttribDivisor(attribute, 1);
}

}  // namespace engine::gl
