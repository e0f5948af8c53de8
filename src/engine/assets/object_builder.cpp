/*
 * Builds loose objects from the text of scenes and templates. Apply makes the tree by recursion, a
 * template before the text that places it, and queues each component's text in Pending_.
 * ReadFields then reads the queue, when every object exists; it must come last and run once, as
 * the queue is not emptied. The queue holds bare pointers, so the texts have to live until then.
 */
#include "engine/assets/object_builder.h"

#include <algorithm>
#include <deque>

#include "engine/scene/component.h"

namespace engine {
namespace {

// A key that Apply or ApplyProperties handles has to stand here too, or its use is reported as an
// error.
constexpr std::array<std::string_view, 11> ObjectKeys{"name",       "template", "position", "rotation",
                                                      "scale",      "active",   "tag",      "layer",
                                                      "components", "children", "overrides"};

/// Builds in two passes, since a field may point at anything in the file: first the tree, then the fields.
class ObjectBuilder {
 public:
  explicit ObjectBuilder(Assets& assets) : Assets_(assets), Reader_(assets.Types(), assets) {}

  /// Applies an object's text. `root` is the top object of the file in which that text stands; null in a
  /// scene.
  void Apply(Object& object, const Node& node, Object* root) {
    if (!detail::Expect(node, Node::Kind::Map)) return;
    for (const Node& entry : node.Items) {
      if (std::ranges::count(ObjectKeys, entry.Key) == 0)
        entry.Error(Format("an object has no key \"{0}\"", entry.Key));
    }
    // The order decides what wins: the template goes first, so the object's own properties replace
    // its values, and the overrides go last, when the inner objects exist.
    if (const Node* const path = node.Find("template")) ApplyTemplate(object, *path);
    ApplyProperties(object, node);
    std::map<const TypeInfo*, int> mentions;
    for (const Node& text : ItemsOf(node, "components", Node::Kind::List))
      ApplyComponent(object, text, root, mentions);
    for (const Node& text : ItemsOf(node, "children", Node::Kind::List)) {
      Apply(object.AttachLoose(std::make_unique<Object>("")), text, root);
    }
    for (const Node& text : ItemsOf(node, "overrides", Node::Kind::Map)) {
      // The path is looked up from this object, but the override's text belongs to the outer file,
      // so its fields keep that file's `root`.
      Reader_.SetScope({.Here = &object, .Root = &object});
      if (Object* const inner = Reader_.FindObject(text, text.Key)) Apply(*inner, text, root);
    }
  }

  void ApplyTemplate(Object& object, const Template& source) {
    // Marks the template as being placed, for the check against one that contains itself. Popping
    // it afterwards lets the same template stand twice side by side.
    Placing_.push_back(&source);
    // Just a starting value: a name in the template's text replaces it, and one in the placing
    // text replaces that.
    if (object.Name().empty()) object.SetName(source.Name());
    Apply(object, source.Root(), &object);
    Placing_.pop_back();
  }

  void ReadFields(std::span<Object* const> tops) {
    // A template's text is queued before the text that places it, so the outer fields are read
    // later.
    for (const PendingText& pending : Pending_) {
      Reader_.SetScope({.Here = &pending.Target->Owner(), .Root = pending.Root, .Tops = tops});
      Reader_.ReadLayer(*pending.Target, *pending.Text);
    }
    Reader_.Finish();
  }

 private:
  struct PendingText {
    Component* Target;
    const Node* Text;
    Object* Root;
  };

  static std::span<const Node> ItemsOf(const Node& node, std::string_view key, Node::Kind shape) {
    const Node* const entry = node.Find(key);
    return entry && detail::Expect(*entry, shape) ? std::span(entry->Items) : std::span<const Node>();
  }

  // Starts from the present value, so a key left out keeps what the template set: if the template
  // has a scale of 2 and the placing text gives only a position, the scale stays 2.
  template <class T>
  T ValueOr(const Node& node, std::string_view key, T value) {
    if (const Node* const entry = node.Find(key)) Reader_.Read(value, *entry);
    return value;
  }

