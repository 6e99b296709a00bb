/*
 * Keeps the answers in one JSON object, which is read afresh at each call, so that `set` writes
 * the other keys back unchanged.
 */
#include "engine/preferences.h"

#include "engine/stored_json.h"

namespace engine {
namespace {

constexpr const char* fileName = "preferences.json";

nlohmann::json loadAll(Documents& documents)
{
    nlohmann::json all;
    const bool found = documents.load(fileName, [&](const std::string& contents) {
        all = parseStoredJson(contents);
        return all.is_object();
    });
    return found ? all : nlohmann::json::object();
}

}  // namespace

std::optional<bool> Preferences::get(const std::string& key) const
{
    // A missing key gives null here, which is not a boolean and so counts as no answer.
    const nlohmann::json value = loadAll(documents)[key];
    return value.is_boolean() ? std::optional(value.get<bool>()) : std::nullopt;
}

void Preferences::set(const std::string& key, bool value)
{
    nlohmann::json all = loadAll(documents);
    all[key] = value;
    documents.save(fileName, all.dump());
}

}  // namespace engine
