/*
 * Gathers a model's nodes, meshes and clips. Each mesh gets a node of its own at the end of the
 * skeleton, and a clip samples the nodes present when it is added, so nodes come before clips.
 */
#include "media/kit/model_file.h"

namespace media {

int ModelFile::AddNode(std::string name, const Frame& frame, int parent) {
  return Skeleton_.Add(std::move(name), parent, frame);
}

int ModelFile::AddMesh(std::string name, MeshBuilder mesh, const Frame& frame, int parent) {
  const int node = AddNode(std::move(name), frame, parent);
  Meshes_.push_back({node, false, std::move(mesh)});
  return node;
}

void ModelFile::AddSkinnedMesh(std::string name, MeshBuilder mesh) {
  Meshes_.push_back({AddNode(std::move(name), {}), true, std::move(mesh)});
}

void ModelFile::AddClip(std::string name, float duration, const ClipTargets& targets,
                        const std::function<void(float, Posture&)>& pose) {
  Clip clip{std::move(name), targets, {}, {}};
  clip.Samples.resize(Skeleton_.Bones().size());
  // A clip of 0.5 seconds gives 15 steps and thus 16 samples; a very short one still gets its two
  // ends.
  const int steps = std::max(1, static_cast<int>(std::lround(duration * 30)));
  for (int step = 0; step <= steps; ++step) {
    clip.Times.push_back(duration * Share(step, steps));
    // Begins again at rest, so nothing carries over from the previous step.
    Posture posture(Skeleton_);
    pose(clip.Times.back(), posture);
    for (size_t node = 0; node < clip.Samples.size(); ++node) {
      clip.Samples[node].push_back(posture.Local(static_cast<int>(node)));
    }
  }
  Clips_.push_back(std::move(clip));
}

void SaveMesh(MeshBuilder mesh, const std::filesystem::path& path) {
  ModelFile model;
  model.AddMesh("Mesh", std::move(mesh));
  model.Save(path);
}

}  // namespace media
