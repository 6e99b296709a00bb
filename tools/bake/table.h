#pragma once

#include "bake/job.h"

namespace bake {

/// One line of a text file, cut at its tabs.
struct Row {
    std::string place;  ///< "file:line"
    std::vector<std::string> cells;

    /// Throws the complaint, with the row's place.
    [[noreturn]] void refuse(const std::string& complaint) const;

    double number(std::size_t column) const;
};

/// The rows of a file of tab-separated values, without its blank lines and those that begin with `#`. Throws at a row
/// that does not fill exactly so many columns.
std::vector<Row> readTable(const fs::path& file, std::size_t columns);

}  // namespace bake
