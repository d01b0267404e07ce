/*
 * Bakes small SVG sheets from a temporary folder and checks the texels that come out, or the
 * message with which a bad sheet is refused. `bake` goes the whole way to pixels, while `picture`
 * stops at the document that would be drawn, which is enough where only the choice of font is in
 * question. Both write their body to the same path, so the files that a sheet refers to must be in
 * the folder before either is called.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/art/raster.hpp"
#include "support/matchers.hpp"
#include "support/temporary_folder.hpp"

// Fontconfig never frees a part of the configuration that it reads.
extern "C" const char* __lsan_default_suppressions() {
  // LeakSanitizer finds this hook by its plain C name, hence the `extern "C"`, and passes over
  // leaks whose call stack runs through a library of this name.
  return "leak:libfontconfig";
}

namespace brinco::bake {
namespace {

// Cairo's 32-bit texels hold alpha in the top byte, then red, green and blue. A texel that nothing
// covers is 0.
constexpr std::uint32_t kRed = 0xffff0000;
constexpr std::uint32_t kBlue = 0xff0000ff;

class ArtBaking : public testing::Test {
 protected:
  void write_svg(const std::string& name, const std::string& body) const {
    // The opening tag adds no line break, so a line number in a message counts from the body's
    // first line.
    folder_.write(name, R"(<svg xmlns="http://www.w3.org/2000/svg">)" + body + "</svg>");
  }

  /// Bakes the element A into pictures of four by one texels.
  RenderedSprite bake(const std::string& body, int pictures = 1, bool faded = false) const {
    // The sheet lies one folder down so that it can reach its neighbours through "../".
    write_svg("sub/sheet.svg", body);
    return render(Sheet(folder_.path() / "sub/sheet.svg"),
                  {.name = "A",
                   .pictures = pictures,
                   .artwork = {.elements = {"A"}, .window = {0, 0, 4, 1}, .faded = faded}});
  }

  /// The document that would be drawn of the element A.
  std::string picture(const std::string& body) const {
    write_svg("sub/sheet.svg", body);
    return Sheet(folder_.path() / "sub/sheet.svg").picture("A", {0, 0, 4, 1}, 0, false);
  }

  static std::vector<std::uint32_t> texels(const Surface& picture) {
    const auto* data =
        reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(picture.get()));
    // Copies the first row only, which is the whole of a picture one texel high. The copy outlives
    // the surface.
    return {data, data + cairo_image_surface_get_width(picture.get())};
  }

  test::TemporaryFolder folder_;
};

// The id A names a group here and a gradient in parts.svg, so texel 2 turns blue only if url(#A)
// is looked up in the part's own file. The group's translate(90 90) would carry everything out of
// the window, so the red texel also shows that the element's own transform is left out.
TEST_F(ArtBaking, PartsAndStylesComeFromAFolderAboveAndKeepTheirOwnIds) {
  folder_.write("palette.css", ".red { fill: #f00 }");
  write_svg("parts.svg", R"svg(<linearGradient id="A"><stop stop-color="#00f"/></linearGradient>
                               <rect id="part" width="1" height="1" fill="url(#A)"/>)svg");
  const RenderedSprite baked = bake(R"svg(<style>@import url(../palette.css);</style>
      <g id="A" transform="translate(90 90)">
        <rect class="red" width="1" height="1"/><use href="../parts.svg#part" x="2"/>
      </g>)svg");
  EXPECT_THAT(texels(baked.pictures[0]), testing::ElementsAre(kRed, 0, kBlue, 0));
}

TEST_F(ArtBaking, AnimationsAreSampledAlongTheirCourseAndOverruleStyles) {
  const RenderedSprite baked = bake(R"svg(<style>.red { fill: #f00 }</style>
      <g id="A"><rect class="red" width="1" height="1" transform="translate(1)">
        <animateTransform attributeName="transform" type="translate" values="0 0;4 0"
                          additive="sum"/>
        <animate attributeName="fill" values="red;blue" keyTimes="0;0.25" calcMode="discrete"/>
      </rect></g>)svg",
                                    4);
  // Picture i of 4 stands at i/4 of the course. Picture 0 adds 0 to the rect's own shift of 1.
  // Picture 2 adds 4 * 2/4 = 2, which makes 3, and is past the key time of 0.25, so it is blue.
  EXPECT_THAT(texels(baked.pictures[0]), testing::ElementsAre(0, kRed, 0, 0));
  EXPECT_THAT(texels(baked.pictures[2]), testing::ElementsAre(0, 0, 0, kBlue));
}

// The part lies outside A, so `.faded .red` reaches texel 2 only if the faded class also covers
// what a <use> brings in.
TEST_F(ArtBaking, AFadedTwinIsStyledAsFadedDownToThePartsThatItUses) {
  const std::string body = R"svg(<style>.red { fill: #f00 } .faded .red { fill: #00f }</style>
      <rect id="part" class="red" width="1" height="1"/>
      <g id="A"><rect class="red" width="1" height="1"/><use href="#part" x="2"/></g>)svg";
  EXPECT_THAT(texels(bake(body).pictures[0]), testing::ElementsAre(kRed, 0, kRed, 0));
  EXPECT_THAT(texels(bake(body, 1, true).pictures[0]), testing::ElementsAre(kBlue, 0, kBlue, 0));
}

// Each message need only contain the given text. The three sheets with a bad <style> have no
// element A, so styles must be checked before A is looked up. The rect at x="9" lies beyond the
// four-texel window and leaves the picture empty. The two paths hold two and four numbers, so
// nothing can be blended between them.
TEST_F(ArtBaking, AFaultySheetIsRefusedWithItsFault) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<g id="B"/>)", "no element A"},
      {R"(<g id="A"><use href="#gone"/></g>)", "no element gone"},
      {R"(<g id="A"><use href="gone.svg#part"/></g>)", "gone.svg"},
      {R"svg(<rect id="A" width="1" height="1" fill="url(#gone)"/>)svg", "no element gone"},
      {R"(<style>text { font-family: "Lobster Three" }</style>)", "Lobster Three"},
      {R"(<style>.label { font: bold 9px "DejaVu Sans", sans-serif }</style>)",
       "\"DejaVu Sans\" is none of the art's: Lobster Two, League Spartan"},
      {R"(<style>a:hover { font-family: "Lobster Two" }</style>)", "cannot tell"},
      {R"(<rect id="A" x="9" width="1" height="1"/>)", "empty"},
      {R"(<path id="A"><animate attributeName="d" values="M0 0;M1 1 2 2"/></path>)", "differ"},
      {"\n<g>", "sheet.svg:2"},
  };
  for (const auto& [body, fault] : cases) {
    EXPECT_THAT([&] { bake(body); }, test::fails_with(fault));
  }
}

// The font may come from the text's own class or attribute, from a group about it, through a
// <use>, or by a child selector. In the last sheet `.label` beats the later `text` rule, because a
// class outranks an element name.
TEST_F(ArtBaking, ATextIsSetInTheFontThatReachesItAsTheRendererFindsIt) {
  const std::string label = R"(<style>.label { font-family: "League Spartan" }</style>)";
  const std::string reached[] = {
      label + R"(<text id="A" class="label">15</text>)",
      R"(<style>.title { font: bold 9px "Lobster Two" }</style>
         <g id="A" class="title"><text>1</text></g>)",
      label +
          R"(<defs><text id="part">1</text></defs><g id="A" class="label"><use href="#part"/></g>)",
      R"(<style>g > text { font-family: "Lobster Two" }</style><g id="A"><text>1</text></g>)",
      R"(<text id="A" font-family="League Spartan">1</text>)",
      label + R"(<style>text { font-family: inherit }</style><text id="A" class="label">1</text>)",
  };
  for (const std::string& body : reached) EXPECT_NO_THROW(picture(body)) << body;
}

// The mirror of the test above: here a stronger `inherit` undoes the font, and nothing further out
// supplies one. An inline style beats a class, `.label.bare` beats `.label`, and a mere `text`
// rule beats the font-family attribute. Runs of spaces in the lettering are folded to one in the
// message.
TEST_F(ArtBaking, ATextInNoFontOfTheArtIsRefusedWithItsLettersAndClass) {
  const std::string label = R"(<style>.label { font-family: "League Spartan" }</style>)";
  const std::pair<std::string, std::string> cases[] = {
      // A style that lost its font.
      {R"(<style>.label { fill: #f00 }</style><g id="A"><text class="label">15</text></g>)",
       "the text \"15\" of the class \"label\" is set in no font"},
      {R"(<g id="A"><text>  Beat   level 4 </text></g>)", "\"Beat level 4\", which has no class,"},
      // A <use> passes on its own font, not that of the part's group.
      {label + R"(<defs><g class="label"><text id="part">1</text></g></defs>
                  <g id="A"><use href="#part"/></g>)",
       "\"1\""},
      {label + R"(<text id="A" class="label" style="font-family: inherit">1</text>)", "no font"},
      {label + R"(<style>.label.bare { font: inherit }</style>
                  <text id="A" class="label bare">1</text>)",
       "no font"},
      {R"(<style>text { font-family: inherit }</style>
          <text id="A" font-family="League Spartan">1</text>)",
       "no font"},
  };
  for (const auto& [body, fault] : cases) {
    EXPECT_THAT([&] { picture(body); }, test::fails_with(fault)) << body;
  }
}

}  // namespace
}  // namespace brinco::bake
