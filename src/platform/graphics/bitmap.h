#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace vantor {

/// A colour as textures and vertices hold it: red, green and blue are already multiplied by alpha,
/// so filtering leaves no dark fringe, and a colour of alpha zero adds its light to what is behind.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  bool operator==(const Pixel&) const = default;
};

/// Whole pixels, counted from the top left.
struct PixelBox {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Rows of pixels, from the top.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});
  /// At the size that its root states. Throws if the text cannot be read.
  static Bitmap FromSvg(std::string_view svg);

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y * width + x)]; }
  Pixel At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }

  /// The box around all that is not clear, with a pixel to spare where there is one.
  PixelBox InkBounds() const;
  /// Where the box reaches past an edge, that edge is repeated.
  Bitmap Cropped(const PixelBox& box) const;
  void TurnGrey();
  void TurnWhite();
  /// Without its alpha, packed for speed rather than size. Throws if it cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

}  // namespace vantor
