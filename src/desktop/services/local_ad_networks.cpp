/*
 * Imitates two ad networks with timers and test adverts. A successful load fills a slot of
 * `AdStock` after a pause and `show` empties it again, so each advert shown needs a load of its
 * own. Other events go through `send`, which posts them to a later step, so that the listener is
 * not called from inside the call that caused them. `start` must come first, as it sets the
 * listener that the events go to.
 */
#include "desktop/services/local_ad_networks.h"

#include "desktop/services/test_advert.h"

namespace desktop {
namespace {

using engine::AdKind;
using namespace std::chrono_literals;

constexpr engine::Millis loadTime = 100ms;
constexpr engine::Millis retryPause = 30s;
constexpr const char* consentKey = "second_ad_network_consent";

// The beginning of the name alone decides, and case counts. Placements of one kind therefore share
// one slot.
AdKind kindOf(const std::string& placement)
{
    return placement.starts_with("Rewarded") ? AdKind::rewardedVideo : AdKind::interstitial;
}

}  // namespace

void AdStock::load(AdKind kind, bool willSucceed, std::function<void()> done)
{
    Slot& slot = slots[kind];
    if (slot.isLoaded || slot.loading.isActive())
        return;
    // The first failure comes after 100 ms, and each further one in a row after 30 s. The slot can
    // be held by reference because a map does not move its entries.
    slot.loading = timers.after(slot.hasFailed ? retryPause : loadTime, [&slot, willSucceed, done = std::move(done)] {
        // The state is set before `done`, so a listener that asks `isLoaded` gets the new answer.
        slot.isLoaded = willSucceed;
        slot.hasFailed = !willSucceed;
        done();
    });
}

void LocalPlacementNetwork::start(const std::string& gameId, Listener newListener)
{
    hasAdverts = !gameId.empty();
    listener = std::move(newListener);
    send(Event::init);
}

void LocalPlacementNetwork::load(const std::string& placement)
{
    stock.load(kindOf(placement), hasAdverts, [this] { listener(hasAdverts ? Event::loaded : Event::failed); });
}

bool LocalPlacementNetwork::isLoaded(const std::string& placement) const
{
    return stock.isLoaded(kindOf(placement));
}

void LocalPlacementNetwork::show(const std::string& placement)
{
    if (!stock.take(kindOf(placement))) {
        send(Event::failed);
        return;
    }
    stage.systemLayer.add<TestAdvert>(mayPersonalize() ? "First network" : "First network, not personalized",
                                      kindOf(placement),
                                      TestAdvert::Callbacks{.onReward = [this] { send(Event::completed); },
                                                            .onClosed = [this] { send(Event::closed); }});
    send(Event::displayed);
}

void LocalPlacementNetwork::send(Event event)
{
    later.post([this, event] { listener(event); });
}

void LocalUnitNetwork::start(const std::string& appId, Listener newListener)
{
    hasAdverts = !appId.empty();
    listener = std::move(newListener);
    send(Event::init);
}

void LocalUnitNetwork::load(AdKind kind, const std::string& adUnitId, bool /*hasUserConsent*/)
{
    const bool found = hasAdverts && !adUnitId.empty();
    stock.load(kind, found, [this, found] { listener(found ? Event::loaded : Event::failed); });
}

void LocalUnitNetwork::show(AdKind kind)
{
    if (!stock.take(kind)) {
        send(Event::failed);
        return;
    }
    // Closing this advert sends no event; the listener hears only of its display and of a reward.
    stage.systemLayer.add<TestAdvert>(
        "Second network", kind, TestAdvert::Callbacks{.onReward = [this] { send(Event::reward); }, .onClosed = [] {}});
    send(Event::displayed);
}

void LocalUnitNetwork::updateConsentForm(bool underAge)
{
    const bool asks = hasAdverts && !underAge;
    // Either stored answer, yes or no, ends the need to ask; the form itself stays available.
    status = {.formAvailable = asks, .consentRequired = asks && !preferences.get(consentKey).has_value()};
}

void LocalUnitNetwork::showConsentForm()
{
    const auto answer = [this](bool given) {
        return [this, given] {
            preferences.set(consentKey, given);
            status.consentRequired = false;
        };
    };
    stage.systemLayer.add<engine::Dialog>(engine::DialogContent{
        .title = "Test consent form",
        .message = "May the second ad network personalize its test adverts? Your answer stays on this computer.",
        .choices = {{"Consent", answer(true)}, {"Do not consent", answer(false)}}});
}

void LocalUnitNetwork::send(Event event)
{
    later.post([this, event] { listener(event); });
}

}  // namespace desktop
