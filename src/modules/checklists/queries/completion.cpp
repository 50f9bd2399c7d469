/*
 * Works out how far a checklist has come and keeps the stored `Percentage` text in step with it.
 * One route loads the rows and sorts them into lists for a package; the other lets SQLite do the
 * counting and loads only the dependent rows. Both leave out information rows and share
 * `percentage_of`, but only the second takes completed rows that no longer apply out of the
 * numerator. The figure is counted from the table, so rows have to be written before
 * `store_percentages` is called for their checklist.
 */
#include "modules/checklists/queries/completion.h"

#include "core/numbers.h"
#include "core/shared_identifiers.h"
#include "db/sqlite/sqlite_error.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/queries/tables.h"
#include "modules/checklists/rules/checklist_calculos.h"

namespace {

// With 6 completed of 10 counted and 2 excluded this gives 600 / 8 = 75. When the exclusions use
// up the count, or nothing is counted, it returns 0 instead of dividing by zero.
float percentage_of(std::size_t completed, std::size_t counted, int excluded) {
    const float total = float(counted) - float(excluded);
    return total == 0 ? 0 : float(completed) * 100.0F / total;
}

struct Row_Counts {
    RECORD_BEGIN(Row_Counts);
    FIELD(int, counted);
    FIELD(int, completed);
    RECORD_END();
};

} // namespace

Shared::percentage_Package DAO_CLD_Answer_Header::Get_Headers_Row_Completed_Percentage(const QString& header_uid) {
    Shared::percentage_Package package;
    package.lst_rows = DAO_CLD_Answer_Row::Select_Answer_Row_Elements_By_Header_Uid(header_uid);
    // Has to come before the counting below, as the size of this list is the base of the
    // percentage.
    std::erase_if(package.lst_rows, std::mem_fn(&DO_CLD_Answer_Row::is_information));

    package.lst_rows_Completed.reserve(package.lst_rows.size());
    for (const DO_CLD_Answer_Row& row : package.lst_rows) {
        if (row.IsCompleted)
            package.lst_rows_Completed.push_back(row);
        // Not an alternative to the test above: a completed row with a blue answer goes into both
        // lists.
        if (row.Answer_category_1 == Colour::blue || row.Answer_category_2 == Colour::blue)
            package.lst_rows_Blue.push_back(row);
    }
    package.dependence_Row_Without_Answer = Checklist_Calculos::Excluir_Rows_Dependientes(package.lst_rows);
    package.percentage = percentage_of(package.lst_rows_Completed.size(), package.lst_rows.size(),
                                       package.dependence_Row_Without_Answer);
    return package;
}

float DAO_CLD_Answer_Header::completed_percentage(const QString& header_uid) {
    // `IS NOT` also counts a row whose question type is NULL, which `<>` would drop.
    const QString counted_rows = " FROM DO_CLD_Answer_Row WHERE Answer_header_uid = ? AND Question_type_uid IS NOT ?";
    const QString& information = Shared::Question_Type_Informa_Uid;
    // An aggregate without GROUP BY returns one row even for a checklist without questions, so
    // `counts` can be dereferenced below.
    const auto counts = checklist_db().First<Row_Counts>(
        "SELECT COUNT(*) AS counted, SUM(IsCompleted) AS completed" + counted_rows, header_uid, information);
    auto dependants = checklist_db().Query<DO_CLD_Answer_Row>(
        "SELECT Dependence_answer_row_uid, Question_row_screen_type_uid, IsCompleted" + counted_rows +
            " AND Dependence_answer_row_uid <> ''",
        header_uid, information);
    // Has to be counted before the next line cuts the list down to its completed rows. With 10
    // rows counted, all completed, and 2 that do not apply, `excluded` and `completed_in_vain` are
    // both 2, giving 8 of 8, or 100; the package above would give 10 of 8, or 125.
    const int excluded = Checklist_Calculos::Excluir_Rows_Dependientes(dependants);
    std::erase_if(dependants, [](const DO_CLD_Answer_Row& row) { return !row.IsCompleted; });
    const int completed_in_vain = Checklist_Calculos::Excluir_Rows_Dependientes(dependants);
    return percentage_of(counts->completed - completed_in_vain, counts->counted, excluded);
}

void DAO_CLD_Answer_Header::update_percentages(Answer_Headers& headers) {
    std::vector<const DO_CLD_Answer_Header*> changed;
    for (DO_CLD_Answer_Header& header : headers) {
        const QString text = percentage_text(completed_percentage(header.Answer_header_uid));
        // Puts the new text into the header and compares the old one with it, so only headers
        // whose figure moved cause a write.
        if (std::exchange(header.Percentage, text) != text)
            changed.push_back(&header);
    }
    if (changed.empty())
        return;
    // The rows' own writes keep the table's figure with them; this one, for whatever changed it otherwise, is worked
    // out again whenever a list shows it, so one that the disk refuses (when it is full) waits for the next showing:
    // what the headers say is right all the same.
    auto& db = checklist_db();
    try {
        db.RunInTransaction([&] {
            for (const DO_CLD_Answer_Header* header : changed)
                db.Table<DO_CLD_Answer_Header>()
                    .Where_Key(header->Answer_header_uid)
                    .Set("Percentage = ?", header->Percentage);
        });
    } catch (const SQLite_Error&) {
    }
}

void DAO_CLD_Answer_Header::store_percentages_of(const Answer_Rows& rows) {
    QStringList headers;
    for (const DO_CLD_Answer_Row& row : rows)
        headers << row.Answer_header_uid;
    headers.removeDuplicates();
    store_percentages(headers);
}

void DAO_CLD_Answer_Header::store_percentages(const QStringList& header_uids) {
    for (const QString& header : header_uids) {
        const QString text = percentage_text(completed_percentage(header));
        // `IS NOT` matches a NULL figure too, and leaves a row that already has this text
        // unwritten.
        checklist_db()
            .Table<DO_CLD_Answer_Header>()
            .Where("Answer_header_uid = ? AND Percentage IS NOT ?", header, text)
            .Set("Percentage = ?", text);
    }
}

QString DAO_CLD_Answer_Header::percentage_text(float percentage) {
    // 99.97 rounds to 100 but is held at 99.9, while an exact 100 passes through.
    const double rounded = std::round(percentage * 10.0) / 10;
    return QString::number(percentage < 100 ? std::min(rounded, 99.9) : rounded)
        .replace('.', Data_Tools::decimal_separator());
}
