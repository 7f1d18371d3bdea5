// The drawing of SVG documents by librsvg, the module "svg" (platform/pictures/SvgDecoder.h).
#include <librsvg/rsvg.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>

#include "platform/pictures/DecoderModule.h"
#include "platform/pictures/PictureLimits.h"

namespace {

struct ObjectDeleter {
    void operator()(void* object) const { g_object_unref(object); }
};

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};

struct CairoDeleter {
    void operator()(cairo_t* cairo) const { cairo_destroy(cairo); }
};

// Raises the error librsvg reported, freeing it.
[[noreturn]] void RaiseError(const AnsiString& fileName, GError* error)
{
    const AnsiString message = error ? error->message : "unknown librsvg error";
    g_clear_error(&error);
    throw Exception(Format("SVG file %s could not be drawn: %s", fileName.c_str(), message.c_str()));
}

// A size in whole pixels, its fraction rounded up, held within what a size can say.
std::uint32_t WholePixels(double size)
{
    if (!(size > 0))
        return 1;
    return static_cast<std::uint32_t>(std::min(std::ceil(size), double(INT32_MAX)));
}

// The document's own size in whole pixels, refused when it has more pixels than a picture may have; the
// target's size when it has none of its own.
std::pair<int, int> OwnSize(RsvgHandle* handle, const TBitmap& target, const AnsiString& fileName)
{
    double width = 0;
    double height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height)) {
        if (target.Empty())
            throw Exception(Format("SVG file %s has no size of its own to be drawn at", fileName.c_str()));
        return {target.Width(), target.Height()};
    }
    const std::uint32_t wholeWidth = WholePixels(width);
    const std::uint32_t wholeHeight = WholePixels(height);
    CheckPicturePixels(wholeWidth, wholeHeight);
    return {static_cast<int>(wholeWidth), static_cast<int>(wholeHeight)};
}

// Raises every error.
void PaintSvg(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan, TColor background)
{
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, ObjectDeleter> handle(rsvg_handle_new_from_file(fileName.c_str(), &error));
    if (!handle)
        RaiseError(fileName, error);
    rsvg_handle_set_dpi(handle.get(), 96);
    const auto [width, height] = OwnSize(handle.get(), target, fileName);
    const PictureSampling sampling = plan(width, height);
    const int columns = static_cast<int>(sampling.Columns.size());
    const int rows = static_cast<int>(sampling.Rows.size());
    if (columns == 0 || rows == 0)
        return;

    // Drawn straight into the painted rectangle of the target, over the background.
    TPixel* const first = target.ScanLine(sampling.Origin.Y) + sampling.Origin.X;
    const int stride = target.Width() * static_cast<int>(sizeof(TPixel));
    const std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(first), CAIRO_FORMAT_RGB24, columns, rows, stride));
    const std::unique_ptr<cairo_t, CairoDeleter> cairo(cairo_create(surface.get()));
    if (cairo_status(cairo.get()) != CAIRO_STATUS_SUCCESS)
        throw Exception(Format("SVG file %s could not be drawn: %s", fileName.c_str(),
                               cairo_status_to_string(cairo_status(cairo.get()))));
    const TPixel backdrop = ColorToPixel(background);
    cairo_set_source_rgb(cairo.get(), ((backdrop >> 16) & 0xFF) / 255.0, ((backdrop >> 8) & 0xFF) / 255.0,
                         (backdrop & 0xFF) / 255.0);
    cairo_paint(cairo.get());
    cairo_translate(cairo.get(), -sampling.Cut.X, -sampling.Cut.Y);
    cairo_scale(cairo.get(), sampling.ScaleX, sampling.ScaleY);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    const bool drawn = rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error);
    cairo_surface_flush(surface.get());
    // Cairo leaves the byte above red undefined; a bitmap's pixel has it zero.
    for (int y = 0; y < rows; ++y)
        for (TPixel *pixel = target.ScanLine(sampling.Origin.Y + y) + sampling.Origin.X, *end = pixel + columns;
             pixel != end; ++pixel)
            *pixel &= 0x00FFFFFF;
    if (!drawn)
        RaiseError(fileName, error);
}

}  // namespace

PULVANE_DECODER_MODULE(PaintSvg);
