#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

/// One flat JSON object. Keys that the game does not know pass through it untouched.
class Table {
public:
    Table();
    Table(Table&&) noexcept;
    Table& operator=(Table&&) noexcept;
    ~Table();

    /// Takes its keys from a JSON object. For any other text it returns false and stays as it was.
    bool parse(const std::string& json);
    std::string toJson() const;

    bool has(std::string_view key) const;
    /// Nothing if the key is missing or holds something else.
    std::optional<double> number(std::string_view key) const;
    std::optional<std::string> text(std::string_view key) const;

    void set(std::string_view key, double value);
    void set(std::string_view key, std::string_view value);

private:
    std::unique_ptr<nlohmann::json> values;
};

}  // namespace game
