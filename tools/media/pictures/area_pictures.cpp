#include "media/pictures/area_pictures.h"

#include <cctype>
#include <string>

#include "media/pictures/area_sketches.h"

namespace media {
namespace {

/// A saved position, named as the retry book asks for it, and the positions that can follow it.
struct Position {
  std::string_view Name;
  std::vector<std::string_view> Next;
};

// Keep in step with content/Tables/Areas.yaml and RetryAreas.yaml.
const Position Route[] = {
    {"Hall-Gallery+Workshop", {"Gallery", "Workshop"}},
    {"Gallery", {"Workshop", "Stage"}},
    {"Workshop", {"Gallery", "Stage"}},
    {"Stage", {"Parlour"}},
    {"Parlour", {"Garden"}},
    {"Garden", {}},
};

constexpr float PageWidth = 800;
constexpr float PageHeight = 400;

std::string_view AreaOf(std::string_view position) { return position.substr(0, position.find('-')); }

std::string FileName(std::string_view name) {
  std::string file_name;
  for (const char letter : name) file_name += static_cast<char>(std::tolower(letter));
  return file_name + ".png";
}

void MakeSlotPicture(const std::filesystem::path& folder, std::string_view area) {
  Canvas canvas(384, 288);
  PaintAreaSketch(canvas, area, {0, 0}, 384);
  canvas.Save(folder / FileName(area));
}

/// A photograph taped to the page.
void Paste(Canvas& page, std::string_view position, float center_x) {
  const Vector2 size(280, 210);
  const Vector2 corner = Vector2(center_x, PageHeight / 2) - size / 2.0f;
  page.Rectangle(corner - 6.0f, size + 20.0f, Rgb(0x000000, 0.25f), 4);
  page.Rectangle(corner - 10.0f, size + 20.0f, Rgb(0xFFFDF6), 2);
  PaintAreaSketch(page, AreaOf(position), corner, size.x);
  page.Rectangle({center_x - 36, corner.y - 22}, {72, 22}, Rgb(0xE0B070, 0.7f));
}

/// With a previous position, that is on the left and an arrow leads on to the current one.
void MakeRetryPage(const std::filesystem::path& folder, std::string_view current, std::string_view previous) {
  Canvas page(PageWidth, PageHeight, Rgb(0xF0E2C4));
  if (previous.empty()) {
    Paste(page, current, PageWidth / 2);
    return page.Save(folder / FileName(current));
  }
  Paste(page, previous, PageWidth / 4);
  Paste(page, current, PageWidth * 3 / 4);
  const Vector2 tip(PageWidth / 2 + 26, PageHeight / 2);
  page.Line({tip - Vector2(52, 0), tip}, 6, Rgb(0x6A4A34));
  page.Line({tip - Vector2(16, 16), tip, tip - Vector2(16, -16)}, 6, Rgb(0x6A4A34));
  page.Save(folder / FileName(std::string(current) + "]" + std::string(previous)));
}

}  // namespace

void MakeAreaPictures(const std::filesystem::path& bundles) {
  const std::filesystem::path slots = bundles / "outgamesavebase";
  const std::filesystem::path pages = bundles / "retryareaimages";
  MakeSlotPicture(slots, "outgamesavebase");
  for (const Position& position : Route) {
    MakeSlotPicture(slots, AreaOf(position.Name));
    MakeRetryPage(pages, position.Name, "");
    MakeRetryPage(pages, position.Name, position.Name);  // after going back to the previous area
    for (const std::string_view next : position.Next) MakeRetryPage(pages, next, position.Name);
  }
}

}  // namespace media
