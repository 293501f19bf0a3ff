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
    /// What a stored text that is not accepted reads as, when that is not the fallback.
    const char* unusable = nullptr;

    /// What the id reads as while nothing is stored.
    std::string defaultText() const;
    /// What it reads as when the stored text cannot be used.
    std::string unusableText() const { return unusable ? unusable : defaultText(); }
};

/// Null for an id that the preferences do not keep.
const CatalogueEntry* findInCatalogue(jw::DataId id);

} // namespace vesko
