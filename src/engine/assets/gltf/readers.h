#pragma once

#include "engine/assets/gltf/accessors.h"

namespace engine::gltf {

/// For each node of the file its place in `Model::Nodes`; -1 for one outside the imported scene.
using NodePlaces = std::vector<int32_t>;

/// Joins a mesh's triangle primitives; points and lines are left out.
MeshData ReadMesh(const tinygltf::Model& file, const tinygltf::Mesh& mesh);

/// The loader to give the parser: it keeps an image's bytes for `ReadImage` to decode.
bool KeepImageBytes(tinygltf::Image* image, int index, std::string* error, std::string* warning, int width,
                    int height, const unsigned char* bytes, int size, void* user_data);
ImageData ReadImage(const tinygltf::Model& file, const tinygltf::Image& image);
ModelMaterial ReadMaterial(const tinygltf::Model& file, const tinygltf::Material& material);

/// Fills the nodes and skins of a model whose meshes have been read.
NodePlaces ReadScene(const tinygltf::Model& file, Model& model);

ModelAnimation ReadAnimation(const tinygltf::Model& file, const tinygltf::Animation& animation,
                             const Model& model, const NodePlaces& places);

}  // namespace engine::gltf
