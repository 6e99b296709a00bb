#pragma once

#include "engine/runtime.h"
#include "game/data/language.h"
#include "game/globals.h"
#include "game/settings.h"

namespace game {

/// The in-house advert, which stands in when no network has a rewarded video. Sitting through its countdown buys the
/// continue.
class ModuleAdExtra {
public:
    /// `language` is the one that was saved at start-up.
    ModuleAdExtra(engine::Runtime& runtime, const Settings& settings, RunFlags& run, const ContinueOffer& offer,
                  Language language)
        : runtime(runtime), settings(settings), run(run), offer(offer), language(language)
    {}

    /// Opens the advert as soon as it is known whether the store can be reached. The caller sets `AEgameActive`, and
    /// closing the advert clears it.
    void helpbox();

private:
    void openOnceProbed();
    void open(bool storeIsReachable);
    void build(bool storeIsReachable);
    void checkxmark();
    void removehelpbox();

    engine::Runtime& runtime;
    const Settings& settings;
    RunFlags& run;
    const ContinueOffer& offer;
    Language language;

    std::future<bool> probe;
    engine::Subscription probeWatch;
    engine::Handle<engine::Group> advert;
    engine::Handle<engine::Text> countdownText;
    engine::Handle<engine::Button> closeButton;
    int countdown = 0;
    engine::Subscription countdownTimer;
};

}  // namespace game
