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

struct Spanish {
    QSet<QString> words;
    /// Of the words that leave a place for a value, such as "Prioridad %1".
    std::vector<QRegularExpression> patterns;
};

/// Our Spanish words whose English differs, but none that is also an English word of ours.
const Spanish& spanish() {
    static const Spanish found = [] {
        const Language_File::Words& es = *Language_File::packaged().words_of(App_Config::Language_es_ES);
        const Language_File::Words& en = *Language_File::packaged().words_of(App_Config::Language_en_US);
        QSet<QString> english;
        for (const QString& word : en)
            english << bare(word);

        static const QRegularExpression place(R"(%\d)");
        Spanish spanish;
        for (const auto& [key, word] : es.asKeyValueRange()) {
            const QString text = bare(word);
            const auto other = en.constFind(key);
            if (other == en.cend() || bare(*other) == text || english.contains(text) || !has_letters(text))
                continue;
            if (!text.contains(place)) {
                spanish.words << text;
            } else if (has_letters(QString(text).remove(place))) {
                QString pattern = QRegularExpression::escape(text);
                pattern.replace(QRegularExpression(R"(\\%\d)"), "(.+)");
                spanish.patterns.emplace_back('^' + pattern + '$');
            }
        }
        return spanish;
    }();
    return found;
}

} // namespace

QStringList Spanish_Words::among(const QStringList& texts) {
    const Spanish& ours = spanish();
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
