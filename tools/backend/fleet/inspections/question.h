#pragma once

#include "backend/state/table.h"

#include <QStringList>

/// Both ends included.
struct Range {
    QString lowest;
    QString highest;
};

/// A line of a questionnaire. It is made by one of the functions below and refined by its own:
///
///     check("Estado del filtro de aire").needs_photo("red").with_picture("Filtro de aire")
struct Question {
    Row members; ///< of its rows
    QStringList pictures = {};
    QString document = {};
    QStringList tasks = {};
    /// For each answer to the question that it depends on, where it is green.
    std::vector<std::pair<QString, Range>> table = {};
    bool is_dependant = false;

    Question with(const Row& more) const;

    // Each takes the colours that ask for it, with blanks between them.
    Question needs_comment(const QString& colours) const;
    Question needs_photo(const QString& colours) const;
    /// When red.
    Question needs_job() const;
    /// The classifications that it proposes for a job, less the technology's digit.
    Question proposes(const QStringList& codes) const;

    Question urgent() const;
    Question important() const;
    Question with_picture(const QString& caption) const;
    /// By its "repository_code".
    Question with_document(const QString& code) const;

    /// A wrong reading asks for a second one, after the correction.
    Question twice() const;
    /// It applies only while the last independent question before it is red.
    Question when_red() const;
};

Question information(const QString& text);
/// Answered with the fixed buttons.
Question check(const QString& text);
Question choice(const QString& text, const QStringList& green, const QStringList& yellow, const QStringList& red);
/// With as many decimals as the lower bound has.
Question measure(const QString& text, const Range& green);
/// A measure that applies while the last independent question before it is green, and whose range hangs on that answer.
Question by_table(const QString& text, const std::vector<std::pair<QString, Range>>& table);
Question scan(const QString& text, const QString& serial_number, const QString& item);
Question date(const QString& text);
Question free_text(const QString& text);

/// {"rango": values} in a list.
QJsonArray ranges(const QStringList& values);
/// The six layouts of a row: the uid of each by its code.
const QMap<QString, QString>& screen_types();

/// A title, or a subtitle under one.
struct Section {
    QString title;
    std::vector<Question> questions;
    std::vector<Section> sections = {};
    QString zone = {}; ///< that of the section above it unless given
};

struct Questionnaire {
    QString code;
    QString name;
    QString description;
    std::vector<Section> sections;
    bool needs_signature = false;
};
