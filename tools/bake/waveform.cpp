/*
 * Holds a sound as interleaved floats and leaves effects and encoding to sox and lame, which
 * exchange files with it in scratch folders. Sound comes in through the constructor that runs sox,
 * is layered, cut and levelled in memory, and leaves through save. Cuts fall between whole frames,
 * one sample per channel, since an odd cut would swap the channels.
 */
#include "bake/waveform.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numeric>
#include <sstream>

namespace bake {
namespace {

using namespace std::chrono_literals;

constexpr double silenceLevel = -50;
constexpr double trimLevelBelowPeak = -46;
constexpr double clippingLevel = -0.1;
constexpr Seconds fadeInTime = 1ms;
constexpr Seconds fadeOutTime = 10ms;
constexpr Seconds longestTail = 4s;

double amplitudeOf(double level)
{
    return std::pow(10, level / 20);
}

Command rawFile(const std::string& file, int channels)
{
    return {"-t", "f32", "-r", std::to_string(Waveform::rate), "-c", std::to_string(channels), file};
}

// The effects are split at white space with no regard for quotes, so no single argument can hold a
// space. sox merely warns of clipping and still reports success, hence the search of its words.
void runSox(const Command& input, const Command& output, const std::string& effects = "")
{
    Command command{"sox", "-R", "-D"};  // the same noise at every run, and no dither
    command.insert(command.end(), input.begin(), input.end());
    command.insert(command.end(), output.begin(), output.end());
    std::istringstream words(effects);
    for (std::string word; words >> word;)
        command.push_back(word);
    if (const std::string printed = run(command); printed.find("clipped") != std::string::npos)
        throw std::runtime_error(printed);
}

}  // namespace

Waveform::Waveform(int channels, const Command& input, const std::string& effects) : channels(channels)
{
    const ScratchFolder scratch;
    runSox(input, rawFile(scratch.file("out"), channels), effects);
    const std::string bytes = readFile(scratch.file("out"));
    samples.resize(bytes.size() / sizeof(float));
    if (samples.empty())
        throw std::runtime_error("the sound is empty");
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(float));
}

Waveform Waveform::withEffects(const std::string& effects) const
{
    const ScratchFolder scratch;
    return {channels, writeRaw(scratch.file("in")), effects};
}

void Waveform::add(const Waveform& layer)
{
    // The shorter sound is padded with silence. The transform stops at the end of the layer, so a
    // longer sound keeps its own tail.
    samples.resize(std::max(samples.size(), layer.samples.size()));
    std::ranges::transform(layer.samples, samples, samples.begin(), std::plus{});
}

void Waveform::trim()
{
    const auto [start, end] = heardPart();
    samples = {samples.begin() + start, samples.begin() + end};

    // The gain climbs from 0 in steps of 1/length. At the end of the sound the same code runs
    // backwards, through rbegin. A sound shorter than the fade never gets to full gain.
    const auto fade = [&](auto edge, std::size_t length) {
        for (std::size_t i = 0; i < std::min(length, samples.size()); ++i)
            *edge++ *= static_cast<float>(i) / static_cast<float>(length);
    };
    fade(samples.begin(), samplesIn(fadeInTime));
    fade(samples.rbegin(), samplesIn(fadeOutTime));
}

void Waveform::foldIntoLoop(Seconds length)
{
    // The end of the heard part must lie between the loop's length and 4 s beyond it: a loop of 10
    // s takes from 10 to 14 s of sound.
    const std::size_t loop = samplesIn(length);
    const Seconds heard(static_cast<double>(heardPart().second) / channels / rate);
    if (loop == 0 || heard < length || heard > length + longestTail)
        throw std::runtime_error(
            fmt::format("{:.1f} s of sound do not make a loop of {} s", heard.count(), length.count()));
    // The loop is a whole number of frames, so each sample lands on its own channel. In a stereo
    // loop of 88200 samples, 88201 is added to sample 1.
    for (std::size_t i = loop; i < samples.size(); ++i)
        samples[i % loop] += samples[i];
    samples.resize(loop);
}

void Waveform::setPeak(double level)
{
    // Also keeps the division below from meeting a peak of zero.
    if (peak() < amplitudeOf(silenceLevel))
        throw std::runtime_error("the sound is silent");
    amplify(amplitudeOf(level) / peak());
}

void Waveform::limitLoudness(double level)
{
    // The average is the root of the mean square. If that is 0.2 and the level is -20, which is
    // 0.1, the gain is 0.5. The cap of 1 leaves quieter sounds alone. Call this after setPeak,
    // which would undo it.
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    amplify(std::min(1.0, amplitudeOf(level) / std::sqrt(energy / static_cast<double>(samples.size()))));
}

void Waveform::save(const fs::path& target) const
{
    const ScratchFolder scratch;
    const std::string plain = scratch.file("plain.wav");
    const std::string encoded = scratch.file("encoded.mp3");
    const std::string decoded = scratch.file("decoded.wav");
    runSox(writeRaw(scratch.file("in")), {"-b", "16", plain});
    // LAME's own header tells a decoder how much padding to drop, which keeps a hit prompt and a loop free of gaps.
    run({"lame", "--quiet", "--noreplaygain", "-V", "3", "--resample", fmt::format("{}", rate / 1000.0), plain,
         encoded});
    run({"lame", "--quiet", "--decode", encoded, decoded});
    // The target is written only after this check, so a sound that fails it leaves an older file
    // in place.
    if (Waveform(channels, {decoded}, "").peak() > amplitudeOf(clippingLevel))
        throw std::runtime_error("the sound clips once it is decoded; lower its peak");
    fs::copy_file(encoded, target, fs::copy_options::overwrite_existing);
}

float Waveform::peak() const
{
    float highest = 0;
    for (const float sample : samples)
        highest = std::max(highest, std::abs(sample));
    return highest;
}

std::pair<std::ptrdiff_t, std::ptrdiff_t> Waveform::heardPart() const
{
    // About 0.005 of the peak. In pure silence the threshold is 0 and every sample counts as
    // heard.
    const double threshold = peak() * amplitudeOf(trimLevelBelowPeak);
    const auto isHeard = [&](float sample) { return std::abs(sample) >= threshold; };
    const auto quietStart = std::ranges::find_if(samples, isHeard) - samples.begin();
    const auto quietEnd = std::find_if(samples.rbegin(), samples.rend(), isHeard) - samples.rbegin();
    // Both divisions round the silence down to whole frames: 5 quiet stereo samples count as 4, so
    // nothing heard is lost.
    return {quietStart / channels * channels, std::ssize(samples) - quietEnd / channels * channels};
}

void Waveform::amplify(double gain)
{
    for (float& sample : samples)
        sample *= static_cast<float>(gain);
}

std::size_t Waveform::samplesIn(Seconds length) const
{
    // Rounds to frames before counting channels: 1 ms is 44 frames, or 88 stereo samples.
    return static_cast<std::size_t>(std::lround(length.count() * rate) * channels);
}

Command Waveform::writeRaw(const std::string& file) const
{
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(samples.data()), std::ssize(samples) * std::streamsize{sizeof(float)});
    if (!out.flush())
        throw std::runtime_error(fmt::format("cannot write {}", file));
    return rawFile(file, channels);
}

}  // namespace bake
