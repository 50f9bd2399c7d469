#pragma once

#include <QTranslator>

/// While it lives, `qsTrId(key)` in a template gives the key's word in the current language.
class Word_Translator : public QTranslator {
public:
    Word_Translator();

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* key, const char* disambiguation, int count) const override;
};
