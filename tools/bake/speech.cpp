#include "bake/speech.h"

#include "bake/table.h"
#include "bake/waveform.h"
#include "game/data/voices.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <set>

namespace bake {
namespace {

constexpr double voicePeak = -6;
constexpr double voiceLoudness = -21;

// The synthesiser's wave is a train of spikes. Smearing them and evening out the syllables lets every hero be as loud
// as the next under the same peak, and the last step leaves room for the hero's own effects.
constexpr const char* smoothing = "norm -9 allpass 250 1q allpass 500 1q allpass 900 1q allpass 1600 1q norm -6 "
                                  "compand 0.003,0.06 6:-70,-70,-30,-30,0,-14 0 -20 0.004 norm -12";

// The tables' words for the kinds of line and for the sets, in the order of their enums.
constexpr std::array kindNames{"sayname", "gamestarts", "levelcompleted", "lose", "bossiscoming"};
constexpr std::array setNames{"base", "english", "greek"};
constexpr std::array setLanguages{"ru", "en-us", "el"};

/// A table in which the first few cells, with spaces between them, name each row.
class Index {
public:
    Index(const fs::path& file, std::size_t columns, int keyColumns) : file(file)
    {
        for (const Row& row : readTable(file, columns)) {
            const std::string key =
                fmt::format("{}", fmt::join(row.cells.begin(), row.cells.begin() + keyColumns, " "));
            if (!rows.emplace(key, row).second)
                row.refuse(fmt::format("\"{}\" is repeated", key));
        }
    }

    const Row* find(const std::string& key) const { return rows.contains(key) ? &rows.at(key) : nullptr; }

    /// Takes the row out of the table.
    Row claim(const std::string& key)
    {
        if (!rows.contains(key))
            throw std::runtime_error(fmt::format("{}: \"{}\" is missing", file.string(), key));
        return rows.extract(key).mapped();
    }

    void refuseUnclaimed() const
    {
        for (const auto& [key, row] : rows)
            row.refuse(fmt::format("the game has no use for \"{}\"", key));
    }

private:
    fs::path file;
    std::map<std::string, Row> rows;
};

/// How one hero sounds. `cast.tsv` explains the fields.
struct Voice {
    std::string place;
    std::string variant;
    double pitch;
    double range;
    double pace;
    std::string effects;
};

Voice voiceFrom(const Row& row, const std::string& knownVariants)
{
    // Given a variant that it does not know, the synthesiser would use its plain voice and say nothing about it.
    if (knownVariants.find(fmt::format("!v/{} ", row.cells.at(1))) == std::string::npos)
        row.refuse(fmt::format("espeak-ng has no variant \"{}\"", row.cells.at(1)));
    return {row.place, row.cells.at(1), row.number(2), row.number(3), row.number(4), row.cells.at(5)};
}

/// The line as the synthesiser must be given it, to say it as it is written.
std::string respell(const std::string& line, const std::string& setName, const Index& pronunciations)
{
    std::string spoken;
    for (std::size_t start = 0; start < line.size();) {
        const std::size_t end = std::min(line.find_first_of(" ,.!?;:", start), line.size());
        const std::string word = line.substr(start, end - start);
        const Row* entry = pronunciations.find(setName + " " + word);
        spoken += (entry ? entry->cells.back() : word) + line.substr(end, 1);
        start = end + 1;
    }
    return spoken;
}

void speak(Command synthesiser, const std::string& effects, const fs::path& target)
{
    const ScratchFolder scratch;
    synthesiser.insert(synthesiser.end(), {"-w", scratch.file("line.wav")});
    run(synthesiser);
    Waveform clip(1, {scratch.file("line.wav")}, fmt::format("{} rate {} {}", smoothing, Waveform::rate, effects));
    clip.trim();
    clip.setPeak(voicePeak);
    clip.limitLoudness(voiceLoudness);
    clip.save(target);
}

Job lineJob(const std::string& output, const Row& line, const std::string& spoken, const char* language,
            const Voice& voice)
{
    const Command synthesiser{"espeak-ng",
                              fmt::format("-v{}+{}", language, voice.variant),
                              fmt::format("-p{}", voice.pitch),
                              fmt::format("-s{}", voice.pace),
                              "-a50",
                              "-m",
                              fmt::format("<prosody range=\"{}\">{}", voice.range, spoken)};
    return {.output = output,
            .sources = {},
            .recipe = fmt::format("{} {}", fmt::join(synthesiser, " "), voice.effects),
            .make = [=](const fs::path& target) { speak(synthesiser, voice.effects, target); },
            .origin = fmt::format("{} with {}", line.place, voice.place)};
}

}  // namespace

std::vector<Job> speechJobs(const fs::path& folder)
{
    Index cast(folder / "cast.tsv", 6, 1);
    Index lines(folder / "lines.tsv", 5, 4);
    const Index pronunciations(folder / "pronunciation.tsv", 3, 2);
    const std::string knownVariants = run({"espeak-ng", "--voices=variant"});

    std::vector<Job> jobs;
    std::set<std::string> outputs;
    for (const game::HeroInfo& hero : game::heroes) {
        const Voice voice = voiceFrom(cast.claim(std::string(hero.voice)), knownVariants);
        std::set<std::string> said;
        for (const game::VoiceSet set : game::voiceSets) {
            const char* setName = setNames.at(static_cast<std::size_t>(set));
            const char* language = setLanguages.at(static_cast<std::size_t>(set));
            for (const game::LineKind kind : game::lineKinds) {
                const char* kindName = kindNames.at(static_cast<std::size_t>(kind));
                for (int take = 1; take <= game::takeCount(hero.hero, kind, set); ++take) {
                    const std::string output = game::voiceFile(hero.hero, kind, set, take);
                    if (!outputs.insert(output).second)
                        continue;  // borrowed from an earlier set
                    const Row line = lines.claim(fmt::format("{} {} {} {}", hero.voice, kindName, setName, take));
                    const std::string& words = line.cells.back();
                    if (!said.insert(words).second)
                        line.refuse(fmt::format("{} says \"{}\" in another take too", hero.voice, words));
                    jobs.push_back(lineJob(output, line, respell(words, setName, pronunciations), language, voice));
                }
            }
        }
    }
    cast.refuseUnclaimed();
    lines.refuseUnclaimed();
    return jobs;
}

}  // namespace bake
