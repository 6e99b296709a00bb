/*
 * Builds the whole card in its constructor, from top to bottom: the title, then a table or a note,
 * then the button. Each part starts where the last one ended, and the final position gives the
 * card's height. The scores are turned into text at once, so the span need not outlive the call.
 */
#include "desktop/services/leaderboard_view.h"

#include "engine/display/shape.h"

#include <fmt/format.h>

#include <array>

namespace desktop {

using namespace engine;

namespace {

// Positions across are measured from the card's middle: a row reaches from -250 to 250, and the
// scores end 25 short of its edge.
constexpr double rowWidth = 500;
constexpr double rowHeight = 46;
constexpr double titleHeight = 84;
constexpr double footerHeight = 104;
constexpr double rankX = -195;
constexpr double scoreRight = 225;

constexpr std::array medals{Color::hex(0xffc845), Color::hex(0xc9cfd8), Color::hex(0xe0a070)};

/// Each of these two begins at `top`, and returns where it ends.
double addEmptyNote(Group& card, double top)
{
    card.add<Text>("No scores yet. Play, and be the first!",
                   TextStyle{.font = {systemFont, 25}, .color = CardModal::ink}, Vec2{0, top + rowHeight});
    return top + 2 * rowHeight;
}

double addTable(Group& card, double top, Leaderboard::Format format, std::span<const double> scores)
{
    const bool isTime = format == Leaderboard::Format::milliseconds;
    const TextStyle heading{.font = {systemFontBold, 17}, .color = CardModal::accent};
    card.add<Text>("RANK", heading, Vec2{rankX, top + 14});
    // Anchored at its right edge, so that it lines up with the figures below, whatever their
    // length.
    card.add<Text>(isTime ? "TIME" : "SCORE", heading, Vec2{scoreRight, top + 14}).anchor.x = 1;
    top += 32;

    // From a `top` of 84, the heading ends at 116 and three rows end at 254.
    for (std::size_t place = 0; place < scores.size(); ++place, top += rowHeight) {
        auto& row = card.add<Group>(Vec2{0, top + rowHeight / 2});
        if (place % 2 == 0)
            row.add<Shape>(Rect::around({}, {rowWidth, rowHeight}),
                           Paint{.fill = CardModal::accent.faded(0.1), .cornerRadius = 10});
        const bool hasMedal = place < medals.size();
        if (hasMedal)
            row.add<Shape>(Rect::around({rankX, 0}, {36, 36}), Paint{.fill = medals.at(place), .cornerRadius = 18});
        row.add<Text>(std::to_string(place + 1), TextStyle{.font = {systemFontBold, 22}, .color = CardModal::ink},
                      Vec2{rankX, 0});

        const std::string score = isTime ? clockText(Millis(scores[place])) : fmt::format("{:.0f}", scores[place]);
        const TextStyle style{.font = {hasMedal ? systemFontBold : systemFont, 26}, .color = CardModal::ink};
        row.add<Text>(score, style, Vec2{scoreRight, 0}).anchor.x = 1;
    }
    return top;
}

}  // namespace

LeaderboardView::LeaderboardView(Stage& stage, const Leaderboard& board, std::span<const double> scores)
    : CardModal(stage)
{
    card.add<Text>(board.title, TextStyle{.font = {systemFontBold, 34}, .color = ink}, Vec2{0, titleHeight / 2 + 4});

    // `first` must not be asked for more than the span holds.
    scores = scores.first(std::min(scores.size(), mostRows));
    const double bottom =
        scores.empty() ? addEmptyNote(card, titleHeight) : addTable(card, titleHeight, board.format, scores);

    // Two scores end at 208, which puts the button at 256 and the card's lower edge at 312.
    addClosingButton("Close", {0, bottom + footerHeight / 2 - 4});
    finishCard(bottom + footerHeight);
}

}  // namespace desktop