  void ApplyTemplate(Object& object, const Node& path) {
    const auto source = Assets_.Load<Template>(path.Text, &path);
    if (!source) return;
    // Compares addresses. When A places B and B places A, Placing_ holds A and B as A comes up
    // again.
    if (std::ranges::count(Placing_, source.get()) > 0) {
      return path.Error(Format("the template \"{0}\" contains itself", path.Text));
    }
    ApplyTemplate(object, *InUse_.emplace_back(source));
  }

  void ApplyProperties(Object& object, const Node& node) {
    object.SetName(ValueOr(node, "name", object.Name()));
    object.SetTag(ValueOr(node, "tag", object.Tag()));
    object.SetActive(ValueOr(node, "active", object.IsActive()));
    object.SetLocalPosition(ValueOr(node, "position", object.LocalPosition()));
    object.SetLocalRotation(ValueOr(node, "rotation", object.LocalRotation()));
    object.SetLocalScale(ValueOr(node, "scale", object.LocalScale()));
    // Kept last, because an unknown layer returns early and would skip whatever followed.
    if (const Node* const name = node.Find("layer")) {
      const int32_t layer = Layers::Find(name->Text);
      if (layer < 0) return name->Error(Format("unknown layer \"{0}\"", name->Text));
      object.SetLayer(layer);
    }
  }

  void ApplyComponent(Object& object, const Node& node, Object* root,
                      std::map<const TypeInfo*, int>& mentions) {
    auto [type, text] = Reader_.FindType(node);
    if (!type) return;
    // The first mention of a type in a list means the object's first component of that type, the
    // second mention its second. If the template made only one, the second mention adds another.
    Component* const component = FindOrAdd(object, *type, mentions[type]++);
    if (!component) return node.Error(Format("{0} is not a component", type->Name()));
    // The deque keeps its elements in place when it grows at the end, so pointers already queued
    // stay valid.
    if (!text) text = &EmptyTexts_.emplace_back(Node{.File = node.File, .Line = node.Line});
    component->SetEnabled(ValueOr(*text, "enabled", component->IsEnabled()));
    Pending_.push_back({component, text, root});
  }

  static Component* FindOrAdd(Object& object, const TypeInfo& type, int index) {
    for (const auto& component : object.Components()) {
      // `index` falls only at components of exactly this type, since the type is compared first.
      if (component->GetTypeInfo() == &type && index-- == 0) return component.get();
    }
    std::unique_ptr<Entity> made = type.Create();
    return made && IsA<Component>(*made) ? &object.AddComponent(std::move(made)) : nullptr;
  }

  Assets& Assets_;
  Reader Reader_;
  std::vector<const Template*> Placing_;
  std::vector<std::shared_ptr<Template>> InUse_;  // the pending texts lie in them
  std::deque<Node> EmptyTexts_;
  std::vector<PendingText> Pending_;
};

}  // namespace

std::vector<std::unique_ptr<Object>> BuildScene(const Node& list, Assets& assets) {
  std::vector<std::unique_ptr<Object>> roots;
  if (!detail::Expect(list, Node::Kind::List)) return roots;
  ObjectBuilder builder(assets);
  std::vector<Object*> tops;
  for (const Node& text : list.Items) {
    // The vector of roots may move as it grows, but the objects themselves stay put, so the
    // pointers in `tops` hold.
    tops.push_back(roots.emplace_back(std::make_unique<Object>("")).get());
    builder.Apply(*tops.back(), text, nullptr);
  }
  builder.ReadFields(tops);
  return roots;
}

// The source is not added to InUse_, so the caller must keep it alive throughout the call.
std::unique_ptr<Object> BuildTemplate(const Template& source, Assets& assets) {
  auto root = std::make_unique<Object>("");
  ObjectBuilder builder(assets);
  builder.ApplyTemplate(*root, source);
  builder.ReadFields({});
  return root;
}

Object& Template::Instantiate(Object* parent) const {
  return World::Current().Adopt(BuildTemplate(*this, Global<Assets>()), parent);
}

}  // namespace engine
