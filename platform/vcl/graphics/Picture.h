#pragma once
#include <functional>
#include <memory>

#include "Bitmap.h"

// Holds one graphic. Bitmap() makes it an empty bitmap on first use; LoadFromFile picks the graphic class
// registered for the file's extension.
class TPicture {
public:
    using GraphicFactory = std::function<std::unique_ptr<TGraphic>()>;

    TBitmap* Bitmap();
    TGraphic* Graphic() const { return graphic_.get(); }
    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    void LoadFromFile(const AnsiString& fileName);

    // Registers a graphic class for an extension given without its dot; extensions match without regard
    // to case. BMP is registered from the start.
    static void RegisterFileFormat(const AnsiString& extension, GraphicFactory factory);

private:
    std::unique_ptr<TGraphic> graphic_;
};
