#include "desktop/probe.h"
#include "game/modules/adverts.h"
#include "support/playthrough.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace game {
namespace {

using namespace testing;

/// A free port of this machine, which refuses connections until it is opened.
class LoopbackPort {
public:
    LoopbackPort()
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        EXPECT_EQ(bind(descriptor, reinterpret_cast<sockaddr*>(&address), length), 0);
        getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
        number = ntohs(address.sin_port);
    }
    LoopbackPort(const LoopbackPort&) = delete;
    LoopbackPort& operator=(const LoopbackPort&) = delete;
    ~LoopbackPort() { close(descriptor); }

    void open() const { listen(descriptor, 1); }

    int number = 0;

private:
    int descriptor = socket(AF_INET, SOCK_STREAM, 0);
};

class Advertising : public support::Playthrough {
protected:
    void givenNetworks(bool first, bool second)
    {
        settings.firstAdNetworkGameId = first ? "game" : "";
        settings.secondAdNetworkAppId = second ? "app" : "";
        folder.write("preferences.json", R"({"second_ad_network_consent": true})");
    }
    void playUntilTheOffer()
    {
        givenFragileHero();
        launchToMenu();
        enter(support::Mode::survival);
        startRun();
        waitForGameOver();
    }
    bool isOffered(std::string_view button) { return reachableButton(button) != nullptr; }
    bool isRunning() { return isOffered("backtomenufromgame") && !isOffered("backtomenu"); }
};

TEST_F(Advertising, AVideoComesFromTheSecondNetworkThenTheFirstThenTheHouse)
{
    const std::vector<std::tuple<bool, bool, std::string>> cases{{true, true, "Second network: rewarded video"},
                                                                 {true, false, "First network: rewarded video"},
                                                                 {false, false, "Wordlark - Fun Word Game"}};
    for (const auto& [first, second, advert] : cases) {
        givenNetworks(first, second);
        playUntilTheOffer();
        tap("watchanad");
        EXPECT_THAT(textsOnScreen(), AllOf(Contains(advert), Contains(ContainsRegex("network|Wordlark")).Times(1)));
    }
}

TEST_F(Advertising, AnInterstitialComesAtEveryModeChoiceAndOnLeavingARun)
{
    for (const bool second : {true, false}) {
        const std::string advert = second ? "Second network: interstitial" : "First network: interstitial";
        givenNetworks(true, second);
        playUntilTheOffer();
        tap("backtomenu");
        EXPECT_EQ(scene(), "scenes/menu");
        EXPECT_THAT(textsOnScreen(), Contains(advert));
        EXPECT_THAT(reachableButtons(), ElementsAre("closeadvert"));
        tap("closeadvert");

        wait(1s);
        context().navigator.gotoScene(SceneId::kindofgame);
        EXPECT_THAT(textsOnScreen(), Contains(advert));
    }
}

TEST_F(Advertising, AVideoClosedEarlyGrantsNothingAndCanBeTriedAgain)
{
    for (const bool second : {true, false}) {
        givenNetworks(!second, second);
        playUntilTheOffer();
        tap("watchanad");
        wait(4s);
        tap("closeadvert");
        wait(10s);
        EXPECT_FALSE(isOffered("watchedad"));

        tap("watchanad");
        wait(6s);
        tap("closeadvert");
        EXPECT_FALSE(isOffered("watchanad"));
        tap("watchedad");
        EXPECT_TRUE(isRunning());
    }
}

TEST_F(Advertising, ALateRewardChangesNothingInARunOrAfterIt)
{
    givenNetworks(true, false);
    playUntilTheOffer();
    const auto watchAVideo = [&] {
        wait(200ms);
        context().adverts.showRewardVideo();
        wait(5100ms);
        EXPECT_THAT(textsOnScreen(), Contains("Reward earned"));
        tap("closeadvert");
    };
    watchAVideo();
    tap("watchedad");
    watchAVideo();
    EXPECT_FALSE(context().globals.offer.continueafteradBtn->isVisible);

    context().navigator.gotoScene(SceneId::menu, longFade);
    watchAVideo();
    EXPECT_FALSE(context().globals.offer.continueafteradBtn);
}

TEST_F(Advertising, FailedLoadsAreRetriedWithoutMultiplying)
{
    struct CountingNetwork : desktop::LocalPlacementNetwork {
        using LocalPlacementNetwork::LocalPlacementNetwork;
        void load(const std::string& placement) override
        {
            ++loads;
            LocalPlacementNetwork::load(placement);
        }
        int loads = 0;
    };
    launch();
    CountingNetwork network(runtime());
    ModuleAds moduleads(network, settings, context().globals.offer, true);
    moduleads.initializeAds();
    waitUntil([&] { return network.loads > 100; }, 120s);
    EXPECT_THAT(network.loads, AllOf(Gt(6), Lt(30)));
}

