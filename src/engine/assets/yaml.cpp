/*
 * Turns the events of yaml-cpp into a tree of nodes. Open_ is the stack of containers whose end
 * has not come; each finished node goes through Add, which puts it into the innermost one, or
 * makes it the result when none is open. Breaking a limit throws a parser exception, which
 * ParseYaml turns into a content error and no tree, while duplicate or unsuitable keys and
 * malformed text are reported through the node itself.
 */
#include "engine/assets/yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <sstream>
#include <unordered_set>

#include "engine/core/log.h"
#include "engine/core/utf8.h"

namespace engine {
namespace {

constexpr size_t DeepestNesting = 200;
constexpr size_t MostNodes = 500'000;  // aliases of aliases could otherwise fill the memory

size_t CountNodes(const Node& node) {
  size_t count = 1;
  for (const Node& item : node.Items) count += CountNodes(item);
  return count;
}

/// Builds our nodes straight from the parser's events.
class NodeBuilder : public YAML::EventHandler {
 public:
  explicit NodeBuilder(std::string file) : File_(std::make_shared<const std::string>(std::move(file))) {
    // A text without any document sends no events, so this node is then the result and needs a
    // file and line of its own.
    Result_.File = File_;
    Result_.Line = 1;
  }

  Node TakeResult() { return std::move(Result_); }

 private:
  struct Open {
    Node Container;
    YAML::anchor_t Anchor;
    std::optional<Node> Key;  // in a map, the key that waits for its value
  };

  void OnDocumentStart(const YAML::Mark&) override {}
  void OnDocumentEnd() override {}
  void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    Add(Make(Node::Kind::Null, mark), anchor);
  }

  void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
    // Add registers an anchor only when its node is complete, so an alias inside the anchored
    // container finds nothing here.
    const auto found = Anchors_.find(anchor);
    if (found == Anchors_.end()) throw YAML::ParserException(mark, "an alias inside its own anchor");
    // An alias is a full copy and counts as one, before it is made: an anchored list of 9 scalars
    // adds 10 nodes for each alias.
    if ((NodeCount_ += CountNodes(found->second)) > MostNodes)
      throw YAML::ParserException(mark, "too many aliases");
    Add(found->second, YAML::NullAnchor);
  }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& text) override {
    Node node = Make(Node::Kind::Scalar, mark);
    // The text is kept as it is: what shows it draws a replacement for each malformed character.
    if (!IsUtf8(text)) node.Error("the text is not valid UTF-8");
    node.Text = text;
    // The parser gives a quoted scalar without a tag of its own the tag "!", and a plain one "?".
    node.Quoted = tag == "!";
    Add(std::move(node), anchor);
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    Begin(Node::Kind::List, mark, anchor);
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    Begin(Node::Kind::Map, mark, anchor);
  }
  void OnSequenceEnd() override { End(); }
  void OnMapEnd() override { End(); }

  Node Make(Node::Kind shape, const YAML::Mark& mark) {
    if (++NodeCount_ > MostNodes) throw YAML::ParserException(mark, "too large");
    return {.Shape = shape, .File = File_, .Line = mark.line + 1};
  }

  void Begin(Node::Kind shape, const YAML::Mark& mark, YAML::anchor_t anchor) {
    if (Open_.size() == DeepestNesting) throw YAML::ParserException(mark, "nested too deeply");
    Open_.push_back({Make(shape, mark), anchor});
  }

  void End() {
    // Popped before Add, which must see the parent as the innermost container. The keys are
    // settled before it too, so aliases copy the merged map.
    Open closed = std::move(Open_.back());
    Open_.pop_back();
    if (closed.Container.IsMap()) SettleKeys(closed.Container);
    Add(std::move(closed.Container), closed.Anchor);
  }

  // Keeps the first of duplicate keys and replaces "<<" by the entries of its map, placed in
  // front. With a base of {a: 1, b: 2}, the map {b: 3, <<: *base, c: 4} becomes {a: 1, b: 3, c:
  // 4}. A "<<" whose value is not a map stays as an ordinary entry.
  static void SettleKeys(Node& map) {
    std::unordered_set<std::string> seen;
    std::vector<Node> merged;
    for (Node& entry : std::exchange(map.Items, {})) {
      if (!seen.insert(entry.Key).second) {
        entry.Error(Format("duplicate key \"{0}\"", entry.Key));
      } else if (entry.Key == "<<" && entry.IsMap()) {
        merged = std::move(entry.Items);
      } else {
        map.Items.push_back(std::move(entry));
      }
    }
    // Waits until all keys have been seen, because a key written after "<<" also wins over the
    // merged one.
    std::erase_if(merged, [&seen](const Node& entry) { return seen.contains(entry.Key); });
    map.Items.insert(map.Items.begin(), merged.begin(), merged.end());
  }

  void Add(Node node, YAML::anchor_t anchor) {
    // Copied before the node gets a key, so the anchor does not carry the key of the place where
    // it was defined.
    if (anchor != YAML::NullAnchor) Anchors_[anchor] = node;
    if (Open_.empty()) {
      Result_ = std::move(node);
      return;
    }
    Open& open = Open_.back();
    if (open.Container.IsMap()) {
      // Keys and values arrive in turn. An unsuitable key still takes the slot, or its value would
      // be read as the next key.
      if (!open.Key) {
        if (node.IsList() || node.IsMap()) node.Error("a key must be a single value");
        open.Key = std::move(node);
        return;
      }
      node.Key = std::move(open.Key->Text);
      // Messages about an entry name the line of its key; a block value may start further down.
      node.Line = open.Key->Line;
      open.Key.reset();
    }
    open.Container.Items.push_back(std::move(node));
  }

  std::shared_ptr<const std::string> File_;
  std::vector<Open> Open_;
  std::map<YAML::anchor_t, Node> Anchors_;
  size_t NodeCount_ = 0;
  Node Result_;
};

}  // namespace

std::optional<Node> ParseYaml(const std::string& text, std::string file) {
  try {
    std::istringstream stream(text);
    NodeBuilder builder(file);
    YAML::Parser(stream).HandleNextDocument(builder);
    return builder.TakeResult();
  } catch (const YAML::Exception& error) {
    // Marks count lines from 0, so 11 is shown as 12. An exception without a place has line -1,
    // which becomes 1.
    ContentError(Format("{0}:{1}", file, std::max(error.mark.line, 0) + 1), error.msg);
    return std::nullopt;
  }
}

}  // namespace engine
