#include "jpeg/JpegImage.h"

#include <climits>

#include "jpeg/ExifOrientation.h"
#include "jpeg/JpegPainter.h"
#include "jpeg/PictureError.h"
#include "jpeg/PictureFormat.h"
#include "platform/vcl/controls/Registration.h"
#include "platform/vcl/graphics/PngReader.h"
#include "platform/vcl/graphics/WebpReader.h"

namespace {

// A paint size in whole pixels: truncated toward zero, and 0 for sizes that are no size at all.
int WholePixels(double size)
{
    if (!(size >= 1.0))
        return 0;
    return size >= INT_MAX ? INT_MAX : static_cast<int>(size);
}

// Paints the file upright through the plan and, for a JPEG file, finishes the decompression, keeping the
// error that stops either. True when the rows were painted, even if finishing failed after them.
bool PaintKeepingErrors(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan,
                        std::vector<Exception>& errors)
{
    bool painted = false;
    try {
        switch (FormatOfFile(fileName)) {
        case PictureFormat::Png: PaintPngFile(fileName, target, plan, clBackground); return true;
        case PictureFormat::Webp: PaintWebpFile(fileName, target, plan, clBackground); return true;
        case PictureFormat::Jpeg: break;
        }
        qvTJpeg jpeg;
        const StoredPainter paint = [&](TBitmap& stored, const SamplingPlan& storedPlan) {
            jpeg.PaintSampled(fileName, stored, storedPlan);
        };
        PaintUpright(paint, target, plan, ExifOrientation(fileName));
        painted = true;
        jpeg.Finish();
    } catch (const Exception& error) {
        errors.push_back(error);
    }
    return painted;
}

}  // namespace

DecodedPicture DecodePicture(const AnsiString& fileName, double targetWidth, double targetHeight)
{
    const bool fitted = targetWidth > 0 && targetHeight > 0;
    auto bitmap = std::make_unique<TBitmap>();
    const SamplingPlan plan = [&](int width, int height) {
        const int paintWidth = fitted ? WholePixels(targetWidth) : width;
        const int paintHeight = fitted ? WholePixels(targetHeight) : height;
        bitmap->SetSize(paintWidth, paintHeight);
        return paintWidth > 0 && paintHeight > 0 ? FittedSampling(width, height, paintWidth, paintHeight)
                                                 : PictureSampling{};
    };
    DecodedPicture decoded;
    if (PaintKeepingErrors(fileName, *bitmap, plan, decoded.Errors))
        decoded.Bitmap = std::move(bitmap);
    return decoded;
}

bool PaintPictureFile(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan)
{
    std::vector<Exception> errors;
    const bool painted = PaintKeepingErrors(fileName, target, plan, errors);
    for (const Exception& error : errors)
        ShowPictureError(error, fileName);
    return painted;
}

void TJpegImage::SetFileName(const AnsiString& value)
{
    fileName_ = value;
    try {
        Picture()->LoadFromFile(value);
        return;
    } catch (const Exception&) {
        // The platform knows no JPEG files, nor damaged ones of its own: both go to the decoder, which says
        // what is wrong with them.
    }
    TJpeg jpeg;
    TMemoryStream stream;
    try {
        if (jpeg.Decode(value) && jpeg.WriteBmp(&stream))
            Picture()->Bitmap()->LoadFromStream(&stream);
    } catch (const Exception& error) {
        fileName_.clear();
        ShowPictureError(error, value);
    }
}

void qvTJpegImage::SetFileName(const AnsiString& value)
{
    TakeDecoded(value, DecodePicture(value, TargetWidth, TargetHeight));
}

void qvTJpegImage::TakeDecoded(const AnsiString& fileName, DecodedPicture decoded)
{
    fileName_ = fileName;
    if (decoded.Bitmap)
        Picture()->Bitmap()->Swap(*decoded.Bitmap);
    for (const Exception& error : decoded.Errors)
        ShowPictureError(error, fileName);
}

void Register() { RegisterComponents("Extra", {"TJpegImage"}); }