TEST_F(Advertising, TheInHouseAdvertBuysTheContinueWithNineteenSeconds)
{
    playUntilTheOffer();
    const std::string playScene = scene();
    tap("watchanad");
    EXPECT_THAT(textsOnScreen(), Contains("20"));
    tap("backtomenu");
    tap("watchanad");
    EXPECT_EQ(scene(), playScene);
    EXPECT_THAT(textsOnScreen(), Contains("Download for free!").Times(1));

    wait(18'800ms);
    EXPECT_FALSE(isOffered("removehelpbox"));
    wait(200ms);
    EXPECT_TRUE(isOffered("removehelpbox"));
    wait(5s);
    EXPECT_THAT(textsOnScreen(), AllOf(Contains("1"), Not(Contains(StartsWith("-")))));
    EXPECT_FALSE(isOffered("watchedad"));

    tap("removehelpbox");
    EXPECT_THAT(textsOnScreen(), Not(Contains("Download for free!")));
    tap("watchedad");
    EXPECT_TRUE(isRunning());
}

TEST_F(Advertising, ClosingTheInHouseAdvertFreesTheButtonsEvenWithoutAnOffer)
{
    launchToMenu();
    context().adverts.showRewardVideo();
    wait(19s);
    tap("removehelpbox");
    EXPECT_FALSE(context().globals.run.AEgameActive);
}

TEST_F(Advertising, TheInHouseAdvertKeepsTheLanguageOfStartUp)
{
    const std::map<Language, std::string> titles{{Language::unchosen, "Wordlark - Amazing Word Game"},
                                                 {Language::greek, "Wordlark - Υπέροχο Παιχνίδι Λέξεων"},
                                                 {Language::russian, "Wordlark — веселая игра в слова"},
                                                 {Language::spanish, "Wordlark - Amazing Word Game"}};
    for (const auto& [language, title] : titles) {
        launchToMenu(language);
        given<Basics>("languagechosen", 2);
        context().adverts.showRewardVideo();
        EXPECT_THAT(textsOnScreen(), Contains(title));
    }
}

TEST_F(Advertising, TheDownloadButtonIsThereOnlyWhenTheHostAnswers)
{
    const LoopbackPort port;
    settings.probeHost = "127.0.0.1";
    settings.storePageUrl = "https://store.example/wordlark";
    device.onProbe = [&](const std::string& host, int askedPort, std::chrono::milliseconds timeout) {
        EXPECT_EQ(askedPort, 80);
        EXPECT_EQ(timeout, 2s);
        std::future<bool> answer = desktop::probeTcp(host, port.number, timeout);
        answer.wait();  // The game's clock would outrun the real one.
        return answer;
    };
    launchToMenu();
    context().adverts.showRewardVideo();
    EXPECT_THAT(textsOnScreen(), AllOf(Contains("Download for free!"), Not(Contains("Click here to download!"))));
    EXPECT_FALSE(isOffered("downloadel"));

    port.open();
    launchToMenu();
    context().adverts.showRewardVideo();
    tap("downloadel");
    EXPECT_THAT(device.openedUrls, ElementsAre(settings.storePageUrl));
    wait(19s);
    EXPECT_TRUE(isOffered("removehelpbox"));
}

TEST_F(Advertising, TheAdvertAndItsCountdownWaitForASlowProbe)
{
    std::promise<bool> answer;
    settings.probeHost = "slow.example";
    settings.storePageUrl = "https://store.example/wordlark";
    device.onProbe = [&](auto&&...) { return answer.get_future(); };
    launchToMenu();
    context().adverts.showRewardVideo();
    wait(1500ms);
    EXPECT_THAT(textsOnScreen(), Not(Contains("Download for free!")));
    answer.set_value(true);
    wait(100ms);
    EXPECT_THAT(textsOnScreen(), IsSupersetOf({"20", "Click here to download!"}));
}

TEST_F(Advertising, WithoutAProbeHostOrAStorePageNoConnectionIsTried)
{
    device.onProbe = [](auto&&...) -> std::future<bool> { throw std::logic_error("a connection was tried"); };
    for (const bool hasHost : {true, false}) {
        settings.probeHost = hasHost ? "127.0.0.1" : "";
        settings.storePageUrl = hasHost ? "" : "https://store.example/wordlark";
        launchToMenu();
        context().adverts.showRewardVideo();
        EXPECT_THAT(textsOnScreen(), AllOf(Contains("Download for free!"), Not(Contains("Click here to download!"))));
    }
}

}  // namespace
}  // namespace game
