/*
 * Runs transitions, sprites and text on a bare engine and checks them at exact steps. A step is a
 * sixtieth of a second, so times turn into counts: 100 ms are 6 steps and one second is 60.
 * Callbacks write to a shared log or list, which shows both whether they ran and how often. Text
 * needs no steps, as its size is right as soon as it is made or changed.
 */
#include "engine/display/sprite.h"
#include "support/bare_engine.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using DisplayTest = support::BareEngine;

TEST_F(DisplayTest, ATransitionStartsFromWhereItsDelayFindsTheNodeAndEndsExactly)
{
    Node& node = addSquare();
    node.animate({.x = 300, .time = 1s, .delay = 500ms, .onComplete = note("arrived")});
    step(20);
    node.position = {100, 7};
    // Now 60 steps in: the delay took 30 and half of the move has run, from 100 rather than from
    // 0, so x is halfway to 300.
    step(40);
    EXPECT_NEAR(node.position.x, 200, 1e-6);
    // One step short of the full 90, so the completion must not have run yet.
    step(29);
    EXPECT_THAT(log, IsEmpty());
    step();
    // Exact on purpose: the end value is set, not summed up. y was not part of the transition and
    // keeps its 7.
    EXPECT_EQ(node.position, (Vec2{300, 7}));
    step(5);
    EXPECT_THAT(log, ElementsAre("arrived"));
}

TEST_F(DisplayTest, TransitionsEndWithTheirNodeOrWhenAGroupAroundItCancelsThem)
{
    auto& group = stage.sceneLayer.add<Group>();
    Node& cancelled = addSquare();
    group.insert(cancelled);
    cancelled.animate({.x = 120, .time = 200ms, .onComplete = note("cancelled")});
    const Handle<Node> removed = addSquare();
    // Both transitions of this node end at the sixth step. The first removes the node, so the
    // completion of the second must not run any more.
    removed->animate({.alpha = 0, .time = 100ms, .onComplete = [&] { removed.remove(); }});
    removed->animate({.y = 50, .time = 100ms, .onComplete = note("removed")});

    step(6);
    group.cancelTransitions();
    step(20);
    // Cancelled after 6 of its 12 steps, the node stays halfway instead of jumping to the end or
    // back.
    EXPECT_NEAR(cancelled.position.x, 60, 1e-6);
    EXPECT_FALSE(removed);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(DisplayTest, ASpriteLoopsOrEndsOnItsLastFrameAndMayThenRemoveItself)
{
    const auto sheet = std::make_shared<ImageSheet>(ImageSheet{
        "sheet", nullptr, SheetLayout::grid(10, 10, 2, 4), {{"walk", {1, 2}, 200ms}, {"die", {3, 4}, 200ms, false}}});
    const Handle<Sprite> sprite = stage.sceneLayer.add<Sprite>(sheet);
    std::vector<int> frames;
    // Called for "die", which doesn't loop, while its last frame is still showing. The looping
    // "walk" passes its end without a call.
    sprite->onSequenceEnded = [&] {
        frames.push_back(sprite->frame());
        sprite.remove();
    };
    for (int i = 0; i < 3; ++i) {
        // Two frames share 200 ms, so each lasts 6 steps and the third look finds the loop back at
        // frame 1.
        frames.push_back(sprite->frame());
        step(6);
    }
    sprite->play("die");
    frames.push_back(sprite->frame());
    step(12);
    EXPECT_THAT(frames, ElementsAre(1, 2, 1, 3, 4));
    EXPECT_FALSE(sprite);
}

TEST_F(DisplayTest, TextBreaksBetweenWordsAndAtNewlines)
{
    const Font font;
    const double width = graphics.textWidth("word word", font) + 1;
    // The width holds two short words. An empty line counts in the height, and a word too long for
    // the width gets a line to itself without being broken.
    const std::vector<std::pair<std::string, int>> cases{
        {"word word", 1}, {"word word word", 2}, {"word\n\nword", 3}, {"word averyveryverylongword word", 3}};
    for (const auto& [words, lines] : cases) {
        const auto& text = stage.sceneLayer.add<Text>(words, TextStyle{.font = font, .wrapWidth = width});
        EXPECT_DOUBLE_EQ(text.size.y, lines * font.lineHeight()) << words;
    }
}

TEST_F(DisplayTest, TextShrinksNoMoreThanItMustAndGrowsBack)
{
    auto& text = stage.sceneLayer.add<Text>("Running speed", TextStyle{.font = {.size = 40}, .fitInto = {150, 0}});
    EXPECT_LE(text.size.x, 150);
    // One size larger would no longer fit, so the text has shrunk by no more than it needed.
    EXPECT_GT(graphics.textWidth(text.text(), {.size = text.fontSize() + 1}), 150);
    text.setText("Run");
    // New words are fitted from the size in the style, not from the size the old words had shrunk
    // to.
    EXPECT_EQ(text.fontSize(), 40);
}

}  // namespace
}  // namespace engine
