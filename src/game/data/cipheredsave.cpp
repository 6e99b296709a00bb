/*
 * Stores each table as a single JSON string that holds its enciphered JSON, and undoes those steps
 * in reverse when loading.
 */
#include "game/data/cipheredsave.h"

#include "engine/stored_json.h"

namespace game {

bool CipheredSave::load(std::string_view fileName, Table& table) const
{
    return documents.load(std::string(fileName), [&](const std::string& contents) {
        const auto stored = engine::parseStoredJson(contents);
        // Anything but a string counts as unreadable, and so does text that will not decipher or
        // parse; the loader is then told false.
        const std::optional<std::string> plain =
            stored.is_string() ? cipher.decipher(stored.get_ref<const std::string&>()) : std::nullopt;
        return plain && table.parse(*plain);
    });
}

void CipheredSave::store(std::string_view fileName, const Table& table)
{
    // Base64 needs no escaping to be a JSON string.
    documents.save(std::string(fileName), '"' + cipher.encipher(table.toJson()) + '"');
}

}  // namespace game
