/*
 * Loads and saves named files so that each change replaces a whole file at once. A save writes a
 * temporary file, keeps the old one as a backup, and renames the new one into place. A load that
 * the reader refuses turns to the backup and sets the bad file aside. Contents that could not be
 * written stay in `unsaved`, which loads consult before the disk, and are tried again after the
 * next successful save and at destruction.
 */
#include "engine/documents.h"

#include "engine/core/report.h"

#include <fmt/format.h>

#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string lastGoodName(const std::string& name)
{
    return name + ".bak";
}

bool isThere(const fs::path& file)
{
    std::error_code ignored;
    // The link itself is examined, not its target, so a dangling link counts as there.
    return fs::exists(fs::symlink_status(file, ignored));
}

std::optional<std::string> contentsOf(const fs::path& file)
{
    const std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream contents;
    contents << in.rdbuf();
    return contents.str();
}

/// Gives a file a second name, so that it can be replaced without a moment in which it is missing.
bool duplicate(const fs::path& file, const fs::path& copy)
{
    std::error_code error;
    // Falls back to a copy where linking fails. Neither way overwrites an existing `copy`, so
    // callers must pass a free name. A link shares its contents with the original, so files here
    // must be replaced by renaming, never written in place.
    fs::create_hard_link(file, copy, error);
    return !error || fs::copy_file(file, copy, error);
}

std::error_code writeAndFlush(const fs::path& file, const std::string& contents)
{
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    // `fflush` hands the data to the system and `fdatasync` forces it to the disk, which has to
    // happen before the rename makes this the real file.
    const bool written = out && std::fwrite(contents.data(), 1, contents.size(), out.get()) == contents.size() &&
                         std::fflush(out.get()) == 0 && fdatasync(fileno(out.get())) == 0;
    return {written ? 0 : errno, std::generic_category()};
}

/// With `lastGood`, the replaced file lives on under that name.
std::error_code replace(const fs::path& file, const std::string& contents, const std::optional<fs::path>& lastGood)
{
    const fs::path temporary = file.string() + ".tmp";
    std::error_code ignored;
    std::error_code error = writeAndFlush(temporary, contents);
    if (!error && lastGood && isThere(file)) {
        // The old backup has to go first, or its name would be taken. A backup that cannot be made
        // does not fail the save.
        fs::remove(*lastGood, ignored);
        duplicate(file, *lastGood);
    }
    if (!error)
        fs::rename(temporary, file, error);
    if (error)
        fs::remove(temporary, ignored);
    return error;
}

}  // namespace

bool Documents::load(const std::string& name, const Reader& read)
{
    if (const auto kept = unsaved.find(name); kept != unsaved.end())
        return read(kept->second);
    if (untouchable.contains(name) || !isThere(folder / name))
        return false;
    const std::optional<std::string> contents = contentsOf(folder / name);
    // `read` may be called a second time, with the backup, after it has refused the file, so it
    // must cope with leftovers of a failed attempt.
    return (contents && read(*contents)) || recover(name, read);
}

bool Documents::recover(const std::string& name, const Reader& read)
{
    const std::string backup = lastGoodName(name);
    const std::optional<std::string> lastGood = contentsOf(folder / backup);
    const bool recovered = lastGood && read(*lastGood);

    std::error_code error;
    const bool isSetAside = setAside(name);
    bool cleared = isSetAside;
    if (cleared && recovered) {
        // Passes no backup name, because the file being replaced is the unreadable one and would
        // push out the good copy.
        cleared = !replace(folder / name, *lastGood, std::nullopt);
    } else if (cleared) {
        // Neither version is usable, so both are removed once copies are set aside, and the next
        // load finds nothing.
        if (isThere(folder / backup))
            cleared = setAside(backup) && fs::remove(folder / backup, error);
        cleared = cleared && fs::remove(folder / name, error);
    }

    if (!cleared) {
        if (isSetAside)
            reportFailure(
                fmt::format("{} cannot be replaced; changes to it will not be saved", (folder / name).string()));
        // From here on this name is never written to disk by this object. Recovered contents are
        // held in memory, so that later loads still find them.
        untouchable.insert(name);
        if (recovered)
            unsaved[name] = *lastGood;
    }
    return recovered;
}

bool Documents::setAside(const std::string& name)
{
    fs::path aside;
    // Takes the first free number: with 1 and 2 in use, the copy gets 3.
    for (int number = 1; aside.empty() || isThere(aside); ++number)
        aside = folder / fmt::format("{}.unreadable-{}", name, number);

    const bool kept = duplicate(folder / name, aside);
    reportFailure(fmt::format("{} cannot be read; {}", (folder / name).string(),
                              kept ? "it was set aside as " + aside.filename().string()
                                   : "it is left as it is, and changes to it will not be saved"));
    return kept;
}

void Documents::save(const std::string& name, const std::string& contents)
{
    if (!untouchable.contains(name)) {
        const std::error_code error = write(name, contents);
        if (!error) {
            // Erased before the held files are written, or older held contents would overwrite
            // what was just saved.
            unsaved.erase(name);
            writeHeld();
            return;
        }
        // Once for a spell of failures, not at every kill.
        if (!unsaved.contains(name))
            reportFailure(fmt::format("{} cannot be written: {}", (folder / name).string(), error.message()));
    }
    unsaved[name] = contents;
}

std::error_code Documents::write(const std::string& name, const std::string& contents)
{
    return replace(folder / name, contents, folder / lastGoodName(name));
}

void Documents::writeHeld()
{
    std::erase_if(unsaved, [&](const auto& held) {
        const auto& [name, contents] = held;
        // An error code converts to true on failure, so an entry is dropped only once its write
        // has succeeded.
        return !untouchable.contains(name) && !write(name, contents);
    });
}

Documents::~Documents()
{
    try {
        writeHeld();
        for (const auto& [name, contents] : unsaved) {
            if (!untouchable.contains(name))
                reportFailure(
                    fmt::format("{} still cannot be written, so what changed in it since its last save is lost",
                                (folder / name).string()));
        }
    } catch (...) {
        // Nothing more can be done for the files while the game quits.
    }
}

}  // namespace engine
