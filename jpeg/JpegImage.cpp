#include "jpeg/JpegImage.h"

#include "jpeg/JpegPainter.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Registration.h"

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
        Application->ShowException(error);
    }
}

void qvTJpegImage::SetFileName(const AnsiString& value)
{
    fileName_ = value;
    try {
        qvTJpeg jpeg;
        if (!jpeg.Decode(value))
            return;
        if (TargetWidth > 0 && TargetHeight > 0) {
            jpeg.PaintWidth = TargetWidth;
            jpeg.PaintHeight = TargetHeight;
        }
        jpeg.PaintBitmap(Picture()->Bitmap());
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
}

void Register() { RegisterComponents("Extra", {"TJpegImage"}); }
