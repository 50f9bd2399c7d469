#pragma once

#include "modules/checklists/open_checklist.h"
#include "modules/checklists/rules/row_states.h"

/// Decides what the answer scene lists: which rows pass the filters, in what order, and under which headings. It holds
/// the very rows of `Shared::lst_Answer_Row`, and keeps the counters in `Shared::title_Colour_List`.
class Display_List {
public:
    using Items = std::vector<std::shared_ptr<IListable2>>;

    /// Reads the checklist. The counters then cover all of it, whatever the filters.
    void load(const QString& header_uid);

    /// Takes in rows that have just been stored.
    void take(const Answer_Rows& stored);
    /// Reads again what the rows' states depend on: parents, photos and pending jobs.
    void read_states();

    /// Titles, subtitles, information and questions. A group's own rows come before its subgroups, a group without a
    /// row to show is left out, and a folded title shows nothing but itself.
    Items Pintar() const;
    /// Counts the colours of the rows that pass the filters: under every title, or under that of one row.
    void Update_Colour_Dictionary();
    void Update_Colour_Dictionary(const DO_CLD_Answer_Row& row);

    bool is_folded(const QString& title_uid) const;
    void toggle_fold(const DO_CLD_Answer_Group& title);
    void fold_all();

    const Shared_Answer_Rows& rows() const { return rows_; }
    /// Null when the checklist has no such row, or the row is under no title.
    std::shared_ptr<DO_CLD_Answer_Row> row(const QString& uid) const { return by_uid_.value(uid); }
    std::shared_ptr<DO_CLD_Title> Get_Title_By_Answer_Row(const DO_CLD_Answer_Row& row) const;
    /// In order, each with its percentage of completion.
    Answer_Groups titles_with_progress() const;

private:
    /// A title or a subtitle, with its own rows in order.
    struct Section {
        std::shared_ptr<DO_CLD_Answer_Group> heading;
        Shared_Answer_Rows rows = {};
    };
    /// A title, then every subtitle under it, depth first.
    struct Chapter {
        std::shared_ptr<DO_CLD_Title> title;
        std::vector<Section> sections = {};
    };
    enum class Scope { whole, filtered };

    void build_chapters(const Groups_By_Title& childs_Dictionary, const Answer_Groups& titles);
    bool applies(const DO_CLD_Answer_Row& row) const;
    bool is_shown(const DO_CLD_Answer_Row& row, const Chapter& chapter) const;
    bool shows_anything(const Chapter& chapter) const;
    void lay_out(const Chapter& chapter, Items& items) const;
    void count(const Chapter& chapter, Scope scope) const;
    const Chapter* chapter_of(const DO_CLD_Answer_Row& row) const;

    Shared_Answer_Rows rows_;
    QHash<QString, std::shared_ptr<DO_CLD_Answer_Row>> by_uid_;
    std::vector<Chapter> chapters_;
    QHash<QString, std::size_t> chapter_by_group_;
    Row_States states_;
};
