/*
 * Gives a test a uniquely named folder under the system's temporary directory, with helpers to
 * read and write whole files in it.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace support {

/// An empty folder of its own, removed with all that is in it.
class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "velmo-XXXXXX";
        // Replaces the X's in place, so the name must be a writable string and is copied to `path`
        // only afterwards.
        if (mkdtemp(name.data()) == nullptr)
            throw std::runtime_error("cannot make a scratch folder");
        path = name;
    }
    // A copy would delete the folder while the other still used it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder()
    {
        // Taking an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    std::string read(std::string_view name) const
    {
        std::ostringstream contents;
        // A missing file reads as an empty string, just like an empty one.
        contents << std::ifstream(path / name, std::ios::binary).rdbuf();
        return contents.str();
    }
    void write(std::string_view name, std::string_view contents) const
    {
        std::ofstream(path / name, std::ios::binary) << contents;
    }

    std::filesystem::path path;
};

}  // namespace support
