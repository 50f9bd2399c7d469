#include "ui/theme/word_translator.h"

#include "core/words.h"

#include <QCoreApplication>

Word_Translator::Word_Translator() {
    QCoreApplication::installTranslator(this);
}

QString Word_Translator::translate(const char* context, const char* key, const char*, int) const {
    // Qt's own texts come with a context, and are not ours to translate.
    return context && *context ? QString() : word(QString::fromUtf8(key));
}
