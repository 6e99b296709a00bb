/*
 * Draws through the window's graphics and checks single pixels of the result. A test draws, calls
 * look() to send the picture through a screenshot file into one known pixel format, and then reads
 * it with pixel(), which sees nothing drawn after the last look(). At the starting size a point x,
 * y of the canvas lies at pixel 100 + 2x, 2y, and the expected positions follow from that.
 */
#include "desktop/paths.h"
#include "desktop/window.h"
#include "support/environment.h"
#include "support/scratch_folder.h"

#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace desktop {
namespace {

using engine::Color;
using engine::Rect;

constexpr Uint32 black = 0x000000;
constexpr Uint32 white = 0xffffff;
constexpr Uint32 red = 0xff0000;
constexpr Uint32 blue = 0x0000ff;

/// A canvas of 100 x 100 in a window of 400 x 200: two pixels to the unit, and the screen reaches from -50 to 150.
class WindowTest : public testing::Test {
protected:
    WindowTest() { graphics.clear(engine::black); }

    /// Red on the left and blue on the right.
    std::string savePicture()
    {
        // The surface borrows this array instead of copying it, so the array must outlive the
        // surface. One row is two pixels of four bytes.
        std::array pixels{red, blue};
        const Owned<SDL_Surface> picture(
            SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), 2, 1, 32, sizeof pixels, SDL_PIXELFORMAT_RGB888));
        IMG_SavePNG(picture.get(), (folder.path / "picture.png").c_str());
        return folder.path / "picture.png";
    }
    void look()
    {
        window.saveScreenshot(folder.path / "shot.png");
        const Owned<SDL_Surface> loaded(IMG_Load((folder.path / "shot.png").c_str()));
        shot.reset(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0));
    }
    // Rows of 32-bit pixels have no padding here, so the width serves as the stride; the mask
    // drops the unused top byte.
    Uint32 pixel(int x, int y) const { return static_cast<const Uint32*>(shot->pixels)[y * shot->w + x] & white; }

    // Must come before the window, which starts SDL's video with the driver named here.
    support::ScopedVariable driver{"SDL_VIDEODRIVER", "dummy"};
    support::ScratchFolder folder;
    Window window{{"test", {100, 100}, 400, 200, false, resourceFolder()}};
    engine::Graphics& graphics = window.graphics();
    Owned<SDL_Surface> shot;
};

TEST_F(WindowTest, TheScreenKeepsItsShapeFromLaunchWhenTheWindowIsResized)
{
    const auto drawCanvas = [&] {
        graphics.clear(Color::hex(blue));
        // Reaches far above and below the canvas, so any drawing outside the screen would show in
        // the bars after the resize.
        graphics.drawRect({0, -500, 100, 500}, {Color::hex(red)}, {});
        look();
    };
    drawCanvas();
    EXPECT_THAT((std::array{pixel(99, 0), pixel(100, 0), pixel(299, 199), pixel(300, 199)}),
                testing::ElementsAre(blue, red, red, blue));

    // The screen stays 200 x 100 units, so it now gets one pixel to the unit and black bars of 100
    // pixels above and below. The canvas then spans x from 50 to 150, and pixel 150, 200 is its
    // corner 100, 100.
    SDL_SetWindowSize(SDL_GetWindowFromID(1), 200, 300);
    drawCanvas();
    EXPECT_EQ(window.metrics().screen, (Rect{-50, 0, 150, 100}));
    EXPECT_THAT((std::array{pixel(50, 99), pixel(50, 100), pixel(49, 100), pixel(149, 199), pixel(149, 200)}),
                testing::ElementsAre(black, red, blue, red, black));
    EXPECT_EQ(window.toContent({150, 200}), (engine::Vec2{100, 100}));
}

