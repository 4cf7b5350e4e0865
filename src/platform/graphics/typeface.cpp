/*
 * Measures and renders single characters through SDL_ttf at one fixed size. Each character is
 * looked up in the letter font first and falls back on the symbol font, and its metrics and image
 * come from the same face. Kerning and cap height come from the letter font alone.
 */
#include "platform/graphics/typeface.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>

#include "platform/graphics/sdl_handle.h"

namespace vantor {
namespace {

using Face = SdlHandle<TTF_Font, TTF_CloseFont>;

struct FontLibrary {
  FontLibrary() {
    if (TTF_Init() != 0) FailWithSdlError("cannot read fonts");
  }
  FontLibrary(const FontLibrary&) = delete;
  ~FontLibrary() { TTF_Quit(); }
};

Face Open(const std::string& file) {
  Face face(TTF_OpenFont(file.c_str(), Typeface::kEmPixels));
  if (!face) throw std::runtime_error("missing font " + file);
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

// Distances from the pen and the baseline, in pixels; `left` is negative when a glyph begins
// before the pen. All stay zero if the font gives no metrics.
struct Metrics {
  int left = 0;
  int right = 0;
  int bottom = 0;
  int top = 0;
  int advance = 0;
};

Metrics Measure(TTF_Font* face, char32_t code) {
  Metrics m;
  TTF_GlyphMetrics32(face, code, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
  return m;
}

}  // namespace

struct Typeface::Faces {
  TTF_Font* For(char32_t code) const {
    return (TTF_GlyphIsProvided32(letters.get(), code) ? letters : symbols).get();
  }

  // Declared first so that SDL_ttf starts before the fonts open and quits after they close.
  FontLibrary library;
  Face letters = Open(VANTOR_LETTER_FONT);
  Face symbols = Open(VANTOR_SYMBOL_FONT);
};

Typeface::Typeface() : faces(std::make_unique<Faces>()) {}

Typeface::~Typeface() = default;

int Typeface::Advance(char32_t code) const { return Measure(faces->For(code), code).advance; }

int Typeface::Kerning(char32_t left, char32_t right) const {
  if (left == ' ' || right == ' ') return 0;
  // The font keeps its pairs in a table that only whole strings are shaped with. The spaces around
  // the letters keep overhangs out of the measure.
  const auto width = [this](std::initializer_list<char32_t> letters) {
    // Holds a space, up to two letters, a space, and the zero that ends the string, which is there
    // because the rest of the array starts as zero.
    std::array<Uint16, 5> text{' '};
    *std::copy(letters.begin(), letters.end(), text.begin() + 1) = ' ';
    int pixels = 0;
    TTF_SizeUNICODE(faces->letters.get(), text.data(), &pixels, nullptr);
    return pixels;
  };
  // With s for a space and k for the kerning, this is (2s + L + R + k) - (2s + L) - (2s + R) + 2s,
  // which leaves k.
  return width({left, right}) - width({left}) - width({right}) + width({});
}

int Typeface::CapHeight() const { return Measure(faces->letters.get(), 'H').top; }

GlyphImage Typeface::Render(char32_t code) const {
  TTF_Font* face = faces->For(code);
  const SdlSurface surface(TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}));
  if (!surface) return {Bitmap(1, 1)};

  const Metrics metrics = Measure(face, code);
  // The pen moves right by whatever hangs out on the left: a `left` of -3 gives a penX of 3. A
  // glyph taller than the font's ascent pushes the baseline down to its own top.
  GlyphImage image{Bitmap(surface->w, surface->h), std::max(0, -metrics.left),
                   std::max(TTF_FontAscent(face), metrics.top)};
  for (int y = 0; y < surface->h; ++y) {
    // Pitch counts bytes and may exceed the width, so rows are found by it, at four bytes to a
    // pixel. The text is white, so its shape is all in the alpha, the top byte of each pixel.
    const auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
    for (int x = 0; x < surface->w; ++x) image.bitmap.At(x, y).a = static_cast<Uint8>(row[x] >> 24);
  }
  return image;
}

}  // namespace vantor
