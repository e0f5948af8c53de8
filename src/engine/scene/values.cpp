/*
 * Turns content nodes into C++ values and back into text. BasicValue<T>::Read goes through
 * ToValue, which picks a parser by type and returns empty on a mismatch, so that errors are
 * reported in one place and the old value survives. Enums, assets and shape checks have their own
 * functions below, which report on the node themselves. ReadAsset may lead back into the Reader,
 * as an asset can be written out in place.
 */
#include "engine/scene/values.h"

#include <charconv>

namespace engine::detail {
namespace {

// Infinity has to be spelled .inf or -.inf; any other text that parses to a non-finite number is
// refused.
template <class Number>
std::optional<Number> ToNumber(const Node& node) {
  if (!node.IsScalar()) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    if (node.Text == ".inf") return Infinity;
    if (node.Text == "-.inf") return -Infinity;
    const auto number = Parse<Number>(node.Text);
    return number && std::isfinite(*number) ? number : std::nullopt;
  } else {
    return Parse<Number>(node.Text);
  }
}

/// Empty unless the node is a list of numbers.
std::vector<float> ToNumbers(const Node& node) {
  std::vector<float> numbers;
  for (const Node& item : node.Items) {
    const auto number = ToNumber<float>(item);
    // One bad item discards the whole list, so callers need to check only the size. The shape is
    // tested too because a map also has Items.
    if (!number || !node.IsList()) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

// Takes three or four numbers as they are, or hex text, whose red, green and blue are converted
// from sRGB to linear.
std::optional<Color> ToColor(const Node& node) {
  const std::vector<float> channels = ToNumbers(node);
  if (channels.size() == 3 || channels.size() == 4) {
    return Color{channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
  }
  const std::string& text = node.Text;
  // Seven characters are # with six digits, nine add two for alpha. Both fit in 32 bits.
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  uint32_t bits = 0;
  // The parse must reach the end of the text, so "#12345g" is refused.
  if (std::from_chars(text.data() + 1, text.data() + text.size(), bits, 16).ptr != text.data() + text.size())
    return {};
  // Without alpha the colour is opaque: "#ff8000" becomes 0xff8000ff, which gives red 1 and,
  // before conversion, green 128/255.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  // Alpha is not a light value, so it skips the conversion.
  return Color{SrgbToLinear(channel(24)), SrgbToLinear(channel(16)), SrgbToLinear(channel(8)), channel(0)};
}

// Each row holds two numbers, or four when it gives its own slopes. An empty list yields a curve
// without keys.
std::optional<Curve> ToCurve(const Node& node) {
  if (!node.IsList()) return std::nullopt;
  std::vector<std::vector<float>> rows;
  for (const Node& item : node.Items) {
    const size_t size = rows.emplace_back(ToNumbers(item)).size();
    if (size != 2 && size != 4) return std::nullopt;
  }
  const auto slope = [&rows](size_t from, size_t to) {
    // For the first row i - 1 wraps round to the largest size_t, which this bounds check catches,
    // so the outer slopes are 0. Rows with equal first numbers also get 0 instead of a division by
    // zero.
    if (from >= rows.size() || to >= rows.size() || rows[to][0] == rows[from][0]) return 0.0f;
    return (rows[to][1] - rows[from][1]) / (rows[to][0] - rows[from][0]);
  };
  std::vector<Curve::Key> keys;
  for (size_t i = 0; i < rows.size(); ++i) {
    const std::vector<float>& row = rows[i];
    const bool has_slopes = row.size() == 4;
    // Missing slopes come from the neighbouring rows: in [0, 0], [2, 4], [3, 4] the middle key
    // gets 2 and then 0.
    keys.push_back(
        {row[0], row[1], has_slopes ? row[2] : slope(i - 1, i), has_slopes ? row[3] : slope(i, i + 1)});
  }
  return Curve(std::move(keys));
}

// Other spellings, such as "yes" or 1, are refused.
std::optional<bool> ToBool(const Node& node) {
  if (node.Text == "true" || node.Text == "True") return true;
  if (node.Text == "false" || node.Text == "False") return false;
  return std::nullopt;
}

template <class T>
std::optional<T> ToValue(const Node& node) {
  if constexpr (std::same_as<T, bool>) {
    return ToBool(node);
  } else if constexpr (std::is_arithmetic_v<T>) {
    return ToNumber<T>(node);
  } else if constexpr (std::same_as<T, std::string>) {
    // A null node is accepted as text, unlike a list or a map.
    return node.IsScalar() || node.IsNull() ? std::optional(node.Text) : std::nullopt;
  } else if constexpr (std::same_as<T, Color>) {
    return ToColor(node);
  } else if constexpr (std::same_as<T, Curve>) {
    return ToCurve(node);
  } else if constexpr (std::same_as<T, Quaternion>) {
    const std::vector<float> n = ToNumbers(node);
    // Three numbers are Euler angles. Four are x, y, z, w, though the constructor takes w first;
    // [0, 0, 0, 2] is normalised to a w of 1.
    if (n.size() == 3) return Euler(n[0], n[1], n[2]);
    return n.size() == 4 ? std::optional(Normalized(Quaternion(n[3], n[0], n[1], n[2]))) : std::nullopt;
  } else if constexpr (std::same_as<T, std::vector<bool>>) {
    T flags;
    for (const Node& item : node.Items) {
      const auto flag = ToBool(item);
      if (!flag) return std::nullopt;
      flags.push_back(*flag);
    }
    // Tested after the loop, so an empty list gives an empty result but a map of flags is still
    // refused.
    return node.IsList() ? std::optional(flags) : std::nullopt;
  } else {
    // What is left is the vectors. A bare number goes to the constructor that takes a single
    // value; otherwise the list must have exactly as many numbers as the vector has components.
    if (const auto all = ToNumber<float>(node)) return T(*all);
    const std::vector<float> numbers = ToNumbers(node);
    if (numbers.size() != T::length()) return std::nullopt;
    T vector;
    for (int i = 0; i < T::length(); ++i) vector[i] = numbers[i];
    return vector;
  }
}

// What Name and the error messages call a type. One without a specialisation would get an empty
// text, so add it together with the instantiation below.
template <class T>
constexpr std::string_view Spelling;
template <>
constexpr std::string_view Spelling<bool> = "bool";
template <>
constexpr std::string_view Spelling<int32_t> = "int";
template <>
constexpr std::string_view Spelling<int64_t> = "int";
template <>
constexpr std::string_view Spelling<float> = "float";
template <>
constexpr std::string_view Spelling<double> = "float";
template <>
constexpr std::string_view Spelling<std::string> = "text";
template <>
constexpr std::string_view Spelling<Vector2> = "[x, y]";
template <>
constexpr std::string_view Spelling<Vector3> = "[x, y, z]";
template <>
constexpr std::string_view Spelling<Vector4> = "[x, y, z, w]";
template <>
constexpr std::string_view Spelling<Quaternion> = "rotation";
template <>
constexpr std::string_view Spelling<Color> = "colour";
template <>
constexpr std::string_view Spelling<Curve> = "curve";
template <>
constexpr std::string_view Spelling<std::vector<bool>> = "list of bool";

}  // namespace

template <class T>
std::string BasicValue<T>::Name() {
  return std::string(Spelling<T>);
}

template <class T>
void BasicValue<T>::Read(void* value, const Node& node, Reader&) {
  // Parsed in full before the assignment, so a wrong node leaves the value untouched.
  std::optional<T> read = ToValue<T>(node);
  if (!read)
    return node.Error(
        Format("wrong value{0}: expected {1}", node.Key.empty() ? "" : " for " + node.Key, Spelling<T>));
  At<T>(value) = std::move(*read);
}

template <class T>
std::string BasicValue<T>::Show(const void* value) {
  const T& shown = At<T>(value);
  if constexpr (std::same_as<T, bool>) {
    return shown ? "true" : "false";
  } else if constexpr (OneOf<T, Curve, std::vector<bool>>) {
    // Empty text means that there is nothing to show.
    return {};
  } else if constexpr (std::is_arithmetic_v<T> || std::same_as<T, std::string>) {
    return Format("{0}", shown);
  } else {
    const std::string text = Format("{0}", shown);
    // Swaps the first and last characters for the brackets that content uses: "(1, 2)" would
    // become "[1, 2]". The formatted text must therefore have an enclosing pair.
    return "[" + text.substr(1, text.size() - 2) + "]";
  }
}

// The member bodies are visible only in this file, so a type that is used elsewhere but not listed
// here would fail to link.
template struct BasicValue<bool>;
template struct BasicValue<int32_t>;
template struct BasicValue<int64_t>;
template struct BasicValue<float>;
template struct BasicValue<double>;
template struct BasicValue<std::string>;
template struct BasicValue<Vector2>;
template struct BasicValue<Vector3>;
template struct BasicValue<Vector4>;
template struct BasicValue<Quaternion>;
template struct BasicValue<Color>;
template struct BasicValue<Curve>;
template struct BasicValue<std::vector<bool>>;

// A list combines flags by OR, so [1, 4] gives 5 and an empty list 0. Otherwise a name is tried
// before a number, and a number is accepted even if no enumerator has it.
std::optional<int64_t> ReadEnum(const Node& node, std::span<const Enumerator> enumerators) {
  if (node.IsList()) {
    int64_t bits = 0;
    // A bad item reports itself and adds no bits, while the others still count.
    for (const Node& item : node.Items) bits |= ReadEnum(item, enumerators).value_or(0);
    return bits;
  }
  if (const auto named = EnumValue(enumerators, node.Text)) return named;
  if (const auto number = ToNumber<int32_t>(node)) return number;
  std::string choices;
  for (const Enumerator& choice : enumerators)
    choices += Format("{0}{1}", choices.empty() ? "" : ", ", choice.Name);
  node.Error(Format("wrong value \"{0}\": expected one of {1}", node.Text, choices));
  return std::nullopt;
}

bool Expect(const Node& node, Node::Kind shape) {
  // Null passes as an empty list or map, but not as a single value.
  if (node.Shape == shape || (node.IsNull() && shape != Node::Kind::Scalar)) return true;
  node.Error(shape == Node::Kind::List  ? "expected a list"
             : shape == Node::Kind::Map ? "expected a map"
                                        : "expected a single value");
  return false;
}

// Accepts null for no asset, a path to load, or the asset written in place. The caller's wanted
// type must be an Asset, because the cast at the end is not checked.
std::shared_ptr<Asset> ReadAsset(const Node& node, Reader& reader, TypeTest fits, std::string_view wanted) {
  if (node.IsNull()) return nullptr;
  if (node.IsScalar()) return reader.GetAssets().LoadAsset(node.Text, fits, wanted, &node);

  std::shared_ptr<Entity> asset;
  // A map whose one key names a known type picks that type, even if the wanted type has a field of
  // the same name. Any other node is read as the wanted type's own fields.
  if (node.IsMap() && node.Items.size() == 1 && reader.Types().Find(node.Items.front().Key)) {
    // Create gives null for an abstract wanted type, which leads to the error below.
    asset = reader.ReadEntity(node, fits, wanted);
  } else if (const TypeInfo* const type = reader.Types().Find(wanted); type && (asset = type->Create())) {
    reader.ReadWhole(*type, Whole(*asset), node);
  } else {
    node.Error(Format("expected the path of a {0}", wanted));
  }
  return std::static_pointer_cast<Asset>(asset);
}

void VisitEntity(Entity* entity, const ValueType::Visitor& visitor) {
  // A null entity, or one that carries no description, has nothing to visit.
  if (entity && entity->GetTypeInfo()) entity->GetTypeInfo()->VisitFields(Whole(*entity), visitor);
}

}  // namespace engine::detail
