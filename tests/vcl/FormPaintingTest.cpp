// A form paints the children that reach into it, and leaves unpainted those wholly outside it: the options
// below the window until it grows would otherwise load the fonts of their texts before the first frame.
#include "platform/vcl/controls/Forms.h"

#include <gtest/gtest.h>

namespace {

class CountingControl : public TControl {
public:
    using TControl::TControl;
    int Paints = 0;
    void Paint(TCanvas&) override { ++Paints; }
};

TEST(FormPainting, PaintsOnlyTheChildrenThatReachIntoTheForm)
{
    struct Case {
        const char* Where;
        int Left, Top;
        bool Painted;
    };
    for (const Case& place :
         {Case{"inside", 10, 10, true}, Case{"across the bottom right corner", 90, 70, true},
          Case{"across the top left corner", -10, -10, true}, Case{"below", 0, 80, false},
          Case{"to the right", 100, 0, false}, Case{"to the left", -20, 0, false}, Case{"above", 0, -20, false}}) {
        TForm form(nullptr);
        form.SetBounds(0, 0, 100, 80);
        auto* child = new CountingControl(&form);
        child->SetParent(&form);
        child->SetBounds(place.Left, place.Top, 20, 20);
        form.Render();
        EXPECT_EQ(child->Paints, place.Painted ? 1 : 0) << place.Where;
    }
}

}  // namespace
