// An eye is a large ball that only just breaks through the skin, and the lids are shells around it.
// Whatever turns out of the opening is thus hidden inside the head.

#include "media/models/character/face.h"

namespace media {
namespace {

constexpr Vector3 HeadRadii{0.106f, 0.118f, 0.102f};
constexpr float Squareness = 2.35f;  // 2 would be an ellipsoid; more flattens the face
constexpr float EyeX = 0.047f, EyeY = 1.29f;
constexpr float EyeballRadius = 0.05f, EyeBulge = 0.0036f;

const Vector4 LashColor = Rgb(0x3A1F1A);

/// The other coordinate of a point on a rounded square of size 1.
float Rounded(float coordinate) {
  return std::pow(std::max(0.0f, 1 - std::pow(std::abs(coordinate), Squareness)), 1 / Squareness);
}

/// The head's outline at one height. Towards the chin it narrows and moves forwards.
struct Slice {
  float HalfWidth, HalfDepth, Middle;

  explicit Slice(float y) {
    const float height = (y - HeadCenter.y) / HeadRadii.y;
    const float jaw = std::pow(std::max(0.0f, -height), 3.0f);
    HalfWidth = HeadRadii.x * Rounded(height) * (1 - 0.2f * jaw);
    HalfDepth = HeadRadii.z * Rounded(height) * (1 - 0.16f * jaw);
    Middle = 0.04f * jaw;
  }
};

Vector3 FaceNormal(float x, float y) {
  constexpr float Step = 0.003f;
  return Normalized(
      Cross(OnFace(x + Step, y) - OnFace(x - Step, y), OnFace(x, y + Step) - OnFace(x, y - Step)));
}

Vector4 SkinAt(const Vector3& point) {
  const Vector2 from_cheek((std::abs(point.x) - 0.062f) / 0.03f, (point.y - 1.256f) / 0.018f);
  return Lerp(SkinColor, Rgb(0xFA8C84), point.z > 0 ? 0.62f * Ramp(1.15f, 0, length(from_cheek)) : 0);
}

/// Lights a feature like the skin beneath it, so that it looks painted on.
void LayFlat(MeshBuilder::Vertices vertices) {
  for (Vertex& vertex : vertices) vertex.Normal = FaceNormal(vertex.Position.x, vertex.Position.y);
}

void BuildSkull(MeshBuilder& mesh) {
  constexpr int Columns = 44, Rows = 30;
  mesh.Bind(Rig::Get().Head).Paint(SkinColor);
  const auto skull = mesh.Surface(Columns, Rows, [](int column, int row) {
    // The columns crowd at the front, where the outline of the eyes depends on them.
    const float turn = 2 * Share(column, Columns) - 1;
    const float angle = 180 * turn * (0.5f + 0.5f * Square(turn));
    const float y = HeadCenter.y - HeadRadii.y * Cos(180 * Share(row, Rows));
    const Slice slice(y);
    const float radius =
        std::pow(std::pow(std::abs(Sin(angle)), Squareness) + std::pow(std::abs(Cos(angle)), Squareness),
                 -1 / Squareness);
    return Vector3(slice.HalfWidth * radius * Sin(angle), y,
                   slice.Middle + slice.HalfDepth * radius * Cos(angle));
  });
  for (Vertex& vertex : skull) vertex.Color = SkinAt(vertex.Position);

  mesh.Paint(0xF8BEA2).Ellipsoid(OnFace(0, 1.263f, -0.004f), {0.0072f, 0.009f, 0.0085f}, 8);
  for (const Side side : Sides) mesh.Ellipsoid(OnSide(side, {0.103f, 1.283f, 0}), {0.009f, 0.02f, 0.014f}, 8);
}

/// A point on a sphere round the eye's middle, `up` and `across` degrees from its axis.
Vector3 OnEyeball(float across, float up, float lift) {
  return Vector3(Sin(across), Cos(across) * Sin(up), Cos(across) * Cos(up)) * (EyeballRadius + lift);
}

/// An oval band on the eyeball, between two multiples of `radii` (degrees).
MeshBuilder::Vertices EyeBand(MeshBuilder& mesh, Vector2 center, Vector2 radii, float inner, float outer,
                              int rows, float lift) {
  return mesh.Surface(20, rows, [=](int column, int row) {
    const Vector2 offset =
        Vector2(Cos(18.0f * column), Sin(18.0f * column)) * radii * Lerp(outer, inner, Share(row, rows));
    return OnEyeball(center.x + offset.x, center.y + offset.y, lift);
  });
}

void BuildEye(MeshBuilder& mesh, Side side) {
  const Frame socket = EyeSocket(side);
  const Vector2 iris(-SignOf(side) * 2.5f, -1), radii(19.5f, 22.5f);
  const auto band = [&](uint32_t top, uint32_t bottom, Vector2 center, Vector2 size, float inner, float outer,
                        int rows, float lift) {
    for (Vertex& vertex : EyeBand(mesh, center, size, inner, outer, rows, lift)) {
      vertex.Color = Lerp(Rgb(bottom), Rgb(top), Ramp(-0.017f, 0.01f, vertex.Position.y - EyeY));
      vertex.Normal = socket.Rotation * Vector3(0, 0, 1);
    }
  };
  mesh.Place(socket).Bind(Rig::Get().Of[side].Eye);
  band(0xEDE6EA, 0xFFFFFF, iris, radii, 1, 3.4f, 6, 0);
  band(0x14302C, 0x1C5646, iris, radii, 0.88f, 1, 1, 0);
  band(0x17493F, 0x7FDC9C, iris, radii, 0.46f, 0.88f, 2, 0);
  band(0x0E1A1C, 0x12302C, iris, radii, 0, 0.46f, 2, 0);
  band(0xFFFFFF, 0xFFFFFF, iris + Vector2(7, 7), {5, 5.5f}, 0, 1, 1, 0.0004f);
  band(0xE8FFF0, 0xE8FFF0, iris + Vector2(-7, -10), {2.4f, 2.4f}, 0, 1, 1, 0.0004f);
}

void BuildLids(MeshBuilder& mesh, Side side) {
  const SideBones& bones = Rig::Get().Of[side];
  const Frame socket = EyeSocket(side);
  // A strip between two elevations, each a function of the angle towards the temple.
  const auto strip = [&](float lift, int rows, auto bottom, auto top) {
    return mesh.Surface(14, rows, [&](int column, int row) {
      const float across = Lerp(-42, 42, Share(column, 14)), outwards = across * SignOf(side);
      return OnEyeball(across, Lerp(bottom(outwards), top(outwards), Share(row, rows)), lift);
    });
  };
  const auto lid = [&](MeshBuilder::Vertices vertices, float closing_turn) {
    const Frame closed = socket * Frame{{}, Euler(closing_turn, 0, 0)} * socket.Inverse();
    for (Vertex& vertex : vertices) {
      const Vector3 seen_at = closed * vertex.Position;
      vertex.Normal = closed.Inverse().Rotation * FaceNormal(seen_at.x, seen_at.y);
    }
  };
  const auto lash_bottom = [](float outwards) { return 20.5f - 0.017f * Square(outwards - 1); };
  const auto lash_top = [&](float outwards) {
    return lash_bottom(outwards) + 6.5f * Ramp(-34, -8, outwards) + 3 * Ramp(5, 30, outwards);
  };

  mesh.Place(socket).Bind(bones.UpperLid).Paint(SkinColor);
  lid(strip(0.0009f, 6, lash_bottom, [](float) { return 68.0f; }), 25);
  mesh.Paint(LashColor);
  LayFlat(strip(0.0017f, 1, lash_bottom, lash_top));
  mesh.Bind(bones.LowerLid).Paint(SkinColor);
  lid(strip(
          0.0006f, 5, [](float) { return -66.0f; },
          [](float outwards) { return -23 + 0.003f * Square(outwards); }),
      -6);
}

void BuildBrow(MeshBuilder& mesh, Side side) {
  const auto at = [&](float outwards, float up, float radius) {
    return TubePoint{OnFace(SignOf(side) * (BrowX + outwards), BrowY + up, 0.0012f), radius};
  };
  mesh.Place({}).Bind(Rig::Get().Of[side].Brow).Paint(0x7A4028);
  mesh.Tube({at(-0.02f, -0.001f, 0.0016f), at(-0.003f, 0.0025f, 0.0024f), at(0.021f, -0.003f, 0.0008f)},
            {.Sides = 4, .Smoothing = 3, .Flatness = 0.6f});
}

/// At rest the mouth is a thin line. The lip bones pull it open, and the corner bones shape it.
void BuildMouth(MeshBuilder& mesh) {
  const Rig& rig = Rig::Get();
  constexpr int Columns = 12;
  const auto across = [](int column) { return -Cos(180 * Share(column, Columns)); };
  const auto vertices = mesh.Surface(Columns, 1, [&](int column, int row) {
    const float x = across(column), thickness = 0.001f + 0.0012f * (1 - Square(x));
    return OnFace(x * MouthHalfWidth,
                  Lerp(MouthY, MouthCornerY, Square(x)) + (row == 0 ? -thickness : thickness) / 2, 0.0016f);
  });
  LayFlat(vertices);
  for (int i = 0; i < static_cast<int>(vertices.size()); ++i) {
    const bool upper = i > Columns;
    const float x = across(i % (Columns + 1));
    vertices[i].Color = Rgb(upper ? 0x6E2028 : 0xD9636A);
    vertices[i].Bones = {upper ? rig.UpperLip : rig.LowerLip, rig.Of[x < 0 ? Left : Right].MouthCorner,
                         1 - std::pow(std::max(0.0f, 1 - Square(x)), 0.7f)};
  }
}

}  // namespace

Vector3 OnFace(float x, float y, float lift) {
  const Slice slice(y);
  return {x, y, slice.Middle + slice.HalfDepth * Rounded(x / slice.HalfWidth) + lift};
}

Frame EyeSocket(Side side) {
  const float x = SignOf(side) * EyeX;
  const Vector3 normal = FaceNormal(x, EyeY);
  return {OnFace(x, EyeY) - normal * (EyeballRadius - EyeBulge), LookRotation(normal)};
}

void BuildFace(MeshBuilder& mesh) {
  BuildSkull(mesh);
  for (const Side side : Sides) {
    BuildEye(mesh, side);
    BuildLids(mesh, side);
    BuildBrow(mesh, side);
  }
  BuildMouth(mesh);
}

}  // namespace media
