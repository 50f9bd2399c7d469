/*
 * Checks the lists that hold rows by key: how adding, synchronising, changing and deleting rows
 * affect their order and the scroll position, and how a row is matched to a cell class and written
 * into its labels. The helpers build rows from single letters and read a list back as a string, so
 * that an order can be compared at a glance. Cells are made on request by GetListItem from the
 * classes registered with add_cell.
 */
#include "core/words.h"
#include "support/device/captured_errors.h"
#include "support/device/test_device.h"
#include "ui/lists/options/option_rows.h"
#include "ui/lists/options/slch_listable.h"
#include "ui/lists/slh.h"
#include "ui/lists/slh2.h"
#include "ui/lists/slh2_qod.h"
#include "ui/lists/slh_qod.h"

namespace {

/// One row for each letter, which is its uid.
std::vector<DO_DropDown_Item> rows(const QString& uids, const QString& value = "old") {
    std::vector<DO_DropDown_Item> result;
    for (const QChar uid : uids)
        result.emplace_back(uid, value);
    return result;
}

// Reads the keys in order and checks on the way that index_of leads each key back to its own
// position, so each use also tests the index.
QString uids_of(const Keyed_List& list) {
    QString uids;
    for (int index = 0; index < list.GetItemCount(); ++index) {
        uids += list.key_at(index);
        EXPECT_EQ(list.index_of(list.key_at(index)), index);
    }
    return uids;
}

struct Inspection : DO, IListable2 {
    ROW_BEGIN(Inspection, DO);
    FIELD(QString, Name);
    FIELD(Date_Time, Opened);
    FIELD(std::optional<Date_Time>, Closed);
    ROW_END();

    QString Get_UID() const override { return "inspection"; }
    QString Get_Text() const override { return Name; }
};

// Two of the labels differ only in the case of one letter, which shows whether member names are
// matched exactly.
struct Inspection_Cell : SLCH2 {
    CONTROL(Label, txt_Name)
    CONTROL(Label, txt_Opened)
    CONTROL(Label, txt_Closed)
    CONTROL(Label, txt_name)

