#pragma once

#include "desktop/fonts.h"
#include "desktop/paths.h"
#include "engine/host/audio.h"
#include "engine/host/device.h"
#include "engine/host/graphics.h"

#include <array>
#include <functional>
#include <set>

namespace support {

/// Measures text with the real fonts, and draws nothing.
class FakeGraphics : public engine::Graphics {
public:
    void setTextureFilter(engine::TextureFilter) override {}
    std::vector<std::shared_ptr<engine::Texture>> loadTextures(const std::vector<std::string>& files) override;
    double textWidth(const std::string& line, const engine::Font& font) override;
    void clear(engine::Color) override {}
    void drawTexture(const engine::Texture&, const engine::PixelRect&, const engine::Rect&, const engine::Transform&,
                     engine::Color) override
    {}
    void drawRect(const engine::Rect&, const engine::Paint&, const engine::Transform&) override {}
    void drawText(const std::string&, const engine::Font&, const engine::Rect&, const engine::Transform&,
                  engine::Color) override
    {}

    std::set<std::string> filesAskedFor;

private:
    desktop::Fonts fonts{desktop::resourceFolder()};
};

/// Twelve channels on which a sound plays until it is stopped or replaced.
class FakeAudio : public engine::Audio {
public:
    struct Channel {
        std::string file;  ///< empty when nothing is playing
        bool paused = false;
        double volume = 1;
    };

    std::vector<std::unique_ptr<engine::Sound>> loadSounds(const std::vector<std::string>& files) override;
    void play(int number, const engine::Sound& sound) override;
    void loopStream(int number, const std::string& file) override;
    void stop(int number) override { channel(number).file.clear(); }
    void pause(int number) override { channel(number).paused = true; }
    void resume(int number) override { channel(number).paused = false; }
    void setVolume(int number, double volume) override { channel(number).volume = volume; }

    Channel& channel(int number) { return channels.at(static_cast<std::size_t>(number - 1)); }
    /// How often a file whose path holds this text has been started.
    int timesPlayed(std::string_view partOfPath) const;

    std::vector<std::string> loaded;
    std::vector<std::string> played;

private:
    std::array<Channel, channelCount> channels;
};

/// A device whose answers a test sets, and which notes what is asked of it.
class FakeDevice : public engine::Device {
public:
    using Probe = std::function<std::future<bool>(const std::string& host, int port, std::chrono::milliseconds)>;

    engine::DisplayMetrics displayMetrics() const override;
    engine::Locale locale() const override { return preferredLocale; }
    std::chrono::system_clock::time_point calendarTime() const override { return date; }
    std::optional<int> androidApiLevel() const override { return apiLevel; }
    void allowIdleTimer() override {}
    void hideStatusBar() override { statusBarHidden = true; }
    void setSystemUi(engine::SystemUi mode) override { systemUi = mode; }
    void requestExit() override { exitRequested = true; }
    void openUrl(const std::string& address) override { openedUrls.push_back(address); }
    std::future<bool> probe(const std::string& host, int port, std::chrono::milliseconds timeout) override;

    engine::Vec2 screenPixels{1280, 720};
    engine::Locale preferredLocale{"en", "US"};
    /// It is also the seed of the game's random numbers.
    std::chrono::system_clock::time_point date = std::chrono::sys_days(std::chrono::June / 15 / 2026);
    std::optional<int> apiLevel;
    Probe onProbe;  ///< without one, every probe fails at once

    bool statusBarHidden = false;
    std::optional<engine::SystemUi> systemUi;
    bool exitRequested = false;
    std::vector<std::string> openedUrls;
};

}  // namespace support
