/*
 * Reads tab-separated text into rows that remember where they came from, so that any later
 * complaint can name the file and line.
 */
#include "bake/table.h"

#include <fmt/format.h>

#include <sstream>

namespace bake {

void Row::refuse(const std::string& complaint) const
{
    throw std::runtime_error(fmt::format("{}: {}", place, complaint));
}

double Row::number(std::size_t column) const
{
    std::istringstream cell(cells.at(column));
    double value = 0;
    // The number must reach the cell's end: "12" passes, while "12px" and "12 " are refused.
    if (!(cell >> value) || !cell.eof())
        refuse(fmt::format("\"{}\" is not a number", cells.at(column)));
    return value;
}

std::vector<Row> readTable(const fs::path& file, std::size_t columns)
{
    std::vector<Row> rows;
    std::istringstream lines(readFile(file));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        // Counted before blank lines and comments are skipped, so that the place matches the file.
        ++lineNumber;
        if (line.ends_with('\r'))
            line.pop_back();
        if (line.empty() || line.starts_with('#'))
            continue;
        Row& row = rows.emplace_back(Row{fmt::format("{}:{}", file.string(), lineNumber), {}});
        std::istringstream cells(line);
        // Empty cells are dropped, so several tabs in a row part two cells just as one does.
        for (std::string cell; std::getline(cells, cell, '\t');)
            if (!cell.empty())
                row.cells.push_back(cell);
        if (row.cells.size() != columns)
            row.refuse(fmt::format("expected {} cells with tabs between them, found {}", columns, row.cells.size()));
    }
    return rows;
}

}  // namespace bake
