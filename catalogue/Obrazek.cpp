#include "catalogue/Obrazek.h"

#include <utility>

#include "platform/vcl/graphics/Canvas.h"

Obrazek::Obrazek(const AnsiString& fileName, DecodedPicture thumbnail, qvTJpegImage::ErrorReport report)
    : Thumbnail(std::make_unique<TBitmap>()), Decoder(std::make_unique<qvTJpegImage>(nullptr))
{
    Decoder->TargetWidth = ThumbnailWidth;
    Decoder->TargetHeight = ThumbnailHeight;
    WasDecoded = thumbnail.Bitmap != nullptr;
    Decoder->TakeDecoded(fileName, std::move(thumbnail), report);
    Thumbnail->SetWidth(ThumbnailWidth);
    Thumbnail->SetHeight(ThumbnailHeight);
    Thumbnail->Canvas()->Draw(0, 0, Decoder->Picture()->Bitmap());
    // The thumbnail holds the pixels now: a thousand pictures would otherwise keep each twice.
    Decoder->Picture()->Bitmap()->SetSize(0, 0);
}
