/*
 * Opens an SDL window with an accelerated renderer and turns frames of plain data into calls on
 * it. Draw first makes the texture changes waiting in the list, then fits the logical screen to
 * the given area and sends its batches in order, so later ones paint over earlier ones. Read
 * belongs between Draw and Present, while the frame is still in the renderer. Window, renderer,
 * textures and index buffers live together in Parts and last from frame to frame.
 */
#include "platform/graphics/display.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/graphics/sdl_handle.h"

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace vantor {
namespace {

// Names the order of the bytes in memory, red first on any machine, so textures and pictures read
// back share one layout.
constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_RGBA32;

/// The graphics driver never frees what it makes on first use. While this lives, the leak checker
/// looks away.
#ifdef __SANITIZE_ADDRESS__
using InsideDriver = __lsan::ScopedDisabler;
#else
// Empty without the sanitizer, so the guards cost nothing; they are then unused variables, hence
// the maybe_unused on each.
struct InsideDriver {};
#endif

/// SDL's video system, for as long as this lives.
class Video {
 public:
  explicit Video(Display::Kind kind) {
    const bool offscreen = kind == Display::Kind::Offscreen;
    const bool driverChosen = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
    if (offscreen) {
      // Override priority beats an SDL_VIDEODRIVER in the environment, to which an ordinary hint
      // would give way.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
      // A program that only takes pictures must still die of a signal.
      SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!driverChosen && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
      // SDL would fall back on a window that nobody can see.
      throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    } else if (!driverChosen) {
      // SDL tries the names from left to right, so X11 is preferred even in a Wayland session and
      // Wayland serves when X11 fails.
      SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The driver is chosen in this call, so the driver hints must come before it. If it throws,
    // the destructor does not run, and there is no started subsystem to quit.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailWithSdlError("no display");
    // These take effect when a window is created, so they belong after the start of video and
    // before Display opens its window. Batches are painted in order and need no depth buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
      SDL_GL_SetAttribute(channel, 8);
    }
  }
  Video(const Video&) = delete;
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// Source plus destination times (1 - source alpha), for colours already multiplied by their alpha.
// Half-transparent white is stored as (128, 128, 128, 128) and gives 128 over black; ordinary
// alpha blending would multiply again and give about 64.
SDL_BlendMode PremultipliedBlend() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect ToSdl(const PixelBox& box) { return {box.x, box.y, box.width, box.height}; }

}  // namespace

// The order of the members matters, because they are destroyed from last to first: textures before
// their renderer, the renderer before its window, and video after them all. Destroying a renderer
// frees its textures, so a texture handle that outlived it would free one twice.
struct Display::Parts {
  explicit Parts(Kind kind) : video(kind) {}

  void Apply(const TextureChange& change) {
    const SDL_Rect box = ToSdl(change.box);
    // An id not seen before gets an empty handle here, which Create then fills. Create on an id in
    // use replaces the old texture and frees it.
    auto& texture = textures[change.texture];
    switch (change.kind) {
      case TextureChange::Kind::Create:
        texture.reset(SDL_CreateTexture(renderer.get(), kPixelFormat, SDL_TEXTUREACCESS_STATIC,
                                        box.w, box.h));
        if (!texture || SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend()) != 0) {
          FailWithSdlError("cannot make a texture");
        }
        break;
      case TextureChange::Kind::Write:
        // The row length is taken from the box, so the bitmap must be exactly as wide as the box,
        // with no padding between rows.
        SDL_UpdateTexture(texture.get(), &box, change.bitmap.pixels.data(),
                          box.w * static_cast<int>(sizeof(Pixel)));
        break;
      case TextureChange::Kind::Destroy:
        textures.erase(change.texture);
        break;
    }
  }

  Video video;
  SdlHandle<SDL_Window, SDL_DestroyWindow> window;
  SdlHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
  std::unordered_map<TextureId, SdlHandle<SDL_Texture, SDL_DestroyTexture>> textures;
  /// The triangles of as many quads as the largest batch of quads yet has, and those of a batch
  /// with meshes.
  std::vector<int> quadTriangles;
  std::vector<int> mixedTriangles;
};

// Each step needs the one before: video, then window, then renderer. If a later step throws,
// `parts` releases what was already made. Off the screen there is no vsync, so Present is not held
// to a display's refresh.
Display::Display(Kind kind, int width, int height) {
  [[maybe_unused]] const InsideDriver inside{};
  parts = std::make_unique<Parts>(kind);
  const bool desktop = kind == Kind::Desktop;
  const Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL |
                       (desktop ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : 0);
  parts->window.reset(
      SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags));
  if (!parts->window) FailWithSdlError("cannot open a window");
  parts->renderer.reset(
      SDL_CreateRenderer(parts->window.get(), -1,
                         SDL_RENDERER_ACCELERATED | (desktop ? SDL_RENDERER_PRESENTVSYNC : 0)));
  if (!parts->renderer) FailWithSdlError("cannot draw with OpenGL");
}

