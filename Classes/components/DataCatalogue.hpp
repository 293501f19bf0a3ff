#pragma once

#include <string>
#include <string_view>

#include "libraries/jw-library/JWDataHandler.hpp"

namespace vesko {

/// What the preferences know about one data id.
struct CatalogueEntry {
    jw::DataId id;
    /// Whether a stored text is one that the game could have written, and so can use.
    bool (*accepts)(std::string_view text);
    /// Null stands for the present time.
    const char* fallback;

    /// What the id reads as while nothing acceptable is stored.
    std::string defaultText() const;
};

/// Null for an id that the preferences do not keep.
const CatalogueEntry* findInCatalogue(jw::DataId id);

} // namespace vesko
