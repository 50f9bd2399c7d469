#pragma once

#include "modules/checklists/rows/do_cld_answer_row.h"
#include "modules/checklists/rules/mandatory_rules.h"

/// A row while it is being edited, and the rules by which values enter it. It needs no screen, and stores nothing.
///
///     if (const auto entry = draft.read(Slot::first, Source::number, "3.15"))
///         draft.take(*entry); // once the user has agreed, if `draft.changes_colour(*entry)`
class Row_Draft {
public:
    enum class Slot { first, second };

    /// Where a value comes from. The fixed buttons are there for every question, and are all that a check has.
    enum class Source { button, number, list, text, date, scan };

    struct Answer {
        QString value;
        QString colour;

        bool operator==(const Answer&) const = default;
    };

    /// A value with its colour, not yet taken.
    struct Entry {
        Slot slot;
        Source source;
        Answer answer;
        QString comment = {}; ///< a scanned code that is not the one expected
    };

    explicit Row_Draft(DO_CLD_Answer_Row row = {}) : Row_Draft(row, row) {}
    /// On working values, such as those that the editor takes up after a visit to a job, over the row as it is kept.
    Row_Draft(DO_CLD_Answer_Row row, const DO_CLD_Answer_Row& stored);

    /// The row with the working values.
    const DO_CLD_Answer_Row& row() const { return row_; }
    Answer answer(Slot slot) const;

    /// How this question is answered.
    Source source() const;
    /// Whether it has the four buttons of a check, rather than "N/A" and "pending" alone.
    bool is_check() const;
    /// Whether a first answer that was found wrong has opened the second.
    bool has_second() const;
    /// The slot for a number that was typed outside the editor.
    Slot next_slot() const { return has_second() ? Slot::second : Slot::first; }

    /// Nothing for what is no answer: an empty text, or a number that cannot be read.
    std::optional<Entry> read(Slot slot, Source source, const QString& text) const;
    bool changes_colour(const Entry& entry) const;
    /// Whether she is asked before it is taken: it changes the colour, and with it goes what she would miss, an answer
    /// that is kept or a comment that she wrote. A colour that she set in this edit alone goes without a question.
    bool asks_before(const Entry& entry) const;
    /// With a change of colour goes what belonged to the old one: the comment, and the second answer of a new first.
    void take(const Entry& entry);
    void clear(Slot slot);

    void set_comment(const QString& comment) { row_.Answer_comment = comment; }
    void set_has_job(bool has_job) { row_.Is_Pending_Job_Created = has_job; }

    bool has_colours() const;
    /// What the colours demand and is still lacking.
    CLD_Tools::Accept_Check check() const;

private:
    QString colour_of_number(Slot slot, const QString& number) const;
    Entry read_scan(const QString& code) const;
    void put(Slot slot, const Answer& answer);
    CLD_Tools::Answer_Draft for_rules() const;

    /// Whether that slot still holds the answer that is kept.
    bool holds_stored(Slot slot) const;

    DO_CLD_Answer_Row row_;
    Answer stored_first_;
    Answer stored_second_;
};

/// A typed number with no more decimals than the row keeps, written with a point. A question in whole numbers takes it
/// as it was typed: "7.5" stays 7.5. Nothing for a text that is no number.
std::optional<QString> rounded_for(const DO_CLD_Answer_Row& row, const QString& text);
