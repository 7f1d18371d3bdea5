#include "platform/vcl/controls/HintWindow.h"

#include "platform/vcl/controls/ClassicLook.h"
#include "platform/vcl/graphics/Bitmap.h"

void THintWindow::Show(backend::Backend& backend, const THintTip* tip, const TFont& font)
{
    const std::optional<THintTip> wanted = tip ? std::optional(*tip) : std::nullopt;
    if (wanted == shown_)
        return;
    shown_ = wanted;
    if (!tip) {
        backend.HideTooltip();
        return;
    }
    TBitmap picture;
    ClassicLook::DrawTooltip(picture, tip->Text, font);
    backend.ShowTooltip(tip->PointerX, tip->PointerY + PointerHeight,
                        {picture.ScanLine(0), picture.Width(), picture.Height()});
}
