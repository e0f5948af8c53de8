/*
 * Turns the registry's type descriptions into one Markdown page. The constructor makes a sample of
 * each registered type to pick its chapter, then stores the described text under a type name;
 * describing a type also enters the record types of its fields, which enter theirs in turn. `Text`
 * only joins what is stored, so the entries must be in place before it runs. The maps are sorted,
 * which gives each chapter name order whatever order the registry has.
 */
#include "type_reference.h"

#include <array>
#include <map>

#include "engine/fsm/fsm_state.h"
#include "engine/timeline/timeline_track.h"

namespace tools {
namespace {

using namespace engine;

constexpr std::string_view Preface = R"(# Reference

Every type that content may name. [Authoring](authoring.md) says how values are written. An empty default is none,
empty or unbound. Made by `build/lirra-content reference > docs/reference.md`.
)";

// The order here is the order on the page and must match `Openings`; `ChapterCount` stays last
// because it sizes both arrays.
enum Chapter : size_t { Components, Actions, Clips, DataAssets, Others, Records, ChapterCount };

constexpr std::array<std::string_view, ChapterCount> Openings{
    "## Components\n\nEach also takes `enabled`.",
    "## Actions\n\nFor a state's `do`: see [state machines](authoring/state-machines.md).",
    "## Clips\n\nEach also takes `at`, `for` and `name`: see [timelines](authoring/timelines.md).",
    "## Data assets",
    "## Other types\n\nAnimator state behaviours, and the like.",
    "## Records\n\nThe maps that the keys above take."};

void Append(std::string& list, std::string_view item, std::string_view separator = ", ") {
  if (!list.empty()) list += separator;
  list += item;
}

std::string TypeCell(const ValueType& type) {
  if (!type.Choices) return type.Name();
  std::string choices;
  for (const Enumerator& choice : type.Choices()) Append(choices, choice.Name);
  return choices;
}

std::string DefaultCell(const FieldInfo& field, void* defaults) {
  if (field.IsRequired()) return "required";
  // `defaults` may be null, and a type may lack `Show`; both leave the cell empty, as does a shown
  // pair of quotes, which is an empty string.
  const std::string shown = defaults && field.Type().Show ? field.Type().Show(field.Address(defaults)) : "";
  return shown.empty() || shown == "\"\"" ? "" : "`" + shown + "`";
}

std::string NotesCell(const FieldInfo& field) {
  std::string notes;
  // Limits come first, so a range of 0 to 5 with one note reads `0 to 5; note`.
  if (const auto& limits = field.GetLimits()) notes = Format("{0} to {1}", limits->Min, limits->Max);
  for (const std::string& note : field.Notes()) Append(notes, note, "; ");
  return notes;
}

/// Keeps a cell's text from being read as markup.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char letter : text) {
    if (letter == '|' || letter == '<' || letter == '$') escaped += '\\';
    escaped += letter;
  }
  return escaped;
}

class ReferenceWriter {
 public:
  explicit ReferenceWriter(const Registry& registry) {
    for (const auto& [name, type] : registry.All()) AddRegistered(name, *type);
    // Entered by hand so that it is listed even when no field leads to it; if one already has,
    // this adds nothing.
    AddRecord(TypeOf<FsmState>());
  }

  std::string Text() const {
    std::string text(Preface);
    for (size_t chapter = 0; chapter < ChapterCount; ++chapter) {
      text += Format("\n{0}\n", Openings[chapter]);
      for (const auto& [name, entry] : Entries_[chapter])
        text += Format("\n### {0}\n{1}", Escaped(name), entry);
    }
    return text;
  }

 private:
  void AddRegistered(const std::string& name, const TypeInfo& type) {
    const std::unique_ptr<Entity> sample = type.Create();
    if (!sample) return;
    // Tracks are caught before the general choice below, and are listed under the name of their
    // clip type, with the track's own name in the text.
    if (const auto* const track = dynamic_cast<const TimelineTrack*>(sample.get())) {
      const TypeInfo& clip = track->ClipType();
      Entries_[Clips][std::string(clip.Name())] = Format("\nTrack: `{0}`.\n", name) + Describe(clip);
      return;
    }
    const Chapter chapter = IsA<Component>(*sample)   ? Components
                            : IsA<FsmAction>(*sample) ? Actions
                            : IsA<Asset>(*sample)     ? DataAssets
                                                      : Others;
    Entries_[chapter][name] = Describe(type);
  }

  void AddRecord(const TypeInfo& type) {
    // It is entered before it is described, since a record may hold others of its kind.
    const auto [entry, is_new] = Entries_[Records].try_emplace(std::string(type.Name()));
    // `Describe` may add more records to this same map; `entry` stays valid because inserting into
    // a `std::map` moves no element.
    if (is_new) entry->second = Describe(type);
  }

  std::string Describe(const TypeInfo& type) {
    std::string text =
        type.AllFields().empty() ? "" : "\n| Key | Type | Default | Notes |\n|---|---|---|---|\n";
    // Held here for the whole loop, since `DefaultCell` gets only a bare pointer to it.
    const std::shared_ptr<void> defaults = type.Defaults();
    for (const FieldInfo& field : type.AllFields()) {
      text += Format("| `{0}` | {1} | {2} | {3} |\n", field.Key(), Escaped(TypeCell(field.Type())),
                     DefaultCell(field, defaults.get()), Escaped(NotesCell(field)));
      if (field.Type().Record) AddRecord(field.Type().Record());
    }

    std::string handlers;
    for (const HandlerInfo& handler : type.Handlers()) {
      Append(handlers, Format("`{0}({1})`", handler.Name, handler.Argument ? handler.Argument->Name() : ""));
    }
    return handlers.empty() ? text : text + Format("\nHandlers: {0}.\n", handlers);
  }

  std::array<std::map<std::string, std::string>, ChapterCount> Entries_;
};

}  // namespace

std::string WriteTypeReference(const Registry& registry) { return ReferenceWriter(registry).Text(); }

}  // namespace tools
