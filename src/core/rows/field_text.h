#pragma once

// A row's members as the texts that a list cell shows.

#include "core/rows/description.h"

#include <QLocale>

/// Dates take `date_format` and fractions the decimal mark of `culture`. What is absent, and what is no single
/// value, gives the empty text.
QString field_text(const Row_Field& field, const void* row, const QString& date_format, const QLocale& culture = {});

/// The same by the member's exact name; nothing when the row has no such member.
std::optional<QString> field_text(Described row, std::string_view name, const QString& date_format,
                                  const QLocale& culture = {});
