/*
 * Reads rooms, parts and sprite manifests from small texts written to a temporary folder, and
 * compares the result or the error with what is expected. The room readers take their kinds from
 * assemble(), so no session is started here. Tables of Mistake pair a faulty text with the message
 * it must give. Line numbers count from the first line of the text, so adding a line to one moves
 * them.
 */
#include "engine/content_files.hpp"

#include "engine/room_file.hpp"
#include "engine/sprite_manifest.hpp"
#include "engine/toy.hpp"
#include "support/matchers.hpp"
#include "support/temporary_folder.hpp"

namespace brinco::engine {
namespace {

constexpr auto fails_with = test::fails_with<DataError>;

class ContentFiles : public Toy {
 protected:
  std::filesystem::path write(std::string_view text) const {
    return folder.write("SAMPLE.toml", text);
  }

  /// Reads a room that holds the part `outer`; `inner` is the list of the part within that.
  Room read_with_inner(const std::string& inner) const {
    // The part passes 'W{rest}' on as the kind, and the room gives rest as ALL, so inner sees
    // {kind} as WALL.
    folder.write("parts/outer.toml",
                 "place = [{ part = 'inner', x = 20, y = 5, with = { kind = 'W{rest}' } }]");
    folder.write("parts/inner.toml", "\nplace = [" + inner + ']');
    return read_room(assemble(), write(R"(size = 100
        place = [{ part = "outer", x = 100, with = { rest = "ALL" } }, { kind = "A" }])"));
  }

  test::TemporaryFolder folder;
};

struct Mistake {
  const char* text;
  const char* message;
};

TEST_F(ContentFiles, GiveASpriteItsMeasuresWithoutAPicture) {
  const std::vector<Sprite> sprites = read_sprite_manifest(write(R"(
density = 1
[[sprite]]
name = "UP_{09..10}"
size = [20, 40]
origin = [10, 40]
scale = 0.5
box = [-4, -30, 4, 0]
frames = 3
hold = 2
glaze = "shading"
[[sprite]]
name = "DOWN"
like = "UP_09"
flip = true
faded = true
)"));
  // The range gives UP_09 and UP_10, and `faded` adds DOWN_FADED after DOWN: four sprites from two
  // entries.
  ASSERT_EQ(sprites.size(), 4U);
  EXPECT_EQ(sprites[1].name, "UP_10");
  EXPECT_EQ(sprites[1].frames(), 6);
  // Size 20 by 40 about the origin (10, 40) spans -10 to 10 and -40 to 0, and the scale of 0.5
  // halves that. The box shrinks likewise, and the flip turns its -15 to 0 into 0 to 15.
  EXPECT_EQ(sprites[1].bounds, (Box{-5, -20, 5, 0}));
  EXPECT_EQ(sprites[1].shape.bounds(), (Box{-2, -15, 2, 0}));
  EXPECT_EQ(sprites[2].shape.bounds(), (Box{-2, 0, 2, 15}));
  EXPECT_EQ(sprites[2].artwork.texture, "UP_09");
  EXPECT_EQ(sprites[2].artwork.glaze, Glaze::kKeepShading);
  EXPECT_EQ(sprites[3].name, "DOWN_FADED");
  EXPECT_EQ(sprites[3].artwork.texture, "DOWN_FADED");
  EXPECT_TRUE(sprites[3].artwork.faded && sprites[3].artwork.flip);
  EXPECT_EQ(sprites[3].shape.bounds(), sprites[2].shape.bounds());
}

TEST_F(ContentFiles, NameAMistakeInARoomByFileAndLine) {
  // A missing key has no line of its own and is reported at the header of its table. For broken
  // syntax the expected text ends after the line number.
  for (const Mistake& mistake : {
           Mistake{"size = 100\nplace = [\n{kind = 'A'},\n{kind = 'Z'}]",
                   ":4: there is no kind named 'Z'"},
           {"size = 100\n[[place]]\nkind = 'A'\nx = 'left'", ":4: expected a number"},
           {"size = 100\n[[place]]\nkind = 'A'\nx = nan", ":4: expected a number"},
           {"size = 100\n\n[[place]]\nx = 1", ":3: 'kind' is missing"},
           {"size = 100\nplaec = []", ":2: unknown key 'plaec'"},
           {"\nsize = [0, 100]", ":2: a size must be positive"},
           {"size = 100\nplace = [}", ":2: "},
           {"size = 100\n[[[place]]", ":2: "},
           {"size = 100\nñ = 1", ":2: "},
       }) {
    EXPECT_THAT([&] { read_room(assemble(), write(mistake.text)); },
                fails_with(std::string("SAMPLE.toml") + mistake.message));
  }
}

TEST_F(ContentFiles, MoveAndFillInPartsAndKeepTheirOrder) {
  const Room room = read_with_inner("{ kind = '{kind}', x = 3 }");
  ASSERT_EQ(room.placements.size(), 2);
  EXPECT_EQ(room.placements[0].kind, kWall);
  // The offsets add up: 100 in the room, 20 in outer and 3 in inner.
  EXPECT_EQ(room.placements[0].at.position, (Vec2{123, 5}));
  EXPECT_EQ(room.placements[1].at.position, Vec2{});
}

TEST_F(ContentFiles, NameAMistakeInAPartByFileAndLine) {
  for (const Mistake& mistake : {
           // A name that nobody passed in stays as written, braces and all, and fails as a kind.
           Mistake{"{ kind = '{other}' }", ":2: there is no kind named '{other}'"},
           {"{ part = 'missing' }", ":2: there is no part"},
           {"{ part = 'inner' }", ":2: this part takes itself in"},
       }) {
    EXPECT_THAT([&] { read_with_inner(mistake.text); },
                fails_with(std::string("inner.toml") + mistake.message));
  }
}

TEST_F(ContentFiles, NameAMistakeInAManifestByFileAndLine) {
  const std::string head = "size = 10\ndensity = 1\n[[sprite]]\n";
  for (const Mistake& mistake : {
           Mistake{"name = 'S_{1..}'", ":4: expected a range"},
           {"name = 'S'\nlike = 'T'", ":5: no sprite T stands above"},
           {"name = 'S'\nframes = 0", ":5: expected a whole number from 1"},
           {"name = 'S'\nbox = [5, 0, -5, 1]", ":5: this box is empty"},
           {"name = 'S'\nglaze = 'gloss'", R"(:5: expected "shading" or "white")"},
           {"name = 'S'\npolygon = [[0, 0], [4, 0], [1, 1], [0, 4]]",
            ":5: a polygon must be convex"},
       }) {
    EXPECT_THAT([&] { read_sprite_manifest(write(head + mistake.text)); },
                fails_with(std::string("SAMPLE.toml") + mistake.message));
  }
}

TEST_F(ContentFiles, NameWhatIsMissing) {
  EXPECT_THAT([&] { read_room(content, folder.path() / "NONE.toml"); },
              fails_with("NONE.toml: cannot be read"));
  // An absent folder is an error even with an empty list; the next call has its folder and lacks a
  // sprite.
  EXPECT_THAT([&] { load_sprites(content, folder.path() / "art", {}); }, fails_with("/art: "));
  EXPECT_THAT([&] { load_sprites(content, folder.path(), std::vector<std::string>{"HERO"}); },
              fails_with("sprite HERO is missing"));
}

}  // namespace
}  // namespace brinco::engine
