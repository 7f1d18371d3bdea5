#pragma once
#include <memory>

#include "platform/vcl/graphics/Bitmap.h"

// Holds one graphic. Bitmap() makes it an empty bitmap on first use; LoadFromFile reads a BMP file, whose
// extension matches without regard to case.
class TPicture {
public:
    TBitmap* Bitmap();
    TGraphic* Graphic() const { return graphic_.get(); }
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    void LoadFromFile(const AnsiString& fileName);

private:
    std::unique_ptr<TGraphic> graphic_;
};
