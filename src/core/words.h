#pragma once

#include "core/singleton.h"

#include <QString>

#include <mutex>

/// Turns the key of a visible text into its word in the current language, which is kept between runs.
/// Any thread may read; only the main thread sets the language.
class LocalizationManager : public Singleton<LocalizationManager> {
    Q_OBJECT
public:
    LocalizationManager();

    /// Never fails: a missing word is reported as an error, and a marker text stands in for it.
    static QString GetWord(const QString& key);
    /// Whether the current language has a word for this key.
    static bool has_word(const QString& key);

    /// "es_ES" or "en_US", unless the server gave the user another code.
    static QString GetLang();
    static void SetLang(const QString& lan);
    /// Decides between the two columns of reference data, and the order of day and month.
    static bool is_spanish();

signals:
    void language_changed();

private:
    std::mutex mutex_;
    QString lang_;
};

/// Short for `LocalizationManager::GetWord`.
inline QString word(const QString& key) {
    return LocalizationManager::GetWord(key);
}

namespace Data_Tools {

/// Makes Qt's own number and date texts Spanish for "es_ES", and American English for any other code.
/// Setting the language does this too.
void Set_Language(const QString& lng);

} // namespace Data_Tools
