#pragma once

#include "engine/documents.h"
#include "game/data/cipher.h"
#include "game/data/tables.h"

namespace game {

/// Reads and writes the four saved tables. Nothing is cached: the files are the only state that screens share.
class CipheredSave {
public:
    CipheredSave(engine::Documents& documents, const std::string& passphrase) : documents(documents), cipher(passphrase)
    {}

    /// The defaults, if there is no readable file.
    template <class SavedTable>
    SavedTable read() const
    {
        SavedTable table;
        if (load(SavedTable::fileName, table))
            return table;
        return SavedTable::defaults();
    }

    /// Reads the table, lets `change` alter it, writes it whole, and returns it as read back.
    template <class SavedTable>
    SavedTable update(const std::function<void(SavedTable&)>& change)
    {
        SavedTable table = read<SavedTable>();
        change(table);
        store(SavedTable::fileName, table);
        return read<SavedTable>();
    }

    template <class SavedTable>
    void createIfMissing()
    {
        if (Table existing; !load(SavedTable::fileName, existing))
            store(SavedTable::fileName, SavedTable::defaults());
    }

private:
    bool load(std::string_view fileName, Table& table) const;
    void store(std::string_view fileName, const Table& table);

    engine::Documents& documents;
    Cipher cipher;
};

}  // namespace game
