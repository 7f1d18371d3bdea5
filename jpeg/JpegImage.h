#pragma once
#include <memory>
#include <vector>

#include "platform/base/SysUtils.h"
#include "platform/pictures/PictureSampling.h"
#include "platform/vcl/graphics/Bitmap.h"
#include "platform/vcl/graphics/Image.h"

// A picture decoded apart from the control that shows it, on any thread: the painted bitmap (none when the
// decode failed) and the errors its control is to show, in the order they arose.
struct DecodedPicture {
    std::unique_ptr<TBitmap> Bitmap;
    std::vector<Exception> Errors;
};

// Decodes the file as assigning FileName to a qvTJpegImage with this requested size does, showing nothing.
DecodedPicture DecodePicture(const AnsiString& fileName, double targetWidth, double targetHeight);

// Decodes the picture file straight into `target` through the plan, upright, and shows the errors as
// assigning FileName does. False when the picture could not be decoded; the target may then hold some of its
// rows.
bool PaintPictureFile(const AnsiString& fileName, TBitmap& target, const SamplingPlan& plan);

// An image control whose FileName names the picture it shows. Files the platform knows load as they are;
// others are decoded as JPEG and loaded as the BMP file they make. It shows the decoder's errors.
class TJpegImage : public TImage {
public:
    explicit TJpegImage(TComponent* owner) : TImage(owner) {}

    const AnsiString& FileName() const { return fileName_; }
    // Shows any error itself; the name is emptied only when a decoded picture could not be finished or loaded.
    void SetFileName(const AnsiString& value);

protected:
    AnsiString fileName_;
};

// The image control the program uses: assigning FileName decodes a picture file into Picture()->Bitmap(), at
// TargetWidth x TargetHeight when both are above 0 and at the picture's own size otherwise. The file's first
// bytes tell its format: JPEG files are decoded by libjpeg and turned upright by their EXIF orientation, PNG
// and WebP pictures have their transparent pixels laid over the desktop colour; a file of none is read as its
// extension names it ("*.png", "*.webp", else JPEG). Sizes are the upright picture's. The decoders return
// their errors; this control shows them to the user, and they never reach the caller. A picture that cannot
// be decoded leaves Picture() untouched.
class qvTJpegImage : public TJpegImage {
public:
    explicit qvTJpegImage(TComponent* owner) : TJpegImage(owner) {}

    void SetFileName(const AnsiString& value);
    // How a picture taken from elsewhere reports its errors: in their boxes, or in the log alone where the user
    // was shown them before.
    enum class ErrorReport { Box, LogOnly };
    // Takes a picture decoded elsewhere for `fileName` as if FileName had been assigned: its bitmap becomes
    // the picture's and its errors are reported now.
    void TakeDecoded(const AnsiString& fileName, DecodedPicture decoded, ErrorReport report = ErrorReport::Box);

    double TargetWidth = -1.0;
    double TargetHeight = -1.0;
};

// Puts TJpegImage on the "Extra" page of a visual designer's palette.
void Register();
