#include "bake/sounds.h"

#include "bake/speech.h"
#include "bake/table.h"
#include "bake/waveform.h"

#include <fmt/format.h>

#include <optional>

namespace bake {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

/// How a track or an effect is put together. `art/README.md` describes the files.
struct Mix {
    struct Layer {
        std::optional<fs::path> score;  ///< without one, the effects make the sound from nothing
        std::string effects;
    };

    std::vector<Layer> layers;
    std::string master;
    std::optional<Seconds> loop;
    double peak = -6;
};

Mix readMix(const fs::path& file)
{
    Mix mix;
    for (const Row& row : readTable(file, 2)) {
        const std::string& step = row.cells.front();
        const std::string& value = row.cells.back();
        if (step.ends_with(".abc"))
            mix.layers.push_back({file.parent_path() / step, value});
        else if (step == "synth")
            mix.layers.push_back({std::nullopt, "synth " + value});
        else if (step == "master")
            mix.master += " " + value;
        else if (step == "loop")
            mix.loop = Seconds(row.number(1));
        else if (step == "peak")
            mix.peak = row.number(1);
        else
            row.refuse(fmt::format("\"{}\" is not a step of a mix", step));
    }
    return mix;
}

Waveform play(const Mix::Layer& layer, int channels)
{
    const std::string rate = std::to_string(Waveform::rate);
    if (!layer.score)
        return {channels, {"-r", rate, "-n"}, layer.effects};

    const ScratchFolder scratch;
    const std::string midi = scratch.file("score.mid");
    const std::string played = scratch.file("score.wav");
    // It reports success even for a bar of the wrong length, which would put one part out of step with the rest.
    const std::string remarks = run({"abc2midi", fs::absolute(*layer.score), "-o", midi});
    if (remarks.find("Error") != std::string::npos || remarks.find("Warning") != std::string::npos)
        throw std::runtime_error(fmt::format("{}: {}", layer.score->filename().string(), remarks));
    // Dry, and deaf to the user's own settings: the room is the mix's to choose.
    run({"fluidsynth", "-niq", "--load-config=/dev/null", "--reverb=0", "--chorus=0", "--sample-rate=" + rate,
         "--audio-file-format=float", "--fast-render=" + played, soundFont, midi});
    return {channels, {played}, fmt::format("channels {} {}", channels, layer.effects)};
}

void mixDown(const Mix& mix, int channels, const fs::path& target)
{
    Waveform sound(channels);
    for (const Mix::Layer& layer : mix.layers)
        sound.add(play(layer, channels));
    sound = sound.withEffects(mix.master);
    if (mix.loop)
        sound.foldIntoLoop(*mix.loop);
    else
        sound.trim();
    sound.setPeak(mix.peak);
    sound.save(target);
}

Job mixJob(const fs::path& art, const fs::path& source, int channels)
{
    const Mix mix = readMix(source);
    std::vector<fs::path> sources{source};
    for (const Mix::Layer& layer : mix.layers)
        if (layer.score)
            sources.insert(sources.end(), {*layer.score, soundFont});
    const fs::path output = "assets" / source.lexically_relative(art).replace_extension(".mp3");
    return {output.string(), sources, "", [=](const fs::path& target) { mixDown(mix, channels, target); }};
}

}  // namespace

std::vector<Job> soundJobs(const fs::path& art)
{
    // The tracks take longest, so they go first.
    std::vector<Job> jobs;
    for (const fs::path& source : filesIn(art / "audio/music", ".mix"))
        jobs.push_back(mixJob(art, source, 2));
    for (const fs::path& source : filesIn(art / "audio/sfx", ".mix"))
        jobs.push_back(mixJob(art, source, 1));
    const std::vector<Job> lines = speechJobs(art / "audio/voices");
    jobs.insert(jobs.end(), lines.begin(), lines.end());
    return jobs;
}

}  // namespace bake