    void Set_Data(const std::shared_ptr<Inspection>& row) {
        // Both texts are set before the base class fills the cell, so a label that was written can
        // be told from one that was left alone.
        txt_Closed.set_text("untouched");
        txt_name.set_text("untouched");
        SLCH2::Set_Data(*row);
    }
};

// Accepts rows through the general interface, so it also fits an Inspection and competes with the
// cell made for it.
struct Any_Cell : SLCH2 {
    void Set_Data(const std::shared_ptr<IListable2>&) {}
};

struct Lists : testing::Test {
    Test_Device device;
};

TEST_F(Lists, synchronising_keeps_the_old_order_and_puts_new_rows_where_they_stand) {
    // Rows missing from the given sequence go, kept ones stay in their old order, and new ones
    // take the position given. For "abc" and "cxa", b goes, a stays before c, and x is put at
    // index 1: "axc". A repeated uid counts once.
    const struct {
        const char *held, *given, *result;
    } cases[] = {{"abc", "cba", "abc"}, {"abc", "xabc", "xabc"}, {"abcd", "axdy", "axdy"}, {"abc", "cxa", "axc"},
                 {"ab", "aaaxx", "ax"}, {"abc", "", ""},         {"", "ab", "ab"}};
    for (const auto& [held, given, result] : cases) {
        SLH2 list;
        list.Add(rows(held));
        list.Add_NoRepaint(rows(given, "new"));
        EXPECT_EQ(uids_of(list), result) << held << " to " << given;
        // Rows that were kept must carry the new value too, not only the added ones.
        for (const auto& row : list.Get_Data())
            EXPECT_EQ(row->Get_Text(), "new");
    }
}

TEST_F(Lists, rows_are_appended_replaced_and_deleted_by_uid) {
    SLH2 list;
    list.Add(rows("abc"));
    // The b is replaced where it stands and only d is appended. The unknown z in the next line
    // must not add a row.
    list.Add(rows("db", "new"));
    list.Modify(std::make_shared<DO_DropDown_Item>("z", "unknown"));
    EXPECT_EQ(uids_of(list), "abcd");
    EXPECT_EQ(list.Get_Data_By_Uid<DO_DropDown_Item>("b")->item_value, "new");

    list.Delete("a");
    // An unknown uid in the sequence is passed over and does not stop c from being deleted.
    list.Delete(QStringList{"z", "c"});
    EXPECT_EQ(uids_of(list), "bd");
    EXPECT_EQ(list.Get_Data_By_Uid("a"), nullptr);
    // Two rows are left, so index 2 is the first one out of range.
    EXPECT_THROW(list.Go_To_List_Item(2), std::out_of_range);
}

TEST_F(Lists, only_adding_a_sequence_to_the_main_list_goes_back_to_the_top) {
    SLH2 list;
    list.Add(rows("abc"));
    list.Go_To_List_Item(2);
    // Neither synchronising nor adding a single row moves the scroll position; a sequence passed
    // to Add does.
    list.Add_NoRepaint(rows("abcd"));
    list.Add(std::make_shared<DO_DropDown_Item>("e", ""));
    EXPECT_EQ(list.Get_Scroll_Position(), 2);
    list.Add(rows("f"));
    EXPECT_EQ(list.Get_Scroll_Position(), 0);

    // The other list class takes the same sequence, keeps its place and still leaves out the
    // repeated c.
    SLH2_QOD jobs;
    jobs.Add(rows("abc"));
    jobs.Go_To_List_Item(2);
    jobs.Add(rows("cd"));
    EXPECT_EQ(uids_of(jobs), "abcd");
    EXPECT_EQ(jobs.Get_Scroll_Position(), 2);
}

TEST_F(Lists, an_identifier_is_not_taken_for_a_position) {
    SLH list;
    // 900 and -7 would be out of range as positions, and 0 would be a valid one, so mixing up the
    // two would show in each case.
    list.Add(std::vector<DO_Listable>{{900, "a"}, {-7, "b"}, {0, "c"}, {0, "d"}});
    list.Notify_Change(std::make_shared<DO_Listable>(-7, "B"));
    list.Remove(std::make_shared<DO_Listable>(900, ""));
    // The last two rows share the identifier 0. Passing the held object d removes d and not c,
    // which comes first.
    list.Remove(list.Cells().back());

    QString texts;
    for (const auto& row : list.Cells())
        texts += row->Get_Text();
    EXPECT_EQ(texts, "Bc");
}

TEST_F(Lists, maximo_rows_are_sorted_by_id_and_equal_ones_keep_their_order) {
    const auto row = [](int id, const QString& text) {
        auto made = std::make_shared<ListableDO>();
        made->id = id;
        made->texto = text;
        return made;
    };
    SLH_QOD list;
    list.Add(std::vector{row(2, "c"), row(1, "a"), row(2, "d"), row(1, "b")});
    // Of the two rows with id 2 only the first is replaced: c becomes C and d stays. The new id 0
    // is sorted to the front.
    list.Update_Or_Add(std::vector{row(2, "C"), row(0, "_")});

    QString texts;
    for (const auto& held : list.Cells())
        texts += held->texto;
    EXPECT_EQ(texts, "_abCd");
}

TEST_F(Lists, a_row_gets_the_cell_of_its_own_class_before_a_more_general_one) {
    const Captured_Errors errors;
    SLH2 list;
    // The general cell is registered first, so order alone would give it to each row.
    list.add_cell<Any_Cell>("Any.qml");
    list.add_cell<Inspection_Cell>("First.qml");
    list.add_cell<Inspection_Cell>("Second.qml");
    list.Add(rows("a"));
    list.Add(std::make_shared<Inspection>());

    EXPECT_EQ(list.template_of(list.GetItemType(0)), "Any.qml");
    EXPECT_EQ(list.template_of(list.GetItemType(1)), "First.qml");
    // A second cell for the same row class is reported, and the first one stays in use.
    EXPECT_TRUE(errors.contains("Los prefabs Second.qml y First.qml"));

    // With no cell registered the row is held, but asking for its item gives null and an error.
    SLH2 bare;
    bare.Add(rows("a"));
    EXPECT_EQ(bare.GetListItem(0), nullptr);
    EXPECT_TRUE(errors.contains("Tipo de dato no soportado"));
}

TEST_F(Lists, members_are_written_into_the_texts_of_their_exact_name) {
    auto row = std::make_shared<Inspection>();
    row->Name = "Gearbox";
    row->Opened = Date_Time(2025, 3, 23, 8, 5);
    SLH2 list;
    list.add_cell<Inspection_Cell>("Cell.qml");
    list.Add(row);

    for (const auto& [language, opened] :
         {std::pair{"es_ES", "23/03/2025 08:05:00"}, {"en_US", "03/23/2025 08:05:00"}}) {
        LocalizationManager::SetLang(language);
        // The item is made after the language is set, because the date is formatted as the cell is
        // filled.
        const auto made = list.GetListItem(0);
        const auto& cell = static_cast<Inspection_Cell&>(*made);
        EXPECT_EQ(cell.txt_Name.text(), "Gearbox");
        EXPECT_EQ(cell.txt_Opened.text(), opened);
        // An optional date without a value clears the label; it does not skip it.
        EXPECT_EQ(cell.txt_Closed.text(), "");
        EXPECT_EQ(cell.txt_name.text(), "untouched");
    }
}

TEST_F(Lists, pick_list_entries_of_one_name_stay_apart) {
    QString picked;
    SLH2 list;
    list.add_cell<SLCH_Listable>(Option_Cell::qml, [&](const auto& row) { picked = row->codigo; });
    list.Add(std::vector<DO_DT3>{{"Z1", "", "Góndola", ""}, {"Z2", "", "Góndola", ""}});

    const auto made = list.GetListItem(1);
    auto& cell = static_cast<SLCH_Listable&>(*made);
    cell.btn_Item.click();
    EXPECT_EQ(cell.txt_Item.text(), "GÓNDOLA");
    // Both entries show the same name, so only the code proves which row the click belonged to.
    EXPECT_EQ(picked, "Z2");
}

} // namespace
