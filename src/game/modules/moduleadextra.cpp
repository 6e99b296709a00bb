/*
 * Shows a full-page advert with a countdown and grants the continue when the player closes it.
 * `helpbox` starts a probe of the store's host, and `openOnceProbed` polls it on each frame until
 * there is an answer. `open` then builds the page and starts a one-second timer, on which
 * `checkxmark` counts down and reveals the cross. `removehelpbox` ends the round. The steps share
 * their state through the member handles and subscriptions, so `helpbox` has to come first.
 */
#include "game/modules/moduleadextra.h"

#include "engine/display/image.h"
#include "engine/display/shape.h"
#include "game/config.h"
#include "game/texts/generaltexts.h"
#include "game/vocabulary.h"

namespace game {
namespace {

using engine::Button;
using engine::ButtonLook;
using engine::Color;
using engine::Paint;
using engine::Shape;
using engine::systemFont;
using engine::Text;
using engine::TextStyle;

// The page opens at 20 and the cross appears at 1, so it takes 19 ticks, or about 19 seconds.
constexpr int countdownStart = 20;
constexpr int probePort = 80;
constexpr auto probeTimeout = 2000ms;

constexpr Color night = Color::hex(0x262a5c);
constexpr Color glow = Color::hex(0x5f7be8);
constexpr Color gold = Color::hex(0xffc845);

// The views own nothing, so the strings behind them must stay alive until `build` has used them.
struct AdvertTexts {
    std::string_view title;
    std::string_view download;
    std::string_view click;
};

AdvertTexts advertTexts(Language language)
{
    // These two languages get the English wording written here instead of a lookup in `textsOf`.
    if (language == Language::unchosen || language == Language::spanish)
        return {"Wordlark - Amazing Word Game", "Download for free!", "Click here for download!"};
    const GeneralTexts& texts = textsOf(language);
    return {texts.extraadstitle1, texts.extraadsdownload1, texts.extraadsclick1};
}

/// A letter of the word game, scattered about the middle of the page.
struct Tile {
    std::string_view letter;
    // Measured from the centre of the page, with y growing downwards.
    Vec2 offset;
    double rotation;
    // Also sets the size of the letter, at 0.62 of the side: a side of 84 gives lettering of about
    // 52.
    double side;
};

constexpr std::array tiles{
    Tile{"W", {-400, -62}, -14, 84}, Tile{"O", {-292, -22}, 9, 74},  Tile{"R", {-388, 66}, 12, 70},
    Tile{"D", {-300, 130}, -10, 62}, Tile{"L", {296, -54}, -9, 76},  Tile{"A", {400, -8}, 13, 84},
    Tile{"R", {306, 82}, 8, 68},     Tile{"K", {392, 146}, -13, 62},
};

void addPoster(engine::Group& advert, const Rect& page)
{
    advert.add<Shape>(page, Paint{.fill = night});
    // A corner radius of half the side turns each square into a disc. The discs overlap, so the
    // middle gets three coats of the faint colour and the rim only one.
    for (const double radius : {305, 240, 175})
        advert.add<Shape>(Rect::around(page.centre(), Vec2{2, 2} * radius),
                          Paint{.fill = glow.faded(0.16), .cornerRadius = radius});

    for (const Tile& tile : tiles) {
        auto& group = advert.add<engine::Group>(page.centre() + tile.offset);
        group.rotation = tile.rotation;
        const Vec2 size{tile.side, tile.side};
        // Added first and 6 lower than the face, so it shows as a darker edge beneath the tile.
        group.add<Shape>(Rect::around({0, 6}, size), Paint{.fill = Color::hex(0xc9953c), .cornerRadius = 12});
        group.add<Shape>(Rect::around({}, size), Paint{.fill = Color::hex(0xfff1cf), .cornerRadius = 12});
        group.add<Text>(tile.letter, TextStyle{.font = {engine::systemFontBold, tile.side * 0.62}, .color = night});
    }

    const Vec2 corner{page.right - 56, page.top + 48};
    advert.add<Shape>(Rect::around(corner, {52, 32}), Paint{.fill = gold, .cornerRadius = 8});
    advert.add<Text>("Ad", TextStyle{.font = {engine::systemFontBold, 20}, .color = night}, corner);
}

}  // namespace

void ModuleAdExtra::helpbox()
{
    // With no host to probe or no page to open, the advert appears at once and without a visible
    // download button. It still earns the continue.
    if (settings.probeHost.empty() || settings.storePageUrl.empty()) {
        open(/*storeIsReachable=*/false);
        return;
    }
    probe = runtime.device.probe(settings.probeHost, probePort, probeTimeout);
    probeWatch = runtime.enterFrame.listen([this] { openOnceProbed(); });
    // Opens the page without waiting for a frame if the answer is already in. The listener must be
    // stored before this call, which may cancel it; in the other order it would go on polling a
    // future that `get` has emptied.
    openOnceProbed();
}

void ModuleAdExtra::openOnceProbed()
{
    // A wait of zero only asks whether the result is there, so no frame is held up.
    if (probe.wait_for(0s) != std::future_status::ready)
        return;
    // `get` can be called only once for a probe, so the polling ends first.
    probeWatch.cancel();
    open(probe.get());
}

void ModuleAdExtra::open(bool storeIsReachable)
{
    build(storeIsReachable);
    countdown = countdownStart;
    countdownTimer = runtime.timers.every(1s, [this] { checkxmark(); });
}

void ModuleAdExtra::build(bool storeIsReachable)
{
    const AdvertTexts texts = advertTexts(language);
    const Vec2 centre = contentSize / 2;
    const Rect page = Rect::around(centre, {runtime.stage.screen.size().x, contentSize.y});
    advert = runtime.stage.topLayer.add<engine::Group>();
    addPoster(*advert, page);
    advert->add<engine::Image>("assets/images/moregames/game2.png", Vec2{200, 200}, centre);

    // Added before the title so that it lies behind it, but sized afterwards, since its width
    // follows the measured text: a title 400 wide gives a ribbon of 472.
    auto& ribbon = advert->add<Shape>(Rect{}, Paint{.fill = gold, .cornerRadius = 32});
    const auto& title =
        advert->add<Text>(texts.title, TextStyle{.font = {systemFont, 30}, .color = night}, centre - Vec2{0, 158});
    ribbon.position = title.position;
    ribbon.size = {title.size.x + 72, 64};
    advert->add<Text>(texts.download, TextStyle{.font = {systemFont, 30}, .shadow = night}, centre + Vec2{0, 140});

    const Vec2 corner = page.topLeft() + Vec2{48, 48};
    advert->add<Shape>(Rect::around(corner, {56, 56}), Paint{.fill = glow.faded(0.3), .cornerRadius = 28});
    countdownText =
        advert->add<Text>(std::to_string(countdownStart), TextStyle{.font = {systemFont, 20}}, corner - Vec2{11, 0});
    // Anchored at its left edge, so the number stays put when it drops from two digits to one.
    countdownText->anchor.x = 0;
    const ButtonLook closeLook{.size = {60, 60},
                               .paint = Paint{.cornerRadius = 30},
                               .label = "X",
                               .labelStyle = {.font = {systemFont, 28}, .color = engine::black}};
    closeButton = advert->add<Button>("removehelpbox", closeLook, corner, [this] { removehelpbox(); });
    // `checkxmark` raises this to 1 at the end of the countdown.
    closeButton->alpha = 0;

    const ButtonLook downloadLook{
        .size = {400, 60},
        .paint = Paint{.fill = Color::hex(0x2e8540), .cornerRadius = 30, .stroke = engine::white, .strokeWidth = 3},
        .label = std::string(texts.click),
        .labelStyle = {.font = {systemFont, 20}}};
    auto& download = advert->add<Button>("downloadel", downloadLook, centre + Vec2{0, 210},
                                         [this] { runtime.device.openUrl(settings.storePageUrl); });
    download.alpha = storeIsReachable ? 1 : 0;
}

void ModuleAdExtra::checkxmark()
{
    // Counts down before showing, so the first tick shows 19. The timer stops at 1, and 0 is never
    // shown.
    countdownText->setText(std::to_string(--countdown));
    if (countdown == 1) {
        countdownTimer.cancel();
        closeButton->alpha = 1;
    }
}

// Reached only from the close button, so the end of the countdown alone grants nothing.
void ModuleAdExtra::removehelpbox()
{
    advert.remove();
    offer.grant();
    run.AEgameActive = false;
}

}  // namespace game
