#include "support/journey/spanish_words.h"

#include "core/app_config.h"
#include "core/language_file.h"

#include <QRegularExpression>
#include <QSet>

namespace {

/// A word as a screen shows it alone: without the spaces around it, a count before or after it (in brackets or not), a
/// colon or an ellipsis.
QString bare(const QString& text) {
    static const QRegularExpression decoration(R"(^\d+\s+|\s*\(\d+\)$|\s+\d+$|\s*[:…]$)");
    QString bared = text.trimmed();
    bared.remove(decoration);
    return bared.trimmed();
}

bool has_letters(const QString& text) {
    static const QRegularExpression letters(R"(\p{L}{2})");
    return text.contains(letters);
}

struct Foreign {
    QSet<QString> words;
    /// Of the words that leave a place for a value, such as "Prioridad %1".
    std::vector<QRegularExpression> patterns;
};

/// Our words in one language whose other differs, but none that is also a word of ours in the other.
Foreign words_of(const QString& language, const QString& other_language) {
    const Language_File::Words& ours = *Language_File::packaged().words_of(language);
    const Language_File::Words& theirs = *Language_File::packaged().words_of(other_language);
    QSet<QString> other_words;
    for (const QString& word : theirs)
        other_words << bare(word);

    static const QRegularExpression place(R"(%\d)");
    Foreign foreign;
    for (const auto& [key, word] : ours.asKeyValueRange()) {
        const QString text = bare(word);
        const auto other = theirs.constFind(key);
        if (other == theirs.cend() || bare(*other) == text || other_words.contains(text) || !has_letters(text))
            continue;
        if (!text.contains(place)) {
            foreign.words << text;
        } else if (has_letters(QString(text).remove(place))) {
            QString pattern = QRegularExpression::escape(text);
            pattern.replace(QRegularExpression(R"(\\%\d)"), "(.+)");
            foreign.patterns.emplace_back('^' + pattern + '$');
        }
    }
    return foreign;
}

QStringList among(const Foreign& ours, const QStringList& texts) {
    QStringList found;
    for (const QString& text : texts) {
        const QString seen = bare(text);
        const bool is_ours = ours.words.contains(seen) || std::ranges::any_of(ours.patterns, [&](const auto& pattern) {
                                 return pattern.match(seen).hasMatch();
                             });
        if (is_ours && !found.contains(text))
            found << text;
    }
    return found;
}

} // namespace

QStringList Spanish_Words::among(const QStringList& texts) {
    static const Foreign spanish = words_of(App_Config::Language_es_ES, App_Config::Language_en_US);
    return ::among(spanish, texts);
}

QStringList English_Words::among(const QStringList& texts) {
    static const Foreign english = words_of(App_Config::Language_en_US, App_Config::Language_es_ES);
    return ::among(english, texts);
}
