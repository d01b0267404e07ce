/*
 * Lays out and draws a labelled PNG of rendered sprites. It works in two passes, since the height
 * of the image is known only when everything has its place: cells_of turns each sprite into cells
 * and Page gives them corners, then the surface is made and each cell drawn on it. Cells point
 * into the caller's vector of sprites, which must stay unchanged until the drawing is done.
 */
#include "bake/art/contact_sheet.hpp"

namespace brinco::bake {
namespace {

using engine::Vec2;

constexpr double kPageWidth = 1800;
constexpr double kGap = 10;
constexpr double kLabelHeight = 20;
constexpr double kFontSize = 15;
// An estimate, 9.3 pixels a letter, so that the layout can be worked out before there is a canvas
// to measure text on.
constexpr double kLetterWidth = 0.62 * kFontSize;
/// Screen pixels to a game pixel in a level, in the window as it opens.
constexpr double kPlayingScale = 1.44;
/// Enlarged pictures are shown texel for texel as far as they fit between these sizes.
constexpr double kSmallestSide = 150;
constexpr double kLargestSide = 860;

// One picture on the page. The corner is the top left of the picture, with the label above it, and
// is set by Page; the label stays empty for the copy at playing size.
struct Cell {
  const RenderedSprite* rendered;
  int picture;
  Vec2 size;
  std::string label;
  Vec2 corner;

  // A long name may be wider than its picture: 30 letters claim 279 pixels, which keeps the next
  // label clear of it.
  double width() const { return std::max(size.x, label.size() * kLetterWidth); }
};

Vec2 size_of(const Surface& surface) {
  return {static_cast<double>(cairo_image_surface_get_width(surface.get())),
          static_cast<double>(cairo_image_surface_get_height(surface.get()))};
}

std::vector<Cell> cells_of(const RenderedSprite& rendered, int most_pictures) {
  const engine::Sprite& sprite = rendered.sprite;
  const Vec2 texels = size_of(rendered.pictures.front());
  const double side = std::max(texels.x, texels.y);
  // The longer side is brought between the limits and the proportions are kept: 100 texels grow to
  // 150, 400 stay, and 1720 shrink to 860.
  const Vec2 enlarged = texels * (std::clamp(side, kSmallestSide, kLargestSide) / side);
  const int shown = std::min(sprite.pictures, most_pictures);
  std::vector<Cell> cells;
  for (int i = 0; i < shown; ++i) {
    // Spreads the shown pictures over the whole animation: 20 out of 50 gives 0, 2, 5, 7, 10 and
    // so on. The first is always picture 0.
    const int picture = i * sprite.pictures / shown;
    cells.push_back({&rendered, picture, enlarged, i == 0 ? sprite.name : std::to_string(picture)});
  }
  // The density is chosen for the scale at which the game shows the sprite in a full-HD window.
  constexpr double kFullHdScale = 2.16;
  // Texels are reduced by 1.44 / 2.16, so 300 become 200. A sprite that was itself shrunk to fit
  // gets no such copy.
  if (side <= kLargestSide) {
    cells.push_back({&rendered, 0, texels * (kPlayingScale / kFullHdScale)});
  }
  return cells;
}

/// Sets cells like words on a page, keeping those of one sprite on one line where they fit.
class Page {
 public:
  void add(const std::vector<Cell>& group) {
    double width = 0;
    for (const Cell& cell : group) width += cell.width() + kGap;
    // First tries to keep the group together on a new line; the call for each cell then breaks up
    // a group that is wider than the page.
    make_room(width);
    for (Cell cell : group) {
      make_room(cell.width());
      cell.corner = pen_ + Vec2{0, kLabelHeight};
      pen_.x += cell.width() + kGap;
      bottom_ = std::max(bottom_, cell.corner.y + cell.size.y + kGap);
      cells_.push_back(cell);
    }
  }

  const std::vector<Cell>& cells() const { return cells_; }
  double height() const { return bottom_; }

 private:
  // Starts a line below the lowest cell so far. On a line that is still empty this changes
  // nothing, so a cell wider than the page leaves no blank line above it.
  void make_room(double width) {
    if (pen_.x + width > kPageWidth) pen_ = {kGap, bottom_};
  }

  std::vector<Cell> cells_;
  Vec2 pen_{kGap, kGap};
  double bottom_ = kGap;
};

void draw_label(cairo_t* canvas, const Cell& cell) {
  cairo_set_source_rgb(canvas, 1, 1, 1);
  cairo_move_to(canvas, cell.corner.x, cell.corner.y - (kLabelHeight - kFontSize));
  cairo_show_text(canvas, cell.label.c_str());
  // Showing text leaves a current point behind it, which must not become part of the next path.
  cairo_new_path(canvas);
}

void draw_shape(cairo_t* canvas, const Cell& cell) {
  const engine::Box& bounds = cell.rendered->sprite.bounds;
  for (const Vec2 corner : cell.rendered->sprite.shape.corners()) {
    // Maps the sprite's own coordinates onto the cell: with bounds from -50 to 50 and a cell 150
    // wide, x = 0 lands 75 pixels from its left edge. The first call only sets the starting point,
    // as the path is empty.
    cairo_line_to(canvas, cell.corner.x + (corner.x - bounds.left) / bounds.size().x * cell.size.x,
                  cell.corner.y + (corner.y - bounds.top) / bounds.size().y * cell.size.y);
  }
  cairo_close_path(canvas);
  cairo_set_source_rgb(canvas, 0, 1, 0);
  cairo_stroke(canvas);
}

void draw_cell(cairo_t* canvas, const Cell& cell, bool shapes) {
  constexpr double kWindowShade = 0.06;
  const Surface& picture = cell.rendered->pictures[cell.picture];
  cairo_save(canvas);
  cairo_rectangle(canvas, cell.corner.x, cell.corner.y, cell.size.x, cell.size.y);
  cairo_clip(canvas);
  // A faint shade makes the extent of the picture visible where it is transparent.
  cairo_set_source_rgba(canvas, 0, 0, 0, kWindowShade);
  cairo_paint(canvas);
  // The scale applies to the picture alone; the shape is drawn after it is undone, so its line is
  // equally thick at any enlargement.
  cairo_save(canvas);
  cairo_translate(canvas, cell.corner.x, cell.corner.y);
  cairo_scale(canvas, cell.size.x / size_of(picture).x, cell.size.y / size_of(picture).y);
  cairo_set_source_surface(canvas, picture.get(), 0, 0);
  cairo_paint(canvas);
  cairo_restore(canvas);
  if (shapes) draw_shape(canvas, cell);
  cairo_restore(canvas);
}

void paint_sky(cairo_t* canvas) {
  cairo_set_source_rgb(canvas, 0.56, 0.44, 0.64);
  cairo_paint(canvas);
}

}  // namespace

void write_contact_sheet(const std::vector<RenderedSprite>& sprites, const ContactOptions& options,
                         const std::filesystem::path& path) {
  Page page;
  for (const RenderedSprite& sprite : sprites) page.add(cells_of(sprite, options.most_pictures));

  // Must follow the loop above, which fixes the height.
  const Surface surface = make_surface(kPageWidth, static_cast<int>(page.height()));
  const Canvas canvas(cairo_create(surface.get()));
  paint_sky(canvas.get());
  cairo_set_font_size(canvas.get(), kFontSize);
  for (const Cell& cell : page.cells()) {
    draw_label(canvas.get(), cell);
    draw_cell(canvas.get(), cell, options.shapes);
  }
  write_png(surface, path);
}

}  // namespace brinco::bake
