/*
 * Binds a handler named in content to an object or one of its components, and calls it later.
 * Call::Read resolves the names once, into a target and a handler description. Invoking passes the
 * caller's value, the constant from content or a default one. Visit exposes the references that a
 * call holds, so that they can be redirected.
 */
#include "engine/scene/event.h"

#include "engine/scene/component.h"

namespace engine {
namespace {

template <class T, void (T::*Set)(bool)>
const HandlerInfo Switch{
    .Argument = &ValueTypeOf<bool>(),
    .NewArgument = []() -> std::shared_ptr<void> { return std::make_shared<bool>(); },
    .Invoke = [](Entity& target, const void* on) { (static_cast<T&>(target).*Set)(detail::At<bool>(on)); }};

std::pair<Entity*, const HandlerInfo*> FindHandler(Object& object, std::string_view name,
                                                   const Registry& types) {
  // The object itself answers to this name before any component is asked.
  if (name == "SetActive") return {&object, &Switch<Object, &Object::SetActive>};
  const size_t dot = name.find('.');
  const std::string_view type = dot == std::string_view::npos ? "" : name.substr(0, dot);
  // With no dot, npos + 1 wraps round to 0 and the whole name stays. "Flicker.Stop" splits into
  // "Flicker" and "Stop".
  name = name.substr(dot + 1);
  for (const auto& component : object.Components()) {
    const TypeInfo& info = *component->GetTypeInfo();
    // The type must match exactly; a component of a derived type is passed over.
    if (!type.empty() && &info != types.Find(type)) continue;
    if (const HandlerInfo* const handler = info.FindHandler(name)) return {component.get(), handler};
    // Comes second, so a handler that the type itself describes under this name wins.
    if (name == "SetEnabled") return {component.get(), &Switch<Component, &Component::SetEnabled>};
  }
  return {};
}

}  // namespace

void Call::operator()(const ValueType* offered_type, const void* offered) const {
  if (!Target_) return;
  const auto argument = Argument_;  // the handler may destroy this call
  // Types are compared by address, with no conversion between them.
  const bool takes_offer = !IsConstant_ && offered_type && offered_type == Handler_->Argument;
  // With neither a constant nor a fitting offer, the argument is the default that Read made:
  // SetActive then gets false.
  Handler_->Invoke(*Target_, takes_offer ? offered : argument.get());
}

void Call::Read(const Node& node, Reader& reader) {
  *this = {};
  const Node* const handler = node.Find("handler");
  if (!handler) return node.Error("expected {object: path, handler: name}");
  for (const Node& entry : node.Items) {
    if (entry.Key != "object" && entry.Key != "handler" && entry.Key != "argument") {
      entry.Error(Format("a call has no key \"{0}\"", entry.Key));
    }
  }
  const Node* const path = node.Find("object");
  Object* const object = reader.FindObject(node, path ? path->Text : ".");
  if (!object) return;
  std::tie(Target_, Handler_) = FindHandler(*object, handler->Text, reader.Types());
  // Target_ is null here as well, so the call does nothing when invoked.
  if (!Handler_) return handler->Error(Format("{0} has no handler \"{1}\"", object->Name(), handler->Text));

  if (Handler_->Argument) Argument_ = Handler_->NewArgument();
  if (const Node* const argument = node.Find("argument")) {
    if (!Argument_) return argument->Error(Format("{0} takes no argument", handler->Text));
    Handler_->Argument->Read(Argument_.get(), *argument, reader);
    IsConstant_ = true;
  }
}

void Call::Visit(const ValueType::Visitor& visitor) {
  visitor(ValueTypeOf<Ref<Entity>>(), &Target_);
  if (!IsConstant_ || !Handler_->Argument->IsRef) return;
  // Copies of a call share its constant, and the visitor may point this one elsewhere.
  Argument_ = std::make_shared<AnyRef>(detail::At<AnyRef>(Argument_.get()));
  visitor(*Handler_->Argument, Argument_.get());
}

}  // namespace engine