Display::~Display() = default;

void Display::Draw(DrawList& list, const PixelBox& area) {
  [[maybe_unused]] const InsideDriver inside{};
  for (const TextureChange& change : list.textureChanges) parts->Apply(change);
  // Draining the list keeps a second Draw of it from making the same changes again. If Apply
  // throws, this is not reached and the changes stay in the list.
  list.textureChanges.clear();

  SDL_Renderer* renderer = parts->renderer.get();
  const SDL_Rect viewport = ToSdl(area);
  // SDL multiplies a viewport by the scale in force, so last frame's scale must go first for
  // `area` to mean real pixels.
  SDL_RenderSetScale(renderer, 1, 1);
  SDL_RenderSetViewport(renderer, &viewport);
  // A list 1080 wide in an area 540 wide gets a scale of 0.5, so a corner at x = 1000 lands 500
  // pixels from the area's left edge. The list's width and height must not be zero.
  SDL_RenderSetScale(renderer, static_cast<float>(area.width) / static_cast<float>(list.width),
                     static_cast<float>(area.height) / static_cast<float>(list.height));
  SDL_SetRenderDrawColor(renderer, list.background.r, list.background.g, list.background.b, 255);
  // Clearing ignores the viewport, so the bars around the area take the background colour too.
  SDL_RenderClear(renderer);

  constexpr int kStride = sizeof(Vertex);
  static_assert(sizeof(Pixel) == sizeof(SDL_Color));
  for (const Batch& batch : list.batches) {
    const std::span<const int> triangles =
        TrianglesOf(list, batch, parts->quadTriangles, parts->mixedTriangles);
    const Vertex& first = list.vertices[batch.firstVertex];
    // SDL reads position, colour and texture place straight out of the Vertex array, stepping one
    // whole Vertex at a time. The pointers start at the batch's first corner, which is why the
    // indices count from there. A batch whose texture is not in the map, perhaps destroyed by this
    // same list, makes `at` throw.
    SDL_RenderGeometryRaw(renderer, parts->textures.at(batch.texture).get(), &first.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.colour), kStride, &first.u,
                          kStride, static_cast<int>(batch.vertexCount), triangles.data(),
                          static_cast<int>(triangles.size()), sizeof(int));
  }
}

void Display::Present() {
  [[maybe_unused]] const InsideDriver inside{};
  SDL_RenderPresent(parts->renderer.get());
}

Bitmap Display::Read(const PixelBox& area) const {
  Bitmap bitmap(area.width, area.height);
  const SDL_Rect box = ToSdl(area);
  [[maybe_unused]] const InsideDriver inside{};
  if (SDL_RenderReadPixels(parts->renderer.get(), &box, kPixelFormat, bitmap.pixels.data(),
                           area.width * static_cast<int>(sizeof(Pixel))) != 0) {
    FailWithSdlError("cannot read the picture back");
  }
  return bitmap;
}

// The smaller of the two ratios makes both sides fit. For 1080 by 1920 in an output of 1920 by
// 1080 it is 0.5625, which gives 608 by 1080 with its left edge at 656. Both arguments must be
// positive; the floor of 1 keeps the area from vanishing in a tiny window.
PixelBox Display::Letterbox(int width, int height) const {
  int across = 0, down = 0;
  SDL_GetRendererOutputSize(parts->renderer.get(), &across, &down);
  const double scale =
      std::min(static_cast<double>(across) / width, static_cast<double>(down) / height);
  const int fittedWidth = std::max(1, static_cast<int>(std::lround(width * scale)));
  const int fittedHeight = std::max(1, static_cast<int>(std::lround(height * scale)));
  return {(across - fittedWidth) / 2, (down - fittedHeight) / 2, fittedWidth, fittedHeight};
}

SDL_Window* Display::NativeWindow() const { return parts->window.get(); }

}  // namespace vantor
