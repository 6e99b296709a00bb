#pragma once

#include "engine/core/signal.h"
#include "engine/display/dialog.h"
#include "engine/host/ad_networks.h"

namespace desktop {

/// A full-screen advert that says plainly that it is a test. It can be closed at any time; a rewarded one pays only
/// when it has been watched to the end.
class TestAdvert : public engine::Modal {
public:
    struct Callbacks {
        std::function<void()> onReward;
        std::function<void()> onClosed;
    };

    TestAdvert(engine::Stage& stage, const std::string& networkName, engine::AdKind kind, Callbacks callbacks);

private:
    void countDown();

    Callbacks callbacks;
    engine::Handle<engine::Text> status;
    int secondsLeft = 5;
    engine::Subscription timer;
};

}  // namespace desktop
