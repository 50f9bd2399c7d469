/*
 * Holds the rows of a checklist, grouped into chapters and sections, and works out what the screen
 * lists. `load` reads rows, states and titles and builds the chapters; Pintar then lays out the
 * items that pass the filters and apply, while `count` fills the colour counters of each title in
 * `Shared`. Rows are shared pointers, so `take` overwrites them in place and every section sees
 * the new answer. Which titles are folded is also kept in `Shared`.
 */
#include "screens/checklists/answers/list/display_list.h"

#include "db/sqlite/sqlite_error.h"
#include "modules/checklists/queries/dao_cld_answer_group.h"
#include "modules/checklists/queries/dao_cld_answer_row.h"
#include "modules/checklists/rules/checklist_calculos.h"
#include "modules/checklists/rules/cld_tools.h"
#include "screens/checklists/answers/filters/row_filters.h"

#include <map>

namespace {

/// The place of a row among a title's six counters.
std::size_t counter_of(const DO_CLD_Answer_Row& row) {
    static const std::array colours{Colour::green, Colour::red, Colour::blue, Colour::yellow, Colour::white};
    const QString& colour = row.Answer_category_2.isEmpty() ? row.Answer_category_1 : row.Answer_category_2;
    // Places 0 to 4 are the colours above; any other value, such as the empty one of an unanswered
    // row, is not found and gives 5.
    return std::size_t(std::ranges::find(colours, colour) - colours.begin());
}

void copy_membership(const QString& uid, const QSet<QString>& from, QSet<QString>& to) {
    if (from.contains(uid))
        to.insert(uid);
    else
        to.remove(uid);
}

} // namespace

void Display_List::load(const QString& header_uid) {
    // Chapters are added to what is there, so this expects a list that has not been loaded before.
    rows_ = Shared::lst_Answer_Row = DAO_CLD_Answer_Row::shared_rows_of(header_uid);
    for (const auto& row : rows_)
        by_uid_.insert(row->Answer_row_uid, row);
    // Must come before the counting below, which asks the states whether a row applies.
    read_states();

    Answer_Groups titles = DAO_CLD_Answer_Group::Select_Groups_By_Header_Uid(header_uid);
    std::erase_if(titles, [](const DO_CLD_Answer_Group& group) { return !group.is_title(); });
    Shared::lst_Answer_Row_Groups = titles;
    Shared::groups_Child_Dictionary[header_uid] = CLD_Tools::Get_Child_List_Dictionary2(titles);
    build_chapters(Shared::groups_Child_Dictionary[header_uid], titles);

    for (const Chapter& chapter : chapters_)
        count(chapter, Scope::whole);
}

void Display_List::build_chapters(const Groups_By_Title& childs_Dictionary, const Answer_Groups& titles) {
    // Rows of equal order stay as they were read.
    QHash<QString, std::multimap<int, std::shared_ptr<DO_CLD_Answer_Row>>> rows_by_group;
    // The multimap sorts by order within each group.
    for (const auto& row : rows_)
        rows_by_group[row->Answer_group_uid].emplace(row->Answer_row_order, row);

    for (const DO_CLD_Answer_Group& title : titles) {
        Chapter& chapter = chapters_.emplace_back(Chapter{std::make_shared<DO_CLD_Title>(title)});
        for (const DO_CLD_Answer_Group& group : childs_Dictionary.value(title.Answer_group_uid)) {
            // The heading starts as the title itself, for rows that hang directly under it; a
            // subgroup replaces it. Sections without rows are kept too, since lay_out may need
            // their headings.
            Section section{chapter.title};
            if (!group.is_title())
                section.heading = std::make_shared<DO_CLD_SubTitle>(group);
            for (const auto& [order, row] : rows_by_group[group.Answer_group_uid])
                section.rows.push_back(row);
            chapter.sections.push_back(std::move(section));
            // An index is stored, not a pointer, because chapters_ may move its elements as it
            // grows.
            chapter_by_group_.insert(group.Answer_group_uid, chapters_.size() - 1);
        }
    }
}

void Display_List::take(const Answer_Rows& stored) {
    // Covers only the rows just stored, so the results are merged row by row and the states of all
    // others stay.
    const Row_States now = Row_States::of(stored);
    for (const DO_CLD_Answer_Row& each : stored) {
        const QString& uid = each.Answer_row_uid;
        if (const auto held = row(uid))
            *held = each;
        // Only rows already known as parents are updated. Their new colour decides whether the
        // rows that depend on them still apply.
        if (states_.parent_colours.contains(uid))
            states_.parent_colours[uid] = each.Answer_category_1;
        copy_membership(uid, now.rows_with_photo, states_.rows_with_photo);
        copy_membership(uid, now.rows_with_job, states_.rows_with_job);
    }
}

void Display_List::read_states() {
    states_ = Row_States::of(rows_);
}

bool Display_List::applies(const DO_CLD_Answer_Row& row) const {
    const auto parent = states_.parent_colours.constFind(row.Dependence_answer_row_uid);
    // A row whose parent is not among the known ones applies. Otherwise it must be neither blocked
    // nor ruled out by the parent's colour.
    return parent == states_.parent_colours.cend() ||
           !(states_.Is_Blocked(row) || Checklist_Calculos::does_not_apply(row, *parent));
}

bool Display_List::is_shown(const DO_CLD_Answer_Row& row, const Chapter& chapter) const {
    return passes_filters(row, *chapter.title, states_) && applies(row);
}

