/*
 * Lets the engine run without a window, a mixer or a network, and keeps lists of what it asked
 * for. Only text widths come from real fonts. Each loaded sound carries its file name, so `play`
 * can hand that name to `loopStream`, where both ways of starting a channel are recorded.
 */
#include "support/fake_host.h"

#include "game/config.h"

#include <algorithm>

namespace support {
namespace {

struct BlankTexture : engine::Texture {
    engine::PixelRect pixels() const override { return {0, 0, 1, 1}; }
};

struct NamedSound : engine::Sound {
    explicit NamedSound(std::string file) : file(std::move(file)) {}
    std::string file;
};

}  // namespace

std::vector<std::shared_ptr<engine::Texture>> FakeGraphics::loadTextures(const std::vector<std::string>& files)
{
    filesAskedFor.insert(files.begin(), files.end());
    // A size is no pointer, so the braces mean count and value: all entries share one blank
    // texture.
    return {files.size(), std::make_shared<BlankTexture>()};
}

double FakeGraphics::textWidth(const std::string& line, const engine::Font& font)
{
    return fonts.textWidth(line, font);
}

std::vector<std::unique_ptr<engine::Sound>> FakeAudio::loadSounds(const std::vector<std::string>& files)
{
    std::vector<std::unique_ptr<engine::Sound>> sounds;
    for (const std::string& file : files) {
        loaded.push_back(file);
        sounds.push_back(std::make_unique<NamedSound>(file));
    }
    return sounds;
}

void FakeAudio::play(int number, const engine::Sound& sound)
{
    // A sound that `loadSounds` did not make fails this cast and throws `std::bad_cast`.
    loopStream(number, dynamic_cast<const NamedSound&>(sound).file);
}

void FakeAudio::loopStream(int number, const std::string& file)
{
    // Channels count from 1, and 0 throws. The volume set earlier stays.
    channel(number).file = file;
    channel(number).paused = false;
    played.push_back(file);
}

int FakeAudio::timesPlayed(std::string_view partOfPath) const
{
    return static_cast<int>(
        std::ranges::count_if(played, [&](const std::string& file) { return file.find(partOfPath) != file.npos; }));
}

engine::DisplayMetrics FakeDevice::displayMetrics() const
{
    return engine::DisplayMetrics::letterbox(game::contentSize, screenPixels);
}

std::future<bool> FakeDevice::probe(const std::string& host, int port, std::chrono::milliseconds timeout)
{
    if (onProbe)
        return onProbe(host, port, timeout);
    // The answer is set before the future is handed out, so a caller never waits for it.
    std::promise<bool> answer;
    answer.set_value(false);
    return answer.get_future();
}

}  // namespace support
