#pragma once

#include "desktop/services/deferred.h"
#include "engine/host/ad_networks.h"
#include "engine/runtime.h"

#include <map>

namespace desktop {

/// The test adverts that one network has ready. A kind has at most one load in flight, and a load that fails again is
/// answered only after a pause, so a game that retries at every failure cannot run away.
class AdStock {
public:
    explicit AdStock(engine::Timers& timers) : timers(timers) {}

    /// `done` is not called for a kind that is loaded or loading already.
    void load(engine::AdKind kind, bool willSucceed, std::function<void()> done);
    bool isLoaded(engine::AdKind kind) const { return slots.contains(kind) && slots.at(kind).isLoaded; }
    /// Returns whether there was one to take.
    bool take(engine::AdKind kind) { return std::exchange(slots[kind].isLoaded, false); }

private:
    struct Slot {
        bool isLoaded = false;
        bool hasFailed = false;
        engine::Subscription loading;
    };

    engine::Timers& timers;
    std::map<engine::AdKind, Slot> slots;
};

/// The desktop's first ad network. With a game id it serves test adverts, and without one every load fails.
class LocalPlacementNetwork : public engine::PlacementAdNetwork {
public:
    explicit LocalPlacementNetwork(engine::Runtime& runtime)
        : stage(runtime.stage), stock(runtime.timers), later(runtime.timers)
    {}

    void start(const std::string& gameId, Listener listener) override;
    void setPersonalizedAds(bool on) override { personalizedAds = on; }
    void setUserConsent(bool given) override { userConsent = given; }
    void load(const std::string& placement) override;
    bool isLoaded(const std::string& placement) const override;
    void show(const std::string& placement) override;

    /// Whether a real network would be allowed to tailor its adverts. The test advert says so.
    bool mayPersonalize() const { return personalizedAds && userConsent; }

private:
    void send(Event event);

    engine::Stage& stage;
    AdStock stock;
    Deferred later;
    Listener listener;
    bool hasAdverts = false;
    bool personalizedAds = false;
    bool userConsent = false;
};

/// The desktop's second ad network. With an app id it serves test adverts, and asks for consent until it has an answer.
class LocalUnitNetwork : public engine::UnitAdNetwork {
public:
    explicit LocalUnitNetwork(engine::Runtime& runtime)
        : stage(runtime.stage), preferences(runtime.preferences), stock(runtime.timers), later(runtime.timers)
    {}

    void start(const std::string& appId, Listener listener) override;
    void load(engine::AdKind kind, const std::string& adUnitId, bool hasUserConsent) override;
    bool isLoaded(engine::AdKind kind) const override { return stock.isLoaded(kind); }
    void show(engine::AdKind kind) override;

    void updateConsentForm(bool underAge) override;
    ConsentStatus consentStatus() const override { return status; }
    void loadConsentForm() override { send(status.formAvailable ? Event::consentFormLoaded : Event::failed); }
    void showConsentForm() override;

private:
    void send(Event event);

    engine::Stage& stage;
    engine::Preferences& preferences;
    AdStock stock;
    Deferred later;
    Listener listener;
    bool hasAdverts = false;
    ConsentStatus status;
};

}  // namespace desktop
