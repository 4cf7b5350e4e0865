#pragma once

#include <memory>

#include "platform/graphics/draw_list.h"

struct SDL_Window;

namespace vantor {

/// The graphics card behind a window, on the desktop or off the screen.
class Display {
 public:
  enum class Kind { Desktop, Offscreen };

  /// Opens it hidden. Throws a one-line reason if there is no display or nothing to draw with.
  Display(Kind kind, int width, int height);
  ~Display();

  /// Makes the list's changes to the textures, and draws it into `area`.
  void Draw(DrawList& list, const PixelBox& area);
  void Present();
  /// What was drawn and not yet presented.
  Bitmap Read(const PixelBox& area) const;
  /// The largest centred area of those proportions, in real pixels.
  PixelBox Letterbox(int width, int height) const;
  SDL_Window* NativeWindow() const;

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace vantor
