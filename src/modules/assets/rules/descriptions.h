#pragma once

#include "core/words.h"

// Maximo describes its reference data twice: in Spanish, and in English for every other language.

inline QString description_in_language(const auto& row) {
    return LocalizationManager::is_spanish() ? row.Description_es : row.Description_en;
}

inline QString description_column() {
    return LocalizationManager::is_spanish() ? "Description_es" : "Description_en";
}
