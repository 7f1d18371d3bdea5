#pragma once
#include "platform/vcl/Image.h"
#include "platform/vcl/SysUtils.h"

// An image control whose FileName names the picture it shows. Files the platform knows load as they are;
// others are decoded as JPEG and loaded as the BMP file they make.
class TJpegImage : public TImage {
public:
    explicit TJpegImage(TComponent* owner) : TImage(owner) {}

    const AnsiString& FileName() const { return fileName_; }
    // Shows any error itself; the name is emptied only when a decoded picture could not be finished or loaded.
    void SetFileName(const AnsiString& value);

protected:
    AnsiString fileName_;
};

// The image control the program uses: assigning FileName decodes a JPEG file into Picture()->Bitmap(), at
// TargetWidth x TargetHeight when both are above 0 and at the picture's own size otherwise. Errors are shown
// to the user and never reach the caller; a picture that cannot be decoded leaves Picture() untouched.
class qvTJpegImage : public TJpegImage {
public:
    explicit qvTJpegImage(TComponent* owner) : TJpegImage(owner) {}

    void SetFileName(const AnsiString& value);

    double TargetWidth = -1.0;
    double TargetHeight = -1.0;
};

// Puts TJpegImage on the "Extra" page of a visual designer's palette.
void Register();
