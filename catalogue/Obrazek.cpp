#include "catalogue/Obrazek.h"

#include "platform/vcl/Canvas.h"

Obrazek::Obrazek(const AnsiString& fileName)
    : Thumbnail(std::make_unique<TBitmap>()), Decoder(std::make_unique<qvTJpegImage>(nullptr))
{
    Decoder->TargetWidth = ThumbnailWidth;
    Decoder->TargetHeight = ThumbnailHeight;
    Decoder->SetFileName(fileName);
    Thumbnail->SetWidth(ThumbnailWidth);
    Thumbnail->SetHeight(ThumbnailHeight);
    Thumbnail->Canvas()->Draw(0, 0, Decoder->Picture()->Bitmap());
}
