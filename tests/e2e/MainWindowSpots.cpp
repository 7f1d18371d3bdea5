/*
 * Loads the main window's layout into a form of its own and works out from the loaded controls the
 * points to click. The layout text is first scanned for handler names, so that the loader finds an
 * entry for each of them.
 */
#include "tests/e2e/MainWindowSpots.h"

#include <regex>

#include "platform/vcl/controls/FormLoader.h"
#include "platform/vcl/controls/Grids.h"
#include "tests/support/TempFolder.h"

namespace {

// The layout's handlers, each bound to nothing: only the places of the controls matter here.
TFormHandlers UnboundHandlers(const std::string& layout)
{
    TFormHandlers handlers;
    // In "OnClick = SaveClick" the group captures SaveClick.
    const std::regex handler(R"(\bOn\w+ = (\w+))");
    for (std::sregex_iterator found(layout.begin(), layout.end(), handler), end; found != end; ++found) {
        const AnsiString name = (*found)[1].str();
        // The pattern does not tell which kind of event a name serves, so each name gets an empty
        // handler in all three maps.
        handlers.Notify[name];
        handlers.Mouse[name];
        handlers.DrawCell[name];
    }
    return handlers;
}

Spot Middle(const TControl& control)
{
    const TPoint origin = control.FormOrigin();
    return {origin.X + control.Width() / 2, origin.Y + control.Height() / 2};
}

MainWindowSpots SpotsOfLayout()
{
    const std::string layout = FileText(PULVANE_SOURCE "/resources/glowna.layout");
    TForm window(nullptr);
    LoadFormLayout(window, layout, UnboundHandlers(layout));
    const auto middle = [&window](const char* name) { return Middle(*FindComponent<TControl>(window, name)); };
    const auto* grid = FindComponent<TDrawGrid>(window, "obrazki");
    const auto* save = FindComponent<TControl>(window, "BZapisz");
    const TPoint gridOrigin = grid->FormOrigin();
    // Half a default cell in from the grid's corner is the middle of its first cell; the middle of
    // the whole grid could lie on another row.
    return {
        .Grid = {gridOrigin.X + grid->DefaultColWidth / 2, gridOrigin.Y + grid->DefaultRowHeight / 2},
        .More = middle("Bwiecej"),
        .AutoRun = middle("CBrun"),
        .Scaling = middle("CBSkala"),
        .Calendar = middle("CBKalendarz"),
        .BottomLeft = middle("RBPolLD"),
        .Big = middle("RBDuzy"),
        .NameDays = middle("CBImieniny"),
        .Save = middle("BZapisz"),
        .Link = middle("Label2"),
        .SaveTop = {Middle(*save).X, save->FormOrigin().Y + 2},
    };
}

}  // namespace

const MainWindowSpots& Spots()
{
    // Computed at the first call and kept, so the layout is loaded once per process.
    static const MainWindowSpots spots = SpotsOfLayout();
    return spots;
}
