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
using engine::systemFont;
using engine::Text;
using engine::TextStyle;

constexpr int countdownStart = 20;
constexpr int probePort = 80;
constexpr auto probeTimeout = 2000ms;

struct AdvertTexts {
    std::string_view title;
    std::string_view download;
    std::string_view click;
};

AdvertTexts advertTexts(Language language)
{
    if (language == Language::unchosen || language == Language::spanish)
        return {"Wordlark - Amazing Word Game", "Download for free!", "Click here for download!"};
    const GeneralTexts& texts = textsOf(language);
    return {texts.extraadstitle1, texts.extraadsdownload1, texts.extraadsclick1};
}

}  // namespace

void ModuleAdExtra::helpbox()
{
    probe = runtime.device.probe(settings.probeHost, probePort, probeTimeout);
    probeWatch = runtime.enterFrame.listen([this] { openOnceProbed(); });
    openOnceProbed();
}

void ModuleAdExtra::openOnceProbed()
{
    if (probe.wait_for(0s) != std::future_status::ready)
        return;
    probeWatch.cancel();
    build(probe.get());
    countdown = countdownStart;
    countdownTimer = runtime.timers.every(1s, [this] { checkxmark(); });
}

void ModuleAdExtra::build(bool storeIsReachable)
{
    const AdvertTexts texts = advertTexts(language);
    const Vec2 centre = contentSize / 2;
    const Rect page = Rect::around(centre, {runtime.stage.screen.size().x, contentSize.y});
    const TextStyle headline{.font = {systemFont, 30}};

    advert = runtime.stage.topLayer.add<engine::Group>();
    advert->add<engine::Shape>(page, Paint{.fill = Color::hex(0x2f3261)});
    advert->add<engine::Image>("assets/images/moregames/game2.png", Vec2{200, 200}, centre);
    advert->add<Text>(texts.title, headline, centre - Vec2{0, 145});
    advert->add<Text>(texts.download, headline, centre + Vec2{0, 140});

    const Vec2 corner = page.topLeft() + Vec2{48, 48};
    countdownText =
        advert->add<Text>(std::to_string(countdownStart), TextStyle{.font = {systemFont, 20}}, corner - Vec2{11, 0});
    countdownText->anchor.x = 0;
    const ButtonLook closeLook{.size = {60, 60},
                               .paint = Paint{.cornerRadius = 30},
                               .label = "X",
                               .labelStyle = {.font = {systemFont, 28}, .color = engine::black}};
    closeButton = advert->add<Button>("removehelpbox", closeLook, corner, [this] { removehelpbox(); });
    closeButton->alpha = 0;

    const ButtonLook downloadLook{.size = {400, 60},
                                  .paint = Paint{.fill = Color::hex(0x2e8540), .cornerRadius = 16},
                                  .label = std::string(texts.click),
                                  .labelStyle = {.font = {systemFont, 20}}};
    auto& download = advert->add<Button>("downloadel", downloadLook, centre + Vec2{0, 210},
                                         [this] { runtime.device.openUrl(settings.storePageUrl); });
    download.alpha = storeIsReachable ? 1 : 0;
}

void ModuleAdExtra::checkxmark()
{
    countdownText->setText(std::to_string(--countdown));
    if (countdown == 1) {
        countdownTimer.cancel();
        closeButton->alpha = 1;
    }
}

void ModuleAdExtra::removehelpbox()
{
    advert.remove();
    offer.grant();
    run.AEgameActive = false;
}

}  // namespace game
