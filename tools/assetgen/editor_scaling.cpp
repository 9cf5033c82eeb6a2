// Resampling for the editor's pictures: the previews are the game's view
// shrunk to a third, and the window artwork is a view enlarged.
#include <algorithm>
#include <cmath>
#include <vector>

#include "editor_art.h"
#include "raster.h"

namespace editorart {

namespace {

// The weights with which source cells [0, n) cover the target cell that spans
// [from, to) in source units.
void Coverage(double from, double to, int n, std::vector<std::pair<int, double>>& out) {
  out.clear();
  const int first = std::max(0, static_cast<int>(std::floor(from)));
  // last is ceil(to) - 1, so a span ending exactly on a cell boundary leaves out the next cell;
  // from 1.5 to 3.0 gives cells 1 and 2 with weights 0.5 and 1.0.
  const int last = std::min(n - 1, static_cast<int>(std::ceil(to)) - 1);
  for (int i = first; i <= last; ++i) {
    const double w = std::min(to, i + 1.0) - std::max(from, static_cast<double>(i));
    // Slivers left by floating-point rounding get no entry.
    if (w > 1e-12) out.emplace_back(i, w);
  }
}

}  // namespace

Image Area_Scaled(const Image& src, double x, double y, double w, double h, int width, int height) {
  Image out(width, height, 0);
  // Column weights depend only on tx, so they are built once and reused for every row, while row
  // weights are rebuilt per row.
  std::vector<std::vector<std::pair<int, double>>> columns(width);
  for (int tx = 0; tx < width; ++tx)
    Coverage(x + w * tx / width, x + w * (tx + 1) / width, src.Width, columns[tx]);
  std::vector<std::pair<int, double>> rows;
  for (int ty = 0; ty < height; ++ty) {
    Coverage(y + h * ty / height, y + h * (ty + 1) / height, src.Height, rows);
    for (int tx = 0; tx < width; ++tx) {
      double r = 0, g = 0, b = 0, total = 0;
      for (const auto& [sy, wy] : rows)
        for (const auto& [sx, wx] : columns[tx]) {
          const std::uint32_t c = src.Get(sx, sy);
          const double k = wx * wy;
          r += Red_Of(c) * k, g += Green_Of(c) * k, b += Blue_Of(c) * k;
          total += k;
        }
      // Dividing by total keeps the average right where the region runs past the source edges; a
      // cell that covers no source cell keeps the fill 0.
      if (total > 0) out.Set(tx, ty, Colour(r / total, g / total, b / total));
    }
  }
  return out;
}

Image Smooth_Scaled(const Image& src, int width, int height) {
  Image out(width, height, 0);
  for (int ty = 0; ty < height; ++ty) {
    // Pixel centres are matched, then clamped so edge pixels repeat; shrinking 96 rows to 32 maps
    // ty 0 to 0.5 * 96 / 32 - 0.5 = 1.0.
    const double sy = std::clamp((ty + 0.5) * src.Height / height - 0.5, 0.0, src.Height - 1.0);
    // y1 only clamps when sy sits at the last row, where fy is 0.
    const int y0 = static_cast<int>(sy), y1 = std::min(y0 + 1, src.Height - 1);
    const double fy = sy - y0;
    for (int tx = 0; tx < width; ++tx) {
      const double sx = std::clamp((tx + 0.5) * src.Width / width - 0.5, 0.0, src.Width - 1.0);
      const int x0 = static_cast<int>(sx), x1 = std::min(x0 + 1, src.Width - 1);
      const double fx = sx - x0;
      // Mixed along x on both rows first, then between the rows by fy.
      const std::uint32_t top = Mix(src.Get(x0, y0), src.Get(x1, y0), fx);
      const std::uint32_t bottom = Mix(src.Get(x0, y1), src.Get(x1, y1), fx);
      out.Set(tx, ty, Mix(top, bottom, fy));
    }
  }
  return out;
}

}  // namespace editorart
