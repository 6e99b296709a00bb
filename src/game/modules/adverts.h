#pragma once

#include "game/modules/moduleadextra.h"
#include "game/modules/moduleads.h"

namespace game {

/// Picks the source of an advert: the second network, then the first, then, for a reward, the in-house advert. Nobody
/// waits for the outcome; a reward arrives through the `ContinueOffer`.
class Adverts {
public:
    Adverts(ModuleAds& moduleads, ModuleAdsAM& moduleadsAM, ModuleAdExtra& moduleadextra, RunFlags& run)
        : moduleads(moduleads), moduleadsAM(moduleadsAM), moduleadextra(moduleadextra), run(run)
    {}

    void showInterstitial() { showFromNetwork(engine::AdKind::interstitial); }

    void showRewardVideo()
    {
        if (showFromNetwork(engine::AdKind::rewardedVideo))
            return;
        run.AEgameActive = true;
        moduleadextra.helpbox();
    }

private:
    bool showFromNetwork(engine::AdKind kind)
    {
        if (moduleadsAM.isLoaded(kind))
            moduleadsAM.show(kind);
        else if (moduleads.isLoaded(kind))
            moduleads.show(kind);
        else
            return false;
        return true;
    }

    ModuleAds& moduleads;
    ModuleAdsAM& moduleadsAM;
    ModuleAdExtra& moduleadextra;
    RunFlags& run;
};

}  // namespace game
