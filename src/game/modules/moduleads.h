#pragma once

#include "engine/core/timers.h"
#include "engine/host/ad_networks.h"
#include "game/globals.h"
#include "game/settings.h"

namespace game {

/// Keeps an interstitial and a rewarded video of the first ad network ready.
class ModuleAds {
public:
    /// `userConsent` is the answer that was saved at start-up. A later one counts from the next launch.
    ModuleAds(engine::PlacementAdNetwork& network, const Settings& settings, const ContinueOffer& offer,
              bool userConsent)
        : network(network), settings(settings), offer(offer), userConsent(userConsent)
    {}

    void initializeAds();
    bool isLoaded(engine::AdKind kind) const;
    void show(engine::AdKind kind);

private:
    void adsListener(engine::PlacementAdNetwork::Event event);
    void loadBoth();

    engine::PlacementAdNetwork& network;
    const Settings& settings;
    const ContinueOffer& offer;
    bool userConsent;
};

/// The same for the second ad network, which asks for consent itself.
class ModuleAdsAM {
public:
    ModuleAdsAM(engine::UnitAdNetwork& network, const Settings& settings, const ContinueOffer& offer,
                engine::Timers& timers)
        : network(network), settings(settings), offer(offer), timers(timers)
    {}

    void initializeAdsAM();
    bool isLoaded(engine::AdKind kind) const { return network.isLoaded(kind); }
    void show(engine::AdKind kind) { network.show(kind); }

private:
    void adsListenerAM(engine::UnitAdNetwork::Event event);
    void loadConsentFormIfRequired();
    void load(engine::AdKind kind);

    engine::UnitAdNetwork& network;
    const Settings& settings;
    const ContinueOffer& offer;
    engine::Timers& timers;
    engine::Subscription consentTimer;
};

}  // namespace game
