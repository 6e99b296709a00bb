#include "desktop/paths.h"
#include "game/data/voices.h"
#include "support/scratch_folder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace game {
namespace {

namespace fs = std::filesystem;

const fs::path voiceTables = fs::path(VELMO_ART_FOLDER) / "audio/voices";
const fs::path recogniserModel = "/usr/share/pocketsphinx/model/en-us";

// The kinds of line as the table of lines names them, in the order of the enum.
constexpr std::array kindNames{"sayname", "gamestarts", "levelcompleted", "lose", "bossiscoming"};

// The words of the lines that the recogniser's dictionary lacks, in its phones, as the heroes say them.
const std::map<std::string, std::string> wordsItLacks{
    {"gremo", "G R EH M OW"},
    {"jorina", "JH AO R IY N AH"},
    {"lutko", "L UW T K OW"},
    {"olvin", "AA L V IH N"},
    {"oof", "UW F"},
    {"rolena", "R OW L EY N AH"},
    {"ta-da", "T AH D AA"},
    {"trixa", "T R IH K S AH"},
    {"ulmarov", "UH L M AA R AO F"},
    {"velmo", "V EH L M OW"},
    {"velmo's", "V EH L M OW Z"},
};

/// Waits for the program, which is looked for on the PATH. No shell reads the arguments.
bool succeeds(std::vector<std::string> command)
{
    std::vector<char*> arguments;
    for (std::string& word : command)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&streams, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments.front(), &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    int status = 0;
    return error == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// The cells of each row that is neither blank nor a comment.
std::vector<std::vector<std::string>> rowsOf(const fs::path& file)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream input(file);
    for (std::string line; std::getline(input, line);) {
        if (line.empty() || line.starts_with('#'))
            continue;
        std::vector<std::string>& cells = rows.emplace_back();
        std::istringstream cellsOfLine(line);
        for (std::string cell; std::getline(cellsOfLine, cell, '\t');)
            cells.push_back(cell);
    }
    return rows;
}

/// One English take: the file that the game plays, and its words.
struct Take {
    Hero hero;
    std::string file;
    std::string spoken;  ///< as the synthesiser is given it
    std::string heard;   ///< the words, in lower case, as the recogniser writes them
};

std::vector<Take> englishTakes()
{
    std::map<std::string, std::string> lines;
    for (const auto& cells : rowsOf(voiceTables / "lines.tsv"))
        lines[fmt::format("{}", fmt::join(cells.begin(), cells.end() - 1, " "))] = cells.back();
    std::map<std::string, std::string> respelt;
    for (const auto& cells : rowsOf(voiceTables / "pronunciation.tsv"))
        if (cells.front() == "english")
            respelt[cells.at(1)] = cells.at(2);

    std::vector<Take> takes;
    for (const HeroInfo& info : heroes)
        for (const LineKind kind : lineKinds)
            for (int number = 1; number <= takeCount(info.hero, kind, VoiceSet::english); ++number) {
                const std::string& line = lines.at(
                    fmt::format("{} {} english {}", info.voice, kindNames.at(static_cast<std::size_t>(kind)), number));
                Take& take = takes.emplace_back(Take{.hero = info.hero,
                                                     .file = voiceFile(info.hero, kind, VoiceSet::english, number),
                                                     .spoken = "",
                                                     .heard = ""});
                for (std::size_t start = 0; start < line.size();) {
                    const std::size_t end = std::min(line.find_first_of(" ,.!?;:", start), line.size());
                    const std::string word = line.substr(start, end - start);
                    const auto said = respelt.find(word);
                    take.spoken += (said == respelt.end() ? word : said->second) + line.substr(end, 1);
                    // What the synthesiser is given in its own phonemes, the recogniser still hears as the word.
                    const bool inWords = said != respelt.end() && !said->second.starts_with("[[");
                    if (!word.empty())
                        take.heard += (take.heard.empty() ? "" : " ") + (inWords ? said->second : word);
                    start = end + 1;
                }
                std::ranges::transform(take.heard, take.heard.begin(), [](unsigned char c) { return std::tolower(c); });
            }
    return takes;
}

/// Lets a speech recogniser choose, for every recording, the line that it hears among all the English lines.
class Recogniser {
public:
    explicit Recogniser(const std::vector<Take>& takes)
    {
        std::set<std::string> words;
        std::vector<std::string> lines;
        for (const Take& take : takes) {
            lines.push_back(fmt::format("( {} )", take.heard));
            std::istringstream wordsOfLine(take.heard);
            for (std::string word; wordsOfLine >> word;)
                words.insert(word);
        }
        scratch.write("lines.gram",
                      fmt::format("#JSGF V1.0;\ngrammar lines;\npublic <line> = {};\n", fmt::join(lines, " | ")));

        std::ostringstream dictionary;
        std::set<std::string> known;
        std::ifstream everyWord(recogniserModel / "cmudict-en-us.dict");
        for (std::string entry; std::getline(everyWord, entry);) {
            const std::string word = entry.substr(0, std::min(entry.find(' '), entry.find('(')));
            if (words.contains(word)) {
                dictionary << entry << '\n';
                known.insert(word);
            }
        }
        for (const std::string& word : words)
            if (!known.contains(word)) {
                EXPECT_TRUE(wordsItLacks.contains(word)) << "no phones for \"" << word << "\"";
                dictionary << word << ' ' << (wordsItLacks.contains(word) ? wordsItLacks.at(word) : "") << '\n';
            }
        scratch.write("lines.dic", dictionary.str());
    }