TEST_F(WindowTest, ATranslucentPanelIsEvenInsideAndSmoothAtItsCorners)
{
    graphics.drawRect({10, 10, 90, 90}, {engine::white.faded(0.5), 20, Color::hex(red), 2}, {});
    look();
    EXPECT_NEAR(pixel(200, 100) & blue, 128, 2);
    // The border lies across the panel's edge at pixel 120 and ends at 122, so the fill is tested
    // from 123 on. Pieces of the panel that overlapped would blend twice and show up as brighter
    // lines.
    for (int i = 23; i < 177; ++i) {
        ASSERT_EQ(pixel(100 + i, 100), pixel(200, 100)) << i;
        ASSERT_EQ(pixel(200, i), pixel(200, 100)) << i;
    }
    EXPECT_THAT((std::array{pixel(117, 100), pixel(118, 100), pixel(121, 100), pixel(120, 20)}),
                testing::ElementsAre(black, red, red, black));
    // The corner is centred on pixel 160, 60 and its border reaches 42 pixels out. The middle of
    // this pixel is about 42.4 away, so it must be partly covered.
    EXPECT_THAT(pixel(129, 30) >> 16U, testing::AllOf(testing::Gt(0), testing::Lt(255)));
}

TEST_F(WindowTest, PicturesAreMirroredAndTurned)
{
    // Without blending, the two pixels of the picture stay pure red and blue when enlarged.
    graphics.setTextureFilter(engine::TextureFilter::nearest);
    const auto texture = graphics.loadTextures({savePicture()}).front();
    for (const engine::Transform& transform :
         {engine::Transform{{0, 50}}, {.offset = {50, 50}, .scale = {-1, 1}}, {.offset = {100, 50}, .rotation = 90}})
        graphics.drawTexture(*texture, texture->pixels(), {-20, -10, 20, 10}, transform, engine::white);
    look();
    // Taken in pairs: unchanged, red comes first; mirrored, blue does; turned by 90 degrees, the
    // right end points down, so red is above blue.
    EXPECT_THAT((std::array{pixel(70, 100), pixel(130, 100), pixel(170, 100), pixel(230, 100), pixel(300, 70),
                            pixel(300, 130)}),
                testing::ElementsAre(red, blue, blue, red, red, blue));
}

TEST_F(WindowTest, CapitalsStandInTheMiddleOfTheirLine)
{
    const engine::Font font{"fonts/RussoOne-Regular", 40};
    graphics.drawText("I", font, Rect::around({50, 50}, {graphics.textWidth("I", font), font.lineHeight()}), {},
                      engine::white);
    look();
    std::vector<int> rows;
    for (int y = 0; y < shot->h; ++y)
        if (pixel(200, y) != black)
            rows.push_back(y);
    // Stops the test if nothing was drawn, because front() and back() need at least one row.
    ASSERT_NEAR(rows.size(), 56, 2);
    // The picture has 200 rows, so row y mirrors row 199 - y; equal gaps above and below put the
    // letter in the middle.
    EXPECT_NEAR(rows.front(), 199 - rows.back(), 1);
}

TEST_F(WindowTest, ABrokenOrMissingPictureIsReportedAndTheRestAreLoaded)
{
    const std::string good = savePicture();
    // A PNG opens with 33 bytes of signature and size header, so this cut leaves a believable
    // start without the complete pixel data.
    folder.write("cut.png", folder.read("picture.png").substr(0, 45));
    testing::internal::CaptureStderr();
    const auto textures = graphics.loadTextures({good, folder.path / "cut.png", good, good, "gone.png", good});
    EXPECT_THAT(testing::internal::GetCapturedStderr(),
                testing::MatchesRegex("[^\n]*cut.png[^\n]*\n[^\n]*gone.png[^\n]*\n"));
    const auto loaded = testing::NotNull();
    // Failures keep their places as nulls, and a path given several times yields a texture each
    // time.
    EXPECT_THAT(textures, testing::ElementsAre(loaded, nullptr, loaded, loaded, nullptr, loaded));
}

}  // namespace
}  // namespace desktop
