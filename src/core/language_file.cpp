#include "core/language_file.h"

#include "platform/files.h"

#include <QDirIterator>
#include <QXmlStreamReader>

const Language_File& Language_File::packaged() {
    static const Language_File file = [] {
        Language_File gathered;
        for (QDirIterator found(":/words", QDir::Files, QDirIterator::Subdirectories); found.hasNext();) {
            const QString path = found.next();
            gathered.add(*read_file(path), path);
        }
        return gathered;
    }();
    return file;
}

void Language_File::add(const QByteArray& xml, const QString& name) {
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement || !reader.attributes().hasAttribute("Key"))
            continue;
        const QString language = reader.name().toString();
        const QString key = reader.attributes().value("Key").toString();
        Words& words = languages_[language];
        if (words.contains(key))
            faults_ << QString("%1: %2 is already defined for %3").arg(name, key, language);
        else
            words.insert(key, reader.attributes().value("Word").toString());
    }
    if (reader.hasError())
        faults_ << QString("%1:%2: %3").arg(name).arg(reader.lineNumber()).arg(reader.errorString());
}

const Language_File::Words* Language_File::words_of(const QString& language) const {
    const auto found = languages_.constFind(language);
    return found == languages_.cend() ? nullptr : &*found;
}
