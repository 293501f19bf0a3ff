#pragma once

namespace vesko {

/// Stored by its number.
enum class Language { Vietnamese = 0, English = 1 };

} // namespace vesko
