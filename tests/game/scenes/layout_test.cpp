/*
 * Opens the menu screens in four languages and three screen widths and checks that their contents
 * fit. Buttons and texts are reduced to boxes in screen coordinates; every box must lie on the
 * screen, and two may overlap only if one belongs to the other. A separate check limits how far a
 * text may have been shrunk.
 */
#include "support/playthrough.h"
#include "support/veteran.h"

namespace game {
namespace {

using engine::Button;
using engine::Text;
using testing::Combine;
using testing::Values;

/// The box of a text's letters, without the space that its font leaves above and below them.
Rect inkOf(const Text& text)
{
    // With a font size of 20, the height loses 6 units, split evenly above and below because the
    // box is rebuilt around its centre. The width is that of the widest line.
    const Rect box = text.box();
    return text.toScreen().enclose(
        Rect::around(box.centre(), {text.widestLine(), box.size().y - 0.3 * text.fontSize()}));
}

bool holds(const Rect& outer, const Rect& inner)
{
    // Two opposite corners are enough for upright rectangles.
    return outer.contains(inner.topLeft()) && outer.contains(inner.topLeft() + inner.size());
}

class Layout : public support::Playthrough, public testing::WithParamInterface<std::tuple<Language, Vec2>> {
protected:
    struct Piece {
        std::string name;
        const engine::Node* node;
        Rect box;
    };

    std::vector<Piece> shownPieces()
    {
        std::vector<Piece> pieces;
        // Buttons go in before texts. The overlap check accepts a piece inside an earlier one, so
        // a label has to come after the button that contains it.
        for (const Button* button : all<Button>())
            pieces.push_back({button->id(), button, button->boxOnScreen()});
        for (const Text* text : all<Text>())
            pieces.push_back({text->text(), text, inkOf(*text)});
        std::erase_if(pieces, [](const Piece& piece) { return !piece.node->isShown(); });
        return pieces;
    }

    void expectEachPieceHasItsOwnRoom()
    {
        const std::vector<Piece> pieces = shownPieces();
        for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
            EXPECT_TRUE(holds(runtime().stage.screen, piece->box)) << piece->name << " leaves the screen";
            for (auto earlier = pieces.begin(); earlier != piece; ++earlier) {
                if (!earlier->box.overlaps(piece->box))
                    continue;
                // A label may overlap its own button, but has to keep clear of the edge by the 8
                // units taken off here.
                EXPECT_TRUE(piece->node->isWithin(*earlier->node) && holds(earlier->box.grown(-8), piece->box))
                    << piece->name << " collides with " << earlier->name;
            }
        }
    }

    void expectTextsStayReadable()
    {
        // A style of size 20 may be drawn at 16 or more.
        for (const Text* text : onScreen<Text>())
            EXPECT_GE(text->fontSize(), 0.8 * text->style().font.size) << text->text() << " has shrunk too far";
    }
};

TEST_P(Layout, EveryScreenHoldsItsLongestTexts)
{
    const auto [language, screenPixels] = GetParam();
    device.screenPixels = screenPixels;
    givenVeteran(*this);
    launchToMenu(language);

    for (const SceneId screen :
         {SceneId::language, SceneId::menu, SceneId::kindofgame, SceneId::heroes, SceneId::powers,
          SceneId::leaderboards, SceneId::achievements, SceneId::bosses, SceneId::settings}) {
        context().globals.sendfromsettings = true;
        context().navigator.gotoScene(screen);
        wait(4s);
        SCOPED_TRACE(scene());
        expectEachPieceHasItsOwnRoom();
        expectTextsStayReadable();
    }
}

std::string nameOf(const testing::TestParamInfo<Layout::ParamType>& info)
{
    constexpr std::array names{"", "Greek", "English", "Russian", "Spanish"};
    // The width alone tells the sizes apart, as all three are 720 high. A name such as Greek960
    // has only letters and digits, as GoogleTest requires.
    const auto [language, screenPixels] = info.param;
    return names.at(static_cast<std::size_t>(language)) + std::to_string(std::lround(screenPixels.x));
}

INSTANTIATE_TEST_SUITE_P(Menus, Layout,
                         Combine(Values(Language::greek, Language::english, Language::russian, Language::spanish),
                                 Values(Vec2{960, 720}, Vec2{1280, 720}, Vec2{1600, 720})),
                         nameOf);

}  // namespace
}  // namespace game