bool Display_List::shows_anything(const Chapter& chapter) const {
    return std::ranges::any_of(chapter.sections, [&](const Section& section) {
        return std::ranges::any_of(section.rows, [&](const auto& row) { return is_shown(*row, chapter); });
    });
}

Display_List::Items Display_List::Pintar() const {
    Items items;
    for (const Chapter& chapter : chapters_) {
        // A title without a row to show is left out altogether, while a folded one still appears,
        // without its rows.
        if (!shows_anything(chapter))
            continue;
        // Written to the shared title even though the method is const, so the item in the list
        // carries the current state.
        chapter.title->IsOpen = !is_folded(chapter.title->Answer_group_uid);
        items.push_back(chapter.title);
        if (chapter.title->IsOpen)
            lay_out(chapter, items);
    }
    return items;
}

void Display_List::lay_out(const Chapter& chapter, Items& items) const {
    // The subtitles above this point that have had no row to show so far, outermost first.
    std::vector<std::shared_ptr<DO_CLD_Answer_Group>> waiting;
    for (const Section& section : chapter.sections) {
        // Drops the subtitles that do not enclose this section. With 1, 1.1 and 1.2, where only
        // 1.2 has a row to show, 1.1 is removed, 1 stays, and the list gets 1, 1.2 and the row.
        // This relies on sections coming with each parent ahead of its children.
        while (!waiting.empty() && waiting.back()->Answer_group_uid != section.heading->Parent_uid)
            waiting.pop_back();
        if (!section.heading->is_title())
            waiting.push_back(section.heading);

        for (const auto& row : section.rows) {
            if (!is_shown(*row, chapter))
                continue;
            // Headings go in just before their first visible row; clearing them afterwards keeps
            // the next rows from repeating them.
            items.insert(items.end(), waiting.begin(), waiting.end());
            waiting.clear();
            // An information row enters the list as a separate copy of another type, so a later
            // `take` reaches it only through a new call of Pintar.
            items.push_back(row->is_information() ? std::make_shared<DO_CLD_Infomation>(*row) : row);
        }
    }
}

void Display_List::Update_Colour_Dictionary() {
    for (const Chapter& chapter : chapters_)
        count(chapter, Scope::filtered);
}

void Display_List::Update_Colour_Dictionary(const DO_CLD_Answer_Row& row) {
    // A row that belongs to no chapter changes no counter.
    if (const Chapter* chapter = chapter_of(row))
        count(*chapter, Scope::filtered);
}

void Display_List::count(const Chapter& chapter, Scope scope) const {
    std::array<int, 6> counters{};
    for (const Section& section : chapter.sections) {
        for (const auto& row : section.rows) {
            // Information rows are never counted. The whole scope ignores the filters but still
            // leaves out rows that do not apply.
            if (!row->is_information() && (scope == Scope::whole ? applies(*row) : is_shown(*row, chapter)))
                ++counters[counter_of(*row)];
        }
    }
    // Replaces the title's earlier counters: two green rows and one unanswered give 2, 0, 0, 0, 0,
    // 1.
    Shared::title_Colour_List.insert(chapter.title->Answer_group_uid, counters);
}

bool Display_List::is_folded(const QString& title_uid) const {
    return std::ranges::count(Shared::lst_Group_Plegados, title_uid, &DO_CLD_Answer_Group::Answer_group_uid) > 0;
}

void Display_List::toggle_fold(const DO_CLD_Answer_Group& title) {
    const QString& uid = title.Answer_group_uid;
    // Read before the list changes, since it decides both the stored value and the branch below.
    const bool unfolds = is_folded(uid);
    // Which titles are open is only remembered for the next visit: a disk without room must not keep one shut.
    try {
        DAO_CLD_Answer_Group::Update_Is_Open(unfolds, uid);
    } catch (const SQLite_Error&) {
    }
    if (unfolds)
        std::erase_if(Shared::lst_Group_Plegados, [&](const auto& folded) { return folded.Answer_group_uid == uid; });
    else
        Shared::lst_Group_Plegados.push_back(title);
}

void Display_List::fold_all() {
    // A failed write is ignored here as well, and the titles fold on screen all the same.
    try {
        DAO_CLD_Answer_Group::Update_Is_Open_All();
    } catch (const SQLite_Error&) {
    }
    Shared::lst_Group_Plegados = Shared::lst_Answer_Row_Groups;
}

const Display_List::Chapter* Display_List::chapter_of(const DO_CLD_Answer_Row& row) const {
    const auto found = chapter_by_group_.constFind(row.Answer_group_uid);
    // The pointer stays valid only as long as chapters_ does not grow.
    return found == chapter_by_group_.cend() ? nullptr : &chapters_[*found];
}

std::shared_ptr<DO_CLD_Title> Display_List::Get_Title_By_Answer_Row(const DO_CLD_Answer_Row& row) const {
    const Chapter* chapter = chapter_of(row);
    return chapter ? chapter->title : nullptr;
}

Answer_Groups Display_List::titles_with_progress() const {
    Answer_Groups titles;
    for (const Chapter& chapter : chapters_) {
        Answer_Row_Refs rows;
        for (const Section& section : chapter.sections)
            std::ranges::transform(section.rows, std::back_inserter(rows), [](const auto& row) { return row.get(); });
        // The percentage goes into a copy of the title, so the chapter's own stays as it was. All
        // rows are handed over, whatever the filters hide.
        CLD_Tools::Calculate_Percentaje(titles.emplace_back(*chapter.title), rows, states_);
    }
    return titles;
}
