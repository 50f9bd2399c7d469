#pragma once

#include <QHash>
#include <QStringList>

/// The words of every language, read from documents of this form:
///
///     <Data>
///       <es_ES Key="txt_Accept" Word="Aceptar"/>
///       <en_US Key="txt_Accept" Word="Accept"/>
///     </Data>
class Language_File {
public:
    using Words = QHash<QString, QString>;

    /// The application's own: every words.xml under src/, which the build packs as resources.
    static const Language_File& packaged();

    /// Adds the entries of one document. The first definition of a key stays.
    void add(const QByteArray& xml, const QString& name);

    /// None for a language that the file does not hold.
    const Words* words_of(const QString& language) const;

    /// Malformed documents and keys defined twice, one line each.
    const QStringList& faults() const { return faults_; }

private:
    QHash<QString, Words> languages_;
    QStringList faults_;
};
