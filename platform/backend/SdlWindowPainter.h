#pragma once
#include "platform/backend/Backend.h"

#include <memory>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace backend {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using SurfaceHandle = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Lends the frame's pixels to SDL without copying them; SDL only reads from a surface it blits.
SurfaceHandle WrapFrame(Frame frame);

// Shows frames of window pixels in one SDL window. On X11 the frame is blitted into the window's surface in
// memory. SDL's Wayland driver has no such surface without GL, so there the frame goes through SDL's renderer
// (Mesa renders in software where there is no GPU) and a streaming texture of the frame's size.
class SdlWindowPainter {
public:
    // Makes the renderer where the window needs one; call it before the window is shown, since SDL may make
    // the window anew for GL. Throws Exception with SDL's reason.
    SdlWindowPainter(SDL_Window* window, bool throughRenderer);
    ~SdlWindowPainter();
    SdlWindowPainter(const SdlWindowPainter&) = delete;
    SdlWindowPainter& operator=(const SdlWindowPainter&) = delete;

    void Draw(Frame frame);
    // Shows the last frame again, for a window that was uncovered.
    void Repeat();

private:
    struct RendererDeleter {
        void operator()(SDL_Renderer* renderer) const;
    };
    struct TextureDeleter {
        void operator()(SDL_Texture* texture) const;
    };

    SDL_Window* window_;
    std::unique_ptr<SDL_Renderer, RendererDeleter> renderer_;  // none where the window surface is used
    std::unique_ptr<SDL_Texture, TextureDeleter> texture_;
    int textureWidth_ = 0;
    int textureHeight_ = 0;
};

}  // namespace backend
