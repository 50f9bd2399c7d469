#pragma once

#include <QStringList>

/// Finds our own Spanish on a screen that should read in another language.
namespace Spanish_Words {

/// The texts that are a Spanish word of ours whose English differs, whole or with a count, or with a value in the
/// place that the word leaves for one. A text that merely contains such a word is taken for a value from the server,
/// which stays as it was sent.
QStringList among(const QStringList& texts);

} // namespace Spanish_Words

/// Finds our own English on a screen that should read in Spanish, by the same rule.
namespace English_Words {

QStringList among(const QStringList& texts);

} // namespace English_Words
