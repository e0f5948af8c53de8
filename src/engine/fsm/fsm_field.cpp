/*
 * Reads a variable link and an event name from content, and notes where each stood for later error
 * messages.
 */
#include "engine/fsm/fsm_field.h"

namespace engine {

void FsmLink::Read(const Node& node, Reader&) {
  if (!IsWritten(node) || node.Text.size() < 2) return node.Error("expected a variable, such as $Count");
  // Drops the mark, so `$Count` is stored as `Count`.
  Name = node.Text.substr(1);
  Where = node.Where();
}

void FsmEvent::Read(const Node& node, Reader& reader) {
  *this = {.Where = node.Where()};
  if (!node.IsNull()) reader.Read(Name, node);
}

}  // namespace engine
