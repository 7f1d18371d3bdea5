#include "jpeg/JpegImage.h"

#include <climits>

#include "jpeg/JpegDecoder.h"
#include "jpeg/JpegPainter.h"
#include "jpeg/PictureError.h"
#include "platform/vcl/controls/Registration.h"

namespace {

// A paint size in whole pixels: truncated toward zero, and 0 for sizes that are no size at all.
int WholePixels(double size)
{
    if (!(size >= 1.0))
        return 0;
    return size >= INT_MAX ? INT_MAX : static_cast<int>(size);
}

// Paints the file upright through the plan, keeping the error the decoder met. True when the rows were
// painted, even if the decode failed after them.
bool PaintKeepingErrors(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan,
                        std::vector<Exception>& errors)
{
    PaintResult painted = qvTJpeg().PaintSampled(fileName, target, plan);
    if (painted.Error)
        errors.push_back(std::move(*painted.Error));
    return painted.Painted;
}

}  // namespace

DecodedPicture DecodePicture(const AnsiString& fileName, double targetWidth, double targetHeight)
{
    const bool fitted = targetWidth > 0 && targetHeight > 0;
    auto bitmap = std::make_unique<TBitmap>();
    DecodedPicture decoded;
    // A fitted picture has its size before it is read: a drawing without a size of its own is drawn at it. A
    // size no bitmap can have is refused as the decode would refuse it.
    try {
        if (fitted)
            bitmap->SetSize(WholePixels(targetWidth), WholePixels(targetHeight));
    } catch (const Exception& error) {
        decoded.Errors.push_back(error);
        return decoded;
    }
    const SamplingPlan plan = [&](int width, int height) {
        const int paintWidth = fitted ? WholePixels(targetWidth) : width;
        const int paintHeight = fitted ? WholePixels(targetHeight) : height;
        bitmap->SetSize(paintWidth, paintHeight);
        return paintWidth > 0 && paintHeight > 0 ? FittedSampling(width, height, paintWidth, paintHeight)
                                                 : PictureSampling{};
    };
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
    const JpegDecodeResult decoded = jpeg.Decode(value);
    if (!decoded) {
        ShowPictureError(*decoded.Error, value);
        return;
    }
    TMemoryStream stream;
    const BmpWriteResult written = jpeg.WriteBmp(&stream);
    if (written.WriteError)
        ShowPictureError(*written.WriteError, value);
    // A picture that could not be finished or loaded is no picture of this name.
    const auto forget = [&](const Exception& error) {
        fileName_.clear();
        ShowPictureError(error, value);
    };
    if (written.FinishError)
        return forget(*written.FinishError);
    if (written.WriteError)
        return;
    try {
        Picture()->Bitmap()->LoadFromStream(&stream);
    } catch (const Exception& error) {
        forget(error);
    }
}

void qvTJpegImage::SetFileName(const AnsiString& value)
{
    TakeDecoded(value, DecodePicture(value, TargetWidth, TargetHeight));
}

void qvTJpegImage::TakeDecoded(const AnsiString& fileName, DecodedPicture decoded, ErrorReport report)
{
    fileName_ = fileName;
    if (decoded.Bitmap)
        Picture()->Bitmap()->Swap(*decoded.Bitmap);
    for (const Exception& error : decoded.Errors)
        report == ErrorReport::Box ? ShowPictureError(error, fileName) : LogPictureError(error, fileName);
}

void Register() { RegisterComponents("Extra", {"TJpegImage"}); }
