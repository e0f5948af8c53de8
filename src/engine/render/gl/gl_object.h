#pragma once

#include <GLES3/gl3.h>

#include <memory>
#include <unordered_map>

#include "engine/render/revision.h"

namespace engine::gl {

/// Owns one GL name, which it makes when first asked for it.
template <auto Generate, auto Delete>
class Name {
 public:
  Name() = default;
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;
  ~Name() {
    if (Name_) Delete(1, &Name_);
  }

  operator GLuint() {
    if (!Name_) Generate(1, &Name_);
    return Name_;
  }

 private:
  GLuint Name_ = 0;
};

using Buffer = Name<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Name<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Name<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureName = Name<glGenTextures, glDeleteTextures>;
using VertexArray = Name<glGenVertexArrays, glDeleteVertexArrays>;

/// The GPU's copies of one kind of resource. A copy is brought up to date by its `Upload(resource)`.
template <class Copy>
class CopyCache {
 public:
  template <class Resource>
  Copy& Get(const Resource& resource) {
    const auto& counter = resource.GetRevision().Counter();
    Entry& entry = Entries_[counter.get()];
    if (entry.Uploaded != *counter) {
      entry.Counter = counter;
      entry.Uploaded = *counter;
      entry.Value.Upload(resource);
    }
    return entry.Value;
  }

  void DropOrphans() {
    std::erase_if(Entries_, [](const auto& pair) { return pair.second.Counter.expired(); });
  }

 private:
  struct Entry {
    std::weak_ptr<uint32_t> Counter;  ///< Also keeps its address, the key, from being used again.
    uint32_t Uploaded = 0;
    Copy Value;
  };

  std::unordered_map<const void*, Entry> Entries_;
};

}  // namespace engine::gl
