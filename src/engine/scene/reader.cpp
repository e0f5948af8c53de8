/*
 * Turns parsed nodes into entities and resolves the paths by which content refers to objects and
 * components. An entity that one text completes goes through ReadWhole, which reads and checks it
 * at once. One built from several texts goes through ReadLayer for each, and Finish must follow to
 * check the combined result. Paths are resolved against the current scope, so SetScope has to come
 * before reading text that contains them.
 */
#include "engine/scene/reader.h"

#include <algorithm>

#include "engine/scene/component.h"

namespace engine {
namespace {

/// Removes and answers the text before the first `separator`.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view head = text.substr(0, text.find(separator));
  // "a/b" answers "a" and leaves "b". Without a separator the head is the whole text, and the
  // minimum keeps the extra character from running past the end.
  text.remove_prefix(std::min(head.size() + 1, text.size()));
  return head;
}

/// Follows a path. A null `at` stands for the top of a scene.
Object* Follow(Object* at, std::span<Object* const> tops, std::string_view path) {
  while (!path.empty()) {
    std::string_view step = TakeUntil(path, '/');
    if (step == ".") continue;
    if (step == "..") {
      if (!at) return nullptr;
      // The parent of a top-level object is null, which puts the walk at the top of the scene; a
      // further ".." fails.
      at = at->Parent();
      continue;
    }
    const bool any_depth = step == "**";
    // "**" takes the next step as the name to search for at any depth, direct children included.
    // The walk keeps the first match and does not try another if a later step fails.
    if (any_depth) step = TakeUntil(path, '/');
    Object* next = nullptr;
    for (Object* child : at ? at->Children() : tops) {
      if (!next) next = any_depth ? child->FindRecursive(step) : child->Name() == step ? child : nullptr;
    }
    if (!next) return nullptr;
    at = next;
  }
  return at;
}

Object* Locate(const Reader::Scope& scope, std::string_view path) {
  if (!scope.Here || path.empty()) return nullptr;
  return path.starts_with('/') ? Follow(scope.Root, scope.Tops, path.substr(1))
                               : Follow(scope.Here, scope.Tops, path);
}

}  // namespace

Object* Reader::FindObject(const Node& node, std::string_view path) const {
  Object* const found = Locate(Scope_, path);
  if (!found) node.Error(Format("there is no object at \"{0}\"", path));
  return found;
}

Entity* Reader::FindEntity(const Node& node, TypeTest fits, std::string_view wanted) const {
  if (node.IsNull() || !detail::Expect(node, Node::Kind::Scalar)) return nullptr;
  std::string_view rest = node.Text;
  // A name may have a colon of its own, as the bones of many models do.
  const bool is_all_path = rest.find(':') != rest.npos && Locate(Scope_, rest);
  // Emptying `rest` leaves no type or index to parse below. "Rig:Arm" is thus an object of that
  // name if there is one, and otherwise the Arm component on "Rig".
  Object* const object = FindObject(node, is_all_path ? std::exchange(rest, "") : TakeUntil(rest, ':'));
  if (!object) return nullptr;

  const std::string_view type = TakeUntil(rest, ':');
  if (type.empty() && fits(*object)) return object;
  // Without an index the first match is taken, and "Door:Light:1" takes the second. An index that
  // is not a number becomes -1, which only counts further down, so nothing matches and the error
  // is reported.
  int32_t to_skip = rest.empty() ? 0 : Parse<int32_t>(rest).value_or(-1);
  for (const auto& component : object->Components()) {
    // Naming the wanted type itself leaves the choice to `fits`, so derived types can match;
    // another name has to be the component's exact type.
    const bool is_named = type.empty() || type == wanted || component->GetTypeInfo() == Registry_.Find(type);
    if (is_named && fits(*component) && to_skip-- == 0) return component.get();
  }
  node.Error(Format("\"{0}\" has no {1}", node.Text, wanted));
  return nullptr;
}

std::pair<const TypeInfo*, const Node*> Reader::FindType(const Node& node) const {
  if (!node.IsScalar() && !(node.IsMap() && node.Items.size() == 1)) {
    node.Error("expected `TypeName: {fields}`");
    return {};
  }
  const std::string& name = node.IsScalar() ? node.Text : node.Items.front().Key;
  const TypeInfo* const type = Registry_.Find(name);
  if (!type) node.Error(Format("unknown type \"{0}\"", name));
  return {type, node.IsScalar() ? nullptr : &node.Items.front()};
}

std::unique_ptr<Entity> Reader::ReadEntity(const Node& node, TypeTest fits, std::string_view wanted) {
  if (node.IsNull()) return nullptr;
  const auto [type, text] = FindType(node);
  if (!type) return nullptr;
  std::unique_ptr<Entity> entity = type->Create();
  if (!entity || !fits(*entity)) {
    node.Error(Format("{0} is not a kind of {1}", type->Name(), wanted));
    return nullptr;
  }
  // A bare type name is read as an empty node that keeps its file and line, so that a missing
  // required field is reported at the right place.
  ReadWhole(*type, Whole(*entity), text ? *text : Node{.File = node.File, .Line = node.Line});
  return entity;
}

void Reader::ReadLayer(Entity& entity, const Node& node) {
  entity.GetTypeInfo()->Read(Whole(entity), node, *this);
  const auto [place, is_new] = LayeredIndex_.emplace(&entity, Layered_.size());
  // The index map holds positions rather than pointers, because Layered_ may move its elements as
  // it grows.
  Layered& layered = is_new ? Layered_.emplace_back(Layered{.Target = &entity}) : Layered_[place->second];
  // Only the address is kept, so the node must live until Finish.
  layered.Texts.push_back(&node);
  layered.LastScope = Scope_;
}

void Reader::ReadWhole(const TypeInfo& type, void* whole, const Node& node) {
  type.Read(whole, node, *this);
  Check(type, whole, std::array{&node});
}

void Reader::Finish() {
  for (const Layered& layered : std::exchange(Layered_, {})) {
    // Checks run under the scope of the last text read for this entity, not the one that happens
    // to be current.
    Scope_ = layered.LastScope;
    Check(*layered.Target->GetTypeInfo(), Whole(*layered.Target), layered.Texts);
  }
  LayeredIndex_.clear();
}

void Reader::Check(const TypeInfo& type, void* whole, std::span<const Node* const> texts) {
  for (const FieldInfo& field : type.Fields_) {
    const auto gives = [&](const Node* text) {
      // A shorthand text supplies just the shorthand field. Any one text that gives a required
      // field is enough, so an override may leave out what its template has set.
      return type.IsShorthand(*text) ? field.Key() == type.Shorthand_ : text->Find(field.Key()) != nullptr;
    };
    if (field.IsRequired() && std::ranges::none_of(texts, gives)) {
      texts.back()->Error(Format("{0} needs \"{1}\"", type.Name(), field.Key()));
    }
  }
  for (const TypeInfo::Check& check : type.Checks_) {
    check.Run(static_cast<std::byte*>(whole) + check.Offset, *texts.back(), *this);
  }
}

}  // namespace engine
