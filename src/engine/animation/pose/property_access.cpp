/*
 * Turns an animation track that targets something other than a transform into two closures, which
 * read and write that property as a `Vector4`. `FindProperty` chooses a finder by the track's
 * target. The finder resolves the name once and hands typed getters and setters to `Access`, which
 * adds the conversion to and from a key and the check that the owner still exists. `FindAnimated`
 * stands apart and resolves a path to an object.
 */
#include "engine/animation/pose/property_access.h"

#include <algorithm>

#include "engine/render/skinned_mesh_renderer.h"

namespace engine {
namespace {

// A field's value as a key, and back.
Vector4 AsKey(float value) { return Vector4(value); }
Vector4 AsKey(int32_t value) { return Vector4(static_cast<float>(value)); }
Vector4 AsKey(bool value) { return Vector4(value ? 1 : 0); }
Vector4 AsKey(Vector2 value) { return {value, 0, 0}; }
Vector4 AsKey(Vector3 value) { return {value, 0}; }
Vector4 AsKey(Vector4 value) { return value; }
Vector4 AsKey(Color value) { return value.ToVector(); }

// A blended key can hold fractions, so an integer is rounded to the nearest, halves away from
// zero: 2.5 becomes 3. A bool turns true from 0.5 upwards. The vector types take the last branch.
template <class T>
T FromKey(Vector4 key) {
  if constexpr (std::same_as<T, float>) {
    return key.x;
  } else if constexpr (std::same_as<T, int32_t>) {
    return static_cast<int32_t>(std::lround(key.x));
  } else if constexpr (std::same_as<T, bool>) {
    return key.x >= 0.5f;
  } else if constexpr (std::same_as<T, Color>) {
    return {key.x, key.y, key.z, key.w};
  } else {
    return T(key);
  }
}

template <class Owner, class Get, class Set>
PropertyAccess Access(Owner& target, Get get, Set set) {
  const Ref<Owner> owner(target);
  // Both closures hold copies of the reference and the accessors, so they can outlive this call.
  // The getter's return type also decides how a written key is converted, so `get` and `set` must
  // agree on it.
  return {[=] { return owner ? AsKey(get(*owner)) : Vector4(); },
          [=](Vector4 key) {
            if (owner) set(*owner, FromKey<decltype(get(*owner))>(key));
          }};
}

std::optional<PropertyAccess> FindMorph(Object& object, const std::string& name) {
  auto* const renderer = object.GetComponent<SkinnedMeshRenderer>();
  if (!renderer || !renderer->GetMesh()) return std::nullopt;
  const std::vector<MorphTarget>& targets = renderer->GetMesh()->Data().MorphTargets;
  // A name that is not there leaves `index` equal to the size, which the next line tests. The
  // closures keep the index, so playback needs no search by name.
  const size_t index = std::ranges::find(targets, name, &MorphTarget::Name) - targets.begin();
  if (index == targets.size()) return std::nullopt;
  return Access(
      *renderer, [index](SkinnedMeshRenderer& skin) { return skin.MorphWeight(index); },
      [index](SkinnedMeshRenderer& skin, float weight) { skin.SetMorphWeight(index, weight); });
}

/// The value goes into the renderer's property block, since its material is shared.
std::optional<PropertyAccess> FindMaterialValue(Object& object, const ClipTrack& track) {
  auto* const found = object.GetComponent<Renderer>();
  if (!found) return std::nullopt;
  const PropertyId id(track.Name);
  const auto get = [id](Renderer& renderer) {
    // Decided anew at each read: a value in the block wins over the material's. A renderer without
    // a material also reads from the block, which keeps the null material from being dereferenced.
    const bool is_own = renderer.GetPropertyBlock().Has(id) || !renderer.GetMaterial();
    return (is_own ? renderer.GetPropertyBlock() : renderer.GetMaterial()->Properties()).GetVector(id);
  };
  return Access(*found, get, [id](Renderer& renderer, Vector4 value) {
    renderer.EditPropertyBlock().SetVector(id, value);
  });
}

/// Tries each of the types in turn.
template <class T, class... Others>
std::optional<PropertyAccess> AccessField(Component& component, const FieldInfo& field) {
  // The pointer leads into the component itself. It may be kept because `Access` tests the
  // component's reference before it runs either closure.
  if (T* const value = field.As<T>(Whole(component))) {
    const auto set = [value](Component& owner, T written) {
      // `std::exchange` stores the new value and returns the old one, so the component is told
      // only of real changes: 0.5 written over 0.5 calls nothing.
      if (std::exchange(*value, written) != written) owner.OnFieldsWritten();
    };
    return Access(component, [value](Component&) { return *value; }, set);
  }
  if constexpr (sizeof...(Others) > 0) return AccessField<Others...>(component, field);
  return std::nullopt;
}

std::optional<PropertyAccess> FindField(Object& object, std::string_view name) {
  // Splits at the first dot, so "A.b.c" gives the type "A" and the key "b.c".
  const std::string_view type_name = name.substr(0, name.find('.')), key = name.substr(type_name.size() + 1);
  for (const auto& component : object.Components()) {
    const TypeInfo* const type = component->GetTypeInfo();
    if (!type || type->Name() != type_name) continue;
    // Goes through the setter instead of a described field, and comes first, so a field named
    // "enabled" would not be reached.
    if (key == "enabled")
      return Access(*component, std::mem_fn(&Component::IsEnabled), std::mem_fn(&Component::SetEnabled));
    const FieldInfo* const field = type->FindField(key);
    // A component without the field lets the search go on to the next one of that type. A field of
    // a type not listed here ends it with none.
    if (field) return AccessField<float, int32_t, bool, Vector2, Vector3, Vector4, Color>(*component, *field);
  }
  return std::nullopt;
}

}  // namespace

std::optional<PropertyAccess> FindProperty(Object& object, const ClipTrack& track) {
  switch (track.Target) {
    case TrackTarget::Active:
      return Access(object, std::mem_fn(&Object::IsActive), std::mem_fn(&Object::SetActive));
    case TrackTarget::Morph: return FindMorph(object, track.Name);
    case TrackTarget::Material: return FindMaterialValue(object, track);
    case TrackTarget::Field: return FindField(object, track.Name);
    default: return std::nullopt;
  }
}

Object* FindAnimated(Object& root, std::string_view path) {
  if (path.empty() || path == ".") return &root;
  if (Object* const found = root.Find(path)) return found;
  // For "Hips/Spine/Head" this is "Head". Without a slash, `rfind` gives `npos`, which wraps to 0
  // when 1 is added, so the whole path is the name.
  const std::string_view name = path.substr(path.rfind('/') + 1);
  for (Object* const child : root.Children()) {
    if (Object* const found = child->FindRecursive(name)) return found;
  }
  return nullptr;
}

}  // namespace engine
