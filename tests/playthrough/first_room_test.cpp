/*
 * Turns the authoring guide into a playable content folder and plays the room that comes of it.
 * The YAML blocks of the page are added to the project's own content files, in a temporary folder.
 * A game started on that folder must then reach the room, take up its offer and go on to the Hall
 * without a complaint in the log.
 */
#include <fstream>
#include <sstream>

#include "engine/animation/animator.h"
#include "support/boot.h"
#include "support/folders.h"
#include "support/pictures.h"
#include "support/walkthrough/offer.h"

namespace {

using namespace test;

std::string ReadFile(const std::filesystem::path& file) {
  std::ostringstream text;
  // A file that cannot be opened gives an empty string, not an error.
  text << std::ifstream(file, std::ios::binary).rdbuf();
  return text.str();
}

/// Does what the page tells its reader to do: each YAML block begins with a comment that names its file.
void FollowPage(const std::string& page, const TemporaryFolder& content) {
  // The newline in the pattern and the language name keep a closing fence from being taken for the
  // start of a block.
  for (size_t start = page.find("```yaml\n"); start != std::string::npos;
       start = page.find("```yaml\n", start + 1)) {
    const size_t name = page.find("content/", start) + std::string_view("content/").size();
    const size_t body = page.find('\n', name);
    const std::string file = page.substr(name, body - name);
    // The added text starts with the newline that ends the file name, so it cannot run on from an
    // unfinished last line.
    content.Write(
        file, ReadFile(SourceFolder() / "content" / file) + page.substr(body, page.find("```", body) - body));
  }
}

TEST(FirstRoom, TheGuideGivesARoomThatCanBePlayed) {
  const TemporaryFolder content;
  FollowPage(ReadFile(SourceFolder() / "docs/authoring/first-room.md"), content);
  content.Write("Models/Visitor.glb", ReadFile(BuildFolder() / "media/Models/Player.glb"));

  TestGame game(1, content.Path());
  StartIn(game, "Attic");
  EXPECT_TRUE(game.Find<engine::Animator>("Furniture/Visitor")->GetCurrentStateInfo(0).IsName("sitting"));
  PointAndListen(game, "Gong/Mechanism/Offer");
  TakePicture("attic");
  User(game).Nod();
  AwaitArea(game, "Hall");
  EXPECT_THAT(game.Log().Complaints(), testing::IsEmpty());
}

}  // namespace
