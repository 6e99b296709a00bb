#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

namespace engine {

/// The files that the game keeps in its documents folder. A crash at any moment leaves each at its old or its new
/// contents, a damaged one is set aside rather than lost, and a failing disk never stops the game: what cannot be
/// written is held in memory and written as soon as writing works again, or at the latest when the documents close.
class Documents {
public:
    /// Gets a file's contents, and answers whether it could make sense of them.
    using Reader = std::function<bool(const std::string& contents)>;

    explicit Documents(std::filesystem::path folder) : folder(std::move(folder)) {}
    Documents(const Documents&) = delete;
    Documents& operator=(const Documents&) = delete;
    /// Writes what is held, and names on stderr each file that still cannot be written.
    ~Documents();

    /// Hands the file to `read`. If that refuses it, the file is set aside and its last good copy takes its place.
    /// Returns false when there is nothing to read.
    bool load(const std::string& name, const Reader& read);
    /// Replaces the file, and keeps the old one as its last good copy. After a failure the new contents are held in
    /// memory, where `load` finds them. Once a save succeeds, every file that is held is written too.
    void save(const std::string& name, const std::string& contents);

private:
    bool recover(const std::string& name, const Reader& read);
    bool setAside(const std::string& name);
    std::error_code write(const std::string& name, const std::string& contents);
    void writeHeld();

    std::filesystem::path folder;
    std::map<std::string, std::string> unsaved;  ///< held in memory, since the last save of each failed
    std::set<std::string> untouchable;  ///< unreadable files that could not be set aside, and so must not be replaced
};

}  // namespace engine
