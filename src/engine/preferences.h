#pragma once

#include "engine/documents.h"

namespace engine {

/// Yes-or-no answers that are remembered by name, in one plain file of the documents folder.
class Preferences {
public:
    explicit Preferences(Documents& documents) : documents(documents) {}

    std::optional<bool> get(const std::string& key) const;
    void set(const std::string& key, bool value);

private:
    Documents& documents;
};

}  // namespace engine
