/*
 * Keeps adverts of two networks loaded and turns their events into new loads and rewards. Each
 * class starts its network with a listener, and the events drive the rest: `init` brings the first
 * loads, a displayed advert brings the next ones, and an earned reward calls `offer.grant`. `show`
 * checks nothing itself, so callers ask `isLoaded` first.
 */
#include "game/modules/moduleads.h"

#include "game/vocabulary.h"

namespace game {
namespace {

using engine::AdKind;

/// The second network needs a moment to learn whether it has to ask for consent.
constexpr auto consentLookUpTime = 1000ms;

std::string placementOf(AdKind kind)
{
    return kind == AdKind::interstitial ? "Interstitial_Android" : "Rewarded_Android";
}

}  // namespace

void ModuleAds::initializeAds()
{
    network.setPersonalizedAds(true);
    network.start(settings.firstAdNetworkGameId, [this](auto event) { adsListener(event); });
}

bool ModuleAds::isLoaded(AdKind kind) const
{
    return network.isLoaded(placementOf(kind));
}

void ModuleAds::show(AdKind kind)
{
    network.show(placementOf(kind));
}

void ModuleAds::adsListener(engine::PlacementAdNetwork::Event event)
{
    using enum engine::PlacementAdNetwork::Event;
    switch (event) {
    case init:
        loadBoth();
        network.setUserConsent(userConsent);
        break;
    // The event does not say which kind of advert it concerns, so both kinds are requested again.
    case displayed:
    case closed:
    case failed:
        loadBoth();
        break;
    // Only this event grants the continue; `closed` by itself does not.
    case completed:
        offer.grant();
        break;
    case loaded:
    case clicked:
        break;
    }
}

void ModuleAds::loadBoth()
{
    network.load(placementOf(AdKind::interstitial));
    network.load(placementOf(AdKind::rewardedVideo));
}

void ModuleAdsAM::initializeAdsAM()
{
    network.start(settings.secondAdNetworkAppId, [this](auto event) { adsListenerAM(event); });
}

void ModuleAdsAM::adsListenerAM(engine::UnitAdNetwork::Event event)
{
    using enum engine::UnitAdNetwork::Event;
    switch (event) {
    case init:
        network.updateConsentForm(/*underAge=*/false);
        consentTimer = timers.after(consentLookUpTime, [this] { loadConsentFormIfRequired(); });
        load(AdKind::interstitial);
        load(AdKind::rewardedVideo);
        break;
    // The answer to `loadConsentForm`, which `loadConsentFormIfRequired` may have called.
    case consentFormLoaded:
        network.showConsentForm();
        break;
    case displayed:
        load(AdKind::interstitial);
        // The event does not tell which kind was shown. A rewarded video that is still ready is
        // kept, so showing an interstitial does not replace it.
        if (!isLoaded(AdKind::rewardedVideo))
            load(AdKind::rewardedVideo);
        break;
    case reward:
        offer.grant();
        break;
    case loaded:
    case failed:
        break;
    }
}

// Reads the status once, when the timer fires. If no form is available or required at that moment,
// none is requested.
void ModuleAdsAM::loadConsentFormIfRequired()
{
    const auto status = network.consentStatus();
    if (status.formAvailable && status.consentRequired)
        network.loadConsentForm();
}

void ModuleAdsAM::load(AdKind kind)
{
    const std::string& adUnitId =
        kind == AdKind::interstitial ? settings.secondAdNetworkInterstitialId : settings.secondAdNetworkRewardedId;
    network.load(kind, adUnitId, /*hasUserConsent=*/true);
}

}  // namespace game
