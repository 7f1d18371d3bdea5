#pragma once
#include <optional>

#include "platform/backend/Backend.h"
#include "platform/vcl/controls/HintTimer.h"
#include "platform/vcl/graphics/Font.h"

// The window a hint's tip shows in. It is a window of its own, since a tip may be far wider than the form.
class THintWindow {
public:
    // The tip hangs below the pointer's arrow, which is about this high, from the point it rests on.
    static constexpr int PointerHeight = 20;

    // Shows the tip in the font, or hides the one shown where there is none. The tip shown already stays as
    // it is.
    void Show(backend::Backend& backend, const THintTip* tip, const TFont& font);

private:
    std::optional<THintTip> shown_;
};
