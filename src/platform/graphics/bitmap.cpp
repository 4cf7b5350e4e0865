/*
 * Rasterises SVG text into premultiplied pixels, then trims, recolours or saves them. `FromSvg`
 * multiplies the colours by alpha once, on the way in, and the recolouring methods rely on that.
 * `InkBounds` yields a box that `Cropped` can take, though `Cropped` also accepts boxes that reach
 * outside the picture.
 */
#include "platform/graphics/bitmap.h"

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "platform/graphics/sdl_handle.h"

namespace vantor {
namespace {

constexpr std::uint8_t kOpaque = 255;

std::uint8_t Times(int channel, int alpha) {
  // Adding 127 rounds to the nearest: 101 at alpha 128 is 50.7 and becomes 51. A full channel of
  // 255 gives exactly the alpha.
  return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

}  // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width * height), fill) {}

Bitmap Bitmap::FromSvg(std::string_view svg) {
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  const SdlSurface surface(IMG_LoadSVG_RW(stream));
  // The loader leaves the stream open. Closing it before the check frees it on failure too.
  SDL_RWclose(stream);
  if (!surface) FailWithSdlError("cannot rasterise it");

  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // A surface's rows may be padded, so each one is found by its pitch rather than its width.
    const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    Pixel* to = bitmap.pixels.data() + static_cast<std::ptrdiff_t>(y) * bitmap.width;
    for (int x = 0; x < bitmap.width; ++x, from += sizeof(Pixel)) {
      // Most of a picture is clear, which the new bitmap already is, or solid.
      const std::uint8_t alpha = from[3];
      if (alpha == 0) continue;
      to[x] = alpha == kOpaque ? Pixel{from[0], from[1], from[2], alpha}
                               : Pixel{Times(from[0], alpha), Times(from[1], alpha),
                                       Times(from[2], alpha), alpha};
    }
  }
  return bitmap;
}

PixelBox Bitmap::InkBounds() const {
  // The bounds start inside out, so the first pixel found sets them all, and `right` stays -1 if
  // there is none.
  int left = width, right = -1, top = height, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  // A clear bitmap still gives a box of one pixel, never an empty one.
  if (right < 0) return {0, 0, 1, 1};
  left = std::max(left - 1, 0);
  top = std::max(top - 1, 0);
  // One of the two added is for the spare pixel, the other makes the end exclusive. Ink in columns
  // 3 to 5 of 10 gives left 2 and width 5, which is columns 2 to 6.
  return {left, top, std::min(right + 2, width) - left, std::min(bottom + 2, height) - top};
}

// This bitmap must hold at least one pixel unless the box is empty, as there is otherwise no edge
// to repeat.
Bitmap Bitmap::Cropped(const PixelBox& box) const {
  Bitmap part(box.width, box.height);
  // The columns of the box that lie within this bitmap are copied a row at a time.
  const int inside = std::clamp(-box.x, 0, box.width);
  // For a width of 10 and a box at -2 that is 14 wide, `inside` is 2 and `beyond` 12: ten columns
  // are copied and two on each side repeat the edge. A box wholly to one side makes both equal,
  // and nothing is copied.
  const int beyond = std::clamp(width - box.x, inside, box.width);
  for (int y = 0; y < box.height; ++y) {
    const Pixel* from =
        pixels.data() + static_cast<std::ptrdiff_t>(std::clamp(box.y + y, 0, height - 1)) * width;
    Pixel* to = part.pixels.data() + static_cast<std::ptrdiff_t>(y) * box.width;
    const auto edge = [&](int x) { to[x] = from[std::clamp(box.x + x, 0, width - 1)]; };
    for (int x = 0; x < inside; ++x) edge(x);
    std::copy(from + box.x + inside, from + box.x + beyond, to + inside);
    for (int x = beyond; x < box.width; ++x) edge(x);
  }
  return part;
}

void Bitmap::TurnGrey() {
  for (Pixel& pixel : pixels) {
    // The weights add up to 256, so white stays 255. No channel exceeds its alpha, so the
    // brightness does not either, and the pixel stays premultiplied.
    const int brightness = (77 * pixel.r + 150 * pixel.g + 29 * pixel.b) / 256;
    pixel.r = pixel.g = pixel.b = static_cast<std::uint8_t>(brightness);
  }
}

void Bitmap::TurnWhite() {
  // White multiplied by alpha is the alpha itself, so only the shape is left.
  for (Pixel& pixel : pixels) pixel.r = pixel.g = pixel.b = pixel.a;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
  constexpr std::size_t kChannels = 3;
  std::vector<std::uint8_t> rgb(pixels.size() * kChannels);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    // Relies on `Pixel` starting with red, green and blue in that order. Being premultiplied, they
    // look as if laid over black.
    std::memcpy(&rgb[i * kChannels], &pixels[i], kChannels);
  }
  png_image image{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(width),
                  .height = static_cast<png_uint_32>(height),
                  .format = PNG_FORMAT_RGB,
                  .flags = PNG_IMAGE_FLAG_FAST};
  if (!png_image_write_to_file(&image, file.c_str(), 0, rgb.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), image.message));
  }
}

}  // namespace vantor
