#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "media/kit/mesh_builder.h"
#include "media/kit/skeleton.h"

namespace media {

/// The nodes that a clip keys.
struct ClipTargets {
  std::vector<int> Turned;
  std::vector<int> Moved;
};

/// Nodes, meshes and clips on their way into one .glb file.
class ModelFile {
 public:
  explicit ModelFile(Skeleton skeleton = {}) : Skeleton_(std::move(skeleton)) {}

  /// Adds an empty node. `frame` is in the model's space. Returns the node's number.
  int AddNode(std::string name, const Frame& frame, int parent = Skeleton::NoParent);
  /// Adds a node with a rigid mesh, whose vertices are relative to `frame`.
  int AddMesh(std::string name, MeshBuilder mesh, const Frame& frame = {}, int parent = Skeleton::NoParent);
  /// Adds a mesh that follows the bones to which its vertices are bound.
  void AddSkinnedMesh(std::string name, MeshBuilder mesh);
  /// Samples `pose(seconds, posture)` about 30 times a second, both ends included.
  void AddClip(std::string name, float duration, const ClipTargets& targets,
               const std::function<void(float, Posture&)>& pose);

  /// Creates the folder if need be. Throws when the file cannot be written.
  void Save(const std::filesystem::path& path) const;

 private:
  friend class GlbWriter;

  struct Mesh {
    int Node;
    bool Skinned;
    MeshBuilder Shape;
  };

  struct Clip {
    std::string Name;
    ClipTargets Targets;
    std::vector<float> Times;
    std::vector<std::vector<Frame>> Samples;  ///< Local frames, by node and then by time.
  };

  Skeleton Skeleton_;
  std::vector<Mesh> Meshes_;
  std::vector<Clip> Clips_;
};

/// Saves a model that is one rigid mesh, on a node named "Mesh".
void SaveMesh(MeshBuilder mesh, const std::filesystem::path& path);

}  // namespace media
