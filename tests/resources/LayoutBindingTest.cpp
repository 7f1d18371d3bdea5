/*
 * Reads form layouts as text with ReadLayoutNames and checks the names it yields, the C++ header
 * LayoutBindingHeader writes from them, and the errors for malformed layouts. One sample layout
 * feeds both the reading and the header test, so a change to it affects the expectations of both.
 * The malformed layouts are small texts of their own, each with one fault on a known line.
 */
#include "LayoutBinding.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// The caption holds an equals sign, a doubled quote and the word On, none of which may be taken
// for syntax or an event. Opcja is nested two levels deep, and FormCreate and Nacisk are each
// bound twice.
const char* const Layout = R"(object okno: Tokno
  Caption = 'On = it''s not an event'
  OnCreate = FormCreate
  object Ramka: TPanel
    OnMouseDown = Nacisk
    object Opcja: TCheckBox
      OnClick = FormCreate
      OnMouseDown = Nacisk
    end
  end
  object Siatka: TDrawGrid
    OnDrawCell = SiatkaDrawCell
  end
end
)";

// Controls come out as one flat list in the order of the text, whatever their nesting, and the
// form is kept apart from them. So Opcja, inside Ramka, comes before Siatka.
TEST(LayoutBinding, ReadsTheFormItsControlsAndEachHandlerOnceWithItsKind)
{
    const LayoutNames names = ReadLayoutNames(Layout);
    EXPECT_EQ(names.Form.Name, "okno");
    EXPECT_EQ(names.Form.Class, "Tokno");
    ASSERT_EQ(names.Controls.size(), 3u);
    const std::pair<const char*, const char*> controls[] = {
        {"Ramka", "TPanel"}, {"Opcja", "TCheckBox"}, {"Siatka", "TDrawGrid"}};
    for (std::size_t i = 0; i < names.Controls.size(); ++i) {
        EXPECT_EQ(names.Controls[i].Name, controls[i].first);
        EXPECT_EQ(names.Controls[i].Class, controls[i].second);
    }
    using Kind = LayoutNames::HandlerKind;
    // The layout has five event lines but three handlers, listed by first appearance. FormCreate
    // serves OnCreate and OnClick, which are both Notify events, so sharing it is no conflict.
    ASSERT_EQ(names.Handlers.size(), 3u);
    EXPECT_EQ(names.Handlers[0].Name, "FormCreate");
    EXPECT_EQ(names.Handlers[0].Kind, Kind::Notify);
    EXPECT_EQ(names.Handlers[1].Name, "Nacisk");
    EXPECT_EQ(names.Handlers[1].Kind, Kind::Mouse);
    EXPECT_EQ(names.Handlers[2].Name, "SiatkaDrawCell");
    EXPECT_EQ(names.Handlers[2].Kind, Kind::DrawCell);
}

// The expected pieces are searched for as exact text, line breaks included, so a change in the
// generator's spacing fails here too. The handler arrays are matched from their size to their
// closing braces, which also shows that a handler bound twice is entered once.
TEST(LayoutBinding, TheHeaderNamesEveryControlAndHandlerAsAMemberOfTheClass)
{
    const std::string header = LayoutBindingHeader(ReadLayoutNames(Layout), "app/okno.h", "OknoBinding");
    for (const char* expected : {
             "#include \"app/FormBinding.h\"\n#include \"app/okno.h\"\n",
             "static_assert(std::is_same_v<decltype(Tokno::Opcja), TCheckBox*>, \"Tokno::Opcja is the layout's "
             "TCheckBox\");\n",
             "static_assert(std::is_same_v<decltype(&Tokno::Nacisk), FormBinding<Tokno>::MouseHandler::Function>, "
             "\"Tokno::Nacisk is a handler of the layout's Mouse events\");\n",
             "{\"Ramka\", &BindControl<Tokno, TPanel, &Tokno::Ramka>},\n",
             "{\"Opcja\", &BindControl<Tokno, TCheckBox, &Tokno::Opcja>},\n",
             "{\"Siatka\", &BindControl<Tokno, TDrawGrid, &Tokno::Siatka>},\n",
             "std::array<FormBinding<Tokno>::NotifyHandler, 1> NotifyHandlers{{\n    {\"FormCreate\", "
             "&Tokno::FormCreate},\n}};",
             "std::array<FormBinding<Tokno>::MouseHandler, 1> MouseHandlers{{\n    {\"Nacisk\", &Tokno::Nacisk},\n}};",
             "std::array<FormBinding<Tokno>::DrawCellHandler, 1> DrawCellHandlers{{\n    {\"SiatkaDrawCell\", "
             "&Tokno::SiatkaDrawCell},\n}};",
             "inline constexpr FormBinding<Tokno> OknoBinding{",
         })
        EXPECT_NE(header.find(expected), std::string::npos) << expected << "\nin\n" << header;
}

TEST(LayoutBinding, ALayoutItCannotBindIsRefusedWithTheLineOfTheFault)
{
    const struct {
        const char* What;
        const char* Layout;
        const char* Message;
    } cases[] = {
        {"empty", "\n  \n", "2: error: the layout is empty"},
        {"no object first", "Caption = 'x'\n", "1: error: expected \"object Name: Class\""},
        {"no class", "object okno\nend\n", "1: error: expected \"object Name: Class\""},
        {"unclosed", "object okno: Tokno\n  object Opcja: TCheckBox\n  end\n", "3: error: the layout ends inside"},
        {"text after the end", "object okno: Tokno\nend\nend\n", "3: error: text after the form's end"},
        {"no value", "object okno: Tokno\n  Caption\nend\n", "2: error: expected \"Property = value\""},
        {"unknown event", "object okno: Tokno\n  OnPaint = Rysuj\nend\n", "2: error: unknown event OnPaint"},
        {"a text for a handler", "object okno: Tokno\n  OnClick = 'Klik'\nend\n",
         "2: error: OnClick needs a handler's name"},
        {"one handler, two kinds", "object okno: Tokno\n  OnClick = Klik\n  OnMouseDown = Klik\nend\n",
         "3: error: Klik is bound to events of two kinds"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        try {
            ReadLayoutNames(c.Layout);
            // Reached only when nothing was thrown. An exception of another type passes the
            // handler below and fails the test through the framework.
            ADD_FAILURE() << "read";
        } catch (const std::runtime_error& error) {
            // Only the start is compared, so a message may go on with details after the part given
            // in the table.
            EXPECT_TRUE(std::string_view(error.what()).starts_with(c.Message)) << error.what();
        }
    }
}

}  // namespace
