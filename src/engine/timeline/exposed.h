#pragma once

#include <memory>
#include <string>

#include "engine/timeline/reference_value.h"

namespace engine {

/// The part of an Exposed that does not depend on its type: a name in the player's table, and a default.
/// Content gives a path (the default), `$NAME`, or `{name: NAME, default: path}`.
class ExposedReference {
 public:
  virtual ~ExposedReference() = default;

  /// Empty when the reference has a default only.
  const std::string& ReferenceName() const { return Name_; }

  void Read(const Node& node, Reader& reader);

  /// Calls `visit` with each reference in the fields of a record or entity, at any depth.
  static void ForEachIn(const TypeInfo& type, void* whole,
                        const std::function<void(ExposedReference&)>& visit);

 private:
  friend class PlayableDirector;
  friend class PlacedTimeline;
  friend class Timeline;

  /// What the default's text names, seen from the reader's present object.
  virtual ReferenceValue ReadDefault(const Node& node, Reader& reader) const = 0;
  virtual void Take(const ReferenceValue& value) = 0;

  std::string Name_;
  std::shared_ptr<const Node> Default_;  // kept as text: every player of the timeline has a target of its own
  size_t Index_ = 0;                     // among the timeline's defaults
};

/// A clip's reference to a scene object, component or asset. In the clip asset it is empty; in a behaviour it
/// has been resolved, and is a Ref<T> (a shared_ptr<T> for an asset) that may be replaced.
template <class T>
class Exposed : public HandleOf<T>, public ExposedReference {
 public:
  Exposed& operator=(HandleOf<T> target) {
    static_cast<HandleOf<T>&>(*this) = std::move(target);
    return *this;
  }

  void Visit(const ValueType::Visitor& visitor) {
    visitor(ValueTypeOf<ExposedReference>(), static_cast<ExposedReference*>(this));
  }
  static std::string Spelling() { return ValueTypeOf<HandleOf<T>>().Name() + " or $NAME"; }

 private:
  ReferenceValue ReadDefault(const Node& node, Reader& reader) const override {
    HandleOf<T> target;
    reader.Read(target, node);
    return target;
  }
  void Take(const ReferenceValue& value) override { *this = value.As<T>(); }
};

}  // namespace engine