    /// The line that it hears in each recording, of 16-bit samples at 16 kHz without a header. Empty if none fits.
    std::vector<std::string> hear(const std::vector<fs::path>& recordings) const
    {
        std::ostringstream list;
        for (const fs::path& recording : recordings)
            list << recording.string() << '\n';
        scratch.write("recordings", list.str());
        // Each recording is evened out by itself, so that the order in which they come changes nothing. The beams are
        // wide, so that every line is weighed to the end rather than the right one dropped early.
        const std::vector<std::string> command{"pocketsphinx_batch",
                                               "-hmm",
                                               recogniserModel / "en-us",
                                               "-dict",
                                               scratch.path / "lines.dic",
                                               "-jsgf",
                                               scratch.path / "lines.gram",
                                               "-adcin",
                                               "yes",
                                               "-cepext",
                                               "",
                                               "-ctl",
                                               scratch.path / "recordings",
                                               "-cmn",
                                               "batch",
                                               "-beam",
                                               "1e-80",
                                               "-pbeam",
                                               "1e-80",
                                               "-wbeam",
                                               "1e-60",
                                               "-hyp",
                                               scratch.path / "heard",
                                               "-logfn",
                                               scratch.path / "log"};
        EXPECT_TRUE(succeeds(command)) << scratch.read("log");

        // A line of the result is the words heard and, in brackets, the recording's name and a score.
        std::map<std::string, std::string> heard;
        std::istringstream results(scratch.read("heard"));
        for (std::string result; std::getline(results, result);) {
            const std::size_t bracket = result.rfind('(');
            std::string words = result.substr(0, bracket);
            words.erase(words.find_last_not_of(' ') + 1);
            heard[result.substr(bracket + 1, result.rfind(' ') - bracket - 1)] = words;
        }
        std::vector<std::string> lines;
        for (const fs::path& recording : recordings)
            lines.push_back(heard[recording.string()]);
        return lines;
    }

private:
    support::ScratchFolder scratch;
};

const std::vector<std::string> toRecogniserInput{"-t", "raw", "-e", "signed", "-b", "16", "-r", "16000", "-c", "1"};

TEST(Voices, EveryHeroIsMadeOutAtLeastAsOftenAsInAPlainReading)
{
    const std::vector<Take> takes = englishTakes();
    ASSERT_EQ(takes.size(), 113);
    const Recogniser recogniser(takes);

    const support::ScratchFolder scratch;
    std::vector<fs::path> baked;
    std::vector<fs::path> plain;
    for (std::size_t i = 0; i < takes.size(); ++i) {
        const fs::path decoded = scratch.path / fmt::format("{}.wav", i);
        baked.push_back(scratch.path / fmt::format("baked{}", i));
        plain.push_back(scratch.path / fmt::format("plain{}", i));
        std::vector<std::string> convert{"sox", "-V1", decoded};
        convert.insert(convert.end(), toRecogniserInput.begin(), toRecogniserInput.end());

        ASSERT_TRUE(succeeds({"lame", "--quiet", "--decode", desktop::resourceFolder() / takes[i].file, decoded}))
            << takes[i].file;
        convert.push_back(baked.back());
        ASSERT_TRUE(succeeds(convert));
        ASSERT_TRUE(succeeds({"espeak-ng", "-v", "en-us", "-m", "-w", decoded, takes[i].spoken})) << takes[i].spoken;
        convert.back() = plain.back();
        ASSERT_TRUE(succeeds(convert));
    }
    const std::vector<std::string> heardBaked = recogniser.hear(baked);
    const std::vector<std::string> heardPlain = recogniser.hear(plain);

    std::map<Hero, std::pair<int, int>> madeOut;  // in the hero's voice, and read plainly
    std::map<Hero, std::string> mistaken;
    for (std::size_t i = 0; i < takes.size(); ++i) {
        const Take& take = takes[i];
        madeOut[take.hero].first += heardBaked[i] == take.heard;
        madeOut[take.hero].second += heardPlain[i] == take.heard;
        if (heardBaked[i] != take.heard)
            mistaken[take.hero] += fmt::format("\n  \"{}\" for \"{}\"", heardBaked[i], take.heard);
    }
    for (const auto& [hero, counts] : madeOut)
        EXPECT_GE(counts.first, counts.second)
            << fmt::format("{}: {} lines made out in the hero's voice, and {} in a plain reading. Heard:{}",
                           infoOf(hero).voice, counts.first, counts.second, mistaken[hero]);
}

}  // namespace
}  // namespace game
