/*
 * Puts a frame on an SDL window by one of two paths, fixed in the constructor: with renderer_ set,
 * pixels go through a texture, and with it null, through the window's surface. On the texture path
 * Draw uploads the pixels and leaves the copying and presenting to Repeat. On the surface path
 * Repeat shows again what the last blit left in the window's surface.
 */
#include "platform/backend/SdlWindowPainter.h"

#include <SDL.h>

#include "platform/backend/SdlError.h"

namespace backend {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

SurfaceHandle WrapFrame(Frame frame)
{
    // Rows lie without padding, so a frame 300 pixels wide has a pitch of 1200 bytes. Freeing the
    // surface leaves the pixels alone; they must outlive it.
    return SurfaceHandle(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(frame.Pixels), frame.Width,
                                                            frame.Height, 32, frame.Width * 4, SDL_PIXELFORMAT_RGB888));
}

void SdlWindowPainter::RendererDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }

void SdlWindowPainter::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

SdlWindowPainter::SdlWindowPainter(SDL_Window* window, bool throughRenderer) : window_(window)
{
    if (!throughRenderer)
        return;
    // No vertical sync: a frame is shown once, when it changes, and must not wait for the compositor.
    renderer_.reset(SDL_CreateRenderer(window, -1, 0));
    if (!renderer_)
        ThrowSdlError("Cannot draw the window");
}

SdlWindowPainter::~SdlWindowPainter() = default;

void SdlWindowPainter::Draw(Frame frame)
{
    if (!renderer_) {
        // Asked for at every draw, since a resize of the window makes the earlier surface invalid.
        SDL_Surface* const client = SDL_GetWindowSurface(window_);  // owned by the window
        const SurfaceHandle source = WrapFrame(frame);
        if (client == nullptr || !source || SDL_BlitSurface(source.get(), nullptr, client, nullptr) != 0 ||
            SDL_UpdateWindowSurface(window_) != 0)
            ThrowSdlError("Cannot draw the window");
        return;
    }
    if (!texture_ || textureWidth_ != frame.Width || textureHeight_ != frame.Height) {
        texture_.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                         frame.Width, frame.Height));
        if (!texture_)
            ThrowSdlError("Cannot draw the window");
        // The size is noted only once the texture exists; after a failed creation texture_ is
        // null, so the next Draw tries again.
        textureWidth_ = frame.Width;
        textureHeight_ = frame.Height;
    }
    if (SDL_UpdateTexture(texture_.get(), nullptr, frame.Pixels, frame.Width * 4) != 0)
        ThrowSdlError("Cannot draw the window");
    Repeat();
}

void SdlWindowPainter::Repeat()
{
    if (!renderer_) {
        SDL_UpdateWindowSurface(window_);
        return;
    }
    // Before the first Draw there is no picture to repeat.
    if (!texture_)
        return;
    // The texture fills the window, whose size is the frame's.
    if (SDL_RenderCopy(renderer_.get(), texture_.get(), nullptr, nullptr) != 0)
        ThrowSdlError("Cannot draw the window");
    SDL_RenderPresent(renderer_.get());
}

}  // namespace backend
