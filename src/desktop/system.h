#pragma once

#include "engine/host/device.h"

#include <filesystem>

namespace desktop {

/// The desktop as the game's device. It has no system bars to hide.
class System : public engine::Device {
public:
    System(const engine::DisplayMetrics& metrics, const std::filesystem::path& resourceFolder)
        : metrics(metrics), resourceFolder(std::filesystem::absolute(resourceFolder))
    {}

    engine::DisplayMetrics displayMetrics() const override { return metrics; }
    engine::Locale locale() const override;
    std::chrono::system_clock::time_point calendarTime() const override { return std::chrono::system_clock::now(); }
    std::optional<int> androidApiLevel() const override { return std::nullopt; }

    void allowIdleTimer() override;
    void hideStatusBar() override {}
    void setSystemUi(engine::SystemUi /*mode*/) override {}

    /// Ends the loop as closing the window does.
    void requestExit() override;
    /// Hands the address to the desktop's browser. One without a scheme is a file in the resource folder.
    void openUrl(const std::string& address) override;
    std::future<bool> probe(const std::string& host, int port, std::chrono::milliseconds timeout) override;

private:
    engine::DisplayMetrics metrics;
    std::filesystem::path resourceFolder;
};

}  // namespace desktop
