#pragma once

#include <functional>
#include <string>

namespace engine {

/// The first ad network, which serves named placements. Its events never arrive inside a call.
class PlacementAdNetwork {
public:
    enum class Event { init, loaded, displayed, completed, clicked, closed, failed };
    using Listener = std::function<void(Event)>;

    virtual ~PlacementAdNetwork() = default;

    virtual void start(const std::string& gameId, Listener listener) = 0;
    virtual void setPersonalizedAds(bool on) = 0;
    virtual void setUserConsent(bool given) = 0;

    virtual void load(const std::string& placement) = 0;
    virtual bool isLoaded(const std::string& placement) const = 0;
    virtual void show(const std::string& placement) = 0;
};

enum class AdKind { interstitial, rewardedVideo };

/// The second ad network, which serves ad units and asks for consent with a form of its own. Its events never arrive
/// inside a call.
class UnitAdNetwork {
public:
    enum class Event { init, loaded, consentFormLoaded, displayed, reward, failed };
    using Listener = std::function<void(Event)>;

    struct ConsentStatus {
        bool formAvailable = false;
        bool consentRequired = false;
    };

    virtual ~UnitAdNetwork() = default;

    virtual void start(const std::string& appId, Listener listener) = 0;

    virtual void load(AdKind kind, const std::string& adUnitId, bool hasUserConsent) = 0;
    virtual bool isLoaded(AdKind kind) const = 0;
    virtual void show(AdKind kind) = 0;

    virtual void updateConsentForm(bool underAge) = 0;
    virtual ConsentStatus consentStatus() const = 0;
    virtual void loadConsentForm() = 0;
    virtual void showConsentForm() = 0;
};

}  // namespace engine
