#pragma once

#include "bake/process.h"

#include <chrono>
#include <utility>

namespace bake {

using Seconds = std::chrono::duration<double>;

/// A sound in memory, at the rate of the game's mixer. Levels are in decibels below full scale.
class Waveform {
public:
    static constexpr int rate = 44100;

    /// Silence of no length.
    explicit Waveform(int channels) : channels(channels) {}

    /// What a chain of sox effects makes of `input`: a file after its format options, or `-n` for a chain that begins
    /// with `synth`. Throws when an effect clips.
    Waveform(int channels, const Command& input, const std::string& effects);

    Waveform withEffects(const std::string& effects) const;

    /// Lays another sound with as many channels over this one.
    void add(const Waveform& layer);

    /// Cuts the silence from both ends, without a click.
    void trim();

    /// Cuts the sound to this length and lays what rang on beyond it over the start, so that it repeats without a seam.
    void foldIntoLoop(Seconds length);

    /// Throws when there is nothing to hear.
    void setPeak(double level);

    /// Turns the sound down if its average level is above this one.
    void limitLoudness(double level);

    /// Writes an MP3 file. Throws when that clips once decoded, which it can even though the sound itself does not.
    void save(const fs::path& target) const;

private:
    float peak() const;
    void amplify(double gain);
    std::size_t samplesIn(Seconds length) const;

    /// The samples at which the silence before the sound ends and the silence after it begins.
    std::pair<std::ptrdiff_t, std::ptrdiff_t> heardPart() const;

    /// Returns the arguments with which sox reads the file.
    Command writeRaw(const std::string& file) const;

    int channels;
    std::vector<float> samples;  ///< interleaved
};

}  // namespace bake
