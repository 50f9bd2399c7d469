/*
 * Drives the materials picker through its screen: tabs, filters, ticks, saving and closing. The
 * fixture signs in, opens the job form and stores a small catalogue. Then show opens the picker
 * with the materials the job already has and records in answers what is handed back. Searches do
 * not finish at once, so the tests wait for searching to end before they read the list.
 */
#include "core/app_config.h"
#include "core/shared.h"
#include "core/words.h"
#include "db/dao.h"
#include "modules/assets/rows/do_inventory.h"
#include "screens/pending_jobs/materials/ih_add_pending_material.h"
#include "support/journey/field_journey.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The picker opened by a host that holds what it hands back.
struct Materials_Picker : Field_Journey {
    Materials_Picker() {
        add_scene("Job_Form");
        stop_after_login();
        sign_in();
        open("Job_Form");

        // 1005 is a favourite in the inventory, but its status is 03 and no tab should list it.
        // 2001 has no inventory row, so it belongs to the master tab alone.
        db().RunInTransaction([] {
            material("1001", "Válvula de retención", "Check valve");
            material("1002", "Junta tórica", "O-ring");
            material("1003", "valvula de bola", "Ball valve");
            material("1004", "Filtro de aceite", "Oil filter");
            material("1005", "Válvula retirada", "Withdrawn valve", "03");
            material("2001", "Grasa de rodamientos", "Bearing grease");
            inventory("1001", "1");
            inventory("1002", "0");
            inventory("1003", "0");
            inventory("1004", "1");
            inventory("1005", "1");
        });
    }

    static SQLiteConnection& db() { return database(Shared::READ_DB_NAME); }

    static void material(const QString& itemnum, const QString& es, const QString& en,
                         const QString& status = "ACTIVE") {
        DO_Material row;
        row.Itemnum = itemnum;
        row.Desitem_es = es;
        row.Desitem_en = en;
        row.Issueunit = "UD";
        row.Status = status;
        db().Insert(row);
    }
    static void inventory(const QString& itemnum, const QString& favourite) {
        DO_Inventory row;
        row.Itemnum = itemnum;
        row.Location = "ALM-NORTE";
        row.Favorito = favourite;
        db().Insert(row);
    }

    IH_Add_Pending_Material& show(const QStringList& chosen = {}) {
        // An entry is pushed for each answer before its materials are added, so an empty answer
        // can be told from no answer.
        picker = IH_Add_Pending_Material::Show_Select_Materials(chosen, owned(&host, [this](const auto& added) {
                                                                    answers.push_back({});
                                                                    for (const DO_Material& material : added)
                                                                        answers.back() << material.Itemnum;
                                                                }));
        draw();
        // Opening starts a search, and the rows are not settled until it ends.
        wait_until([this] { return !picker->searching(); }, "the search");
        return *picker;
    }

    QStringList listed() {
        wait_until([this] { return !picker || !picker->searching(); }, "the search");
        return dialog().read_all("txt_Itemnum");
    }

    QObject host;
    // Becomes null when the picker is deleted; listed relies on that and takes null as no search
    // under way.
    QPointer<IH_Add_Pending_Material> picker;
    std::vector<QStringList> answers;
};

TEST_F(Materials_Picker, each_tab_lists_its_usable_materials_and_marks_those_of_the_job) {
    show({"1002"});
    EXPECT_TRUE(is_on("btn_Inventory"));
    EXPECT_THAT(listed(), ElementsAre("1001", "1002", "1003", "1004"));
    // 1002 was passed to show as the job's own, so it comes ticked and carries the chosen mark,
    // while the others have neither.
    EXPECT_TRUE(with_text("Junta tórica").is_on("tgl_Check"));
    EXPECT_TRUE(with_text("Junta tórica").shows("chosen"));
    EXPECT_FALSE(with_text("Filtro de aceite").is_on("tgl_Check"));
    EXPECT_FALSE(with_text("Filtro de aceite").shows("chosen"));
    picture("materials");

    tap("btn_Favorites");
    EXPECT_THAT(listed(), ElementsAre("1001", "1004"));
    tap("btn_Master");
    EXPECT_THAT(listed(), ElementsAre("1001", "1002", "1003", "1004", "2001"));

    // The language changes while the picker is open. The item numbers are the same in both
    // languages, so waiting for Check valve is what shows that the descriptions followed.
    LocalizationManager::SetLang(App_Config::Language_en_US);
    tap("btn_Inventory");
    EXPECT_THAT(listed(), ElementsAre("1001", "1002", "1003", "1004"));
    wait_for_text("Check valve");
    picture("materials-english");
}

TEST_F(Materials_Picker, searches_fold_case_and_accents_on_both_sides_and_narrow_together) {
    show();
    tap("btn_Master");
    struct Case {
        QString itemnum, description;
        QStringList found;
    };
    // The item filter matches inside the number: 100 finds 1001 to 1004, and 3 finds 1003. 1001 is
    // stored with an accent and a capital and 1003 with neither, so folding just one side would
    // miss one of them. 1005 also matches the word but is left out for its status.
    const Case cases[] = {
        {"", "valvula", {"1001", "1003"}}, // stored with and without accents
        {"", "VÁLVULA", {"1001", "1003"}},
        {"", "oil", {"1004"}}, // the other language
        {"100", "", {"1001", "1002", "1003", "1004"}},
        {"3", "válvula", {"1003"}}, // both together
        {"", "50%", {}},            // a wildcard is taken literally
        {"", "no such thing", {}},
    };
    // The filters keep their text between cases, so both are entered each time, the empty ones
    // too.
    for (const Case& search : cases) {
        enter("IF_Filter_Material_Itemnum", search.itemnum);
        enter("IF_Filter_Material_Description", search.description);
        EXPECT_EQ(listed(), search.found) << search.itemnum.toStdString() << " " << search.description.toStdString();
    }
    picture("materials-none");

    // Another tab starts afresh.
    tap("btn_Favorites");
    // The last search found nothing, so the two favourites listed below also show that its text no
    // longer applies.
    EXPECT_EQ(read("IF_Filter_Material_Itemnum"), "");
    EXPECT_EQ(read("IF_Filter_Material_Description"), "");
    EXPECT_THAT(listed(), ElementsAre("1001", "1004"));
}

TEST_F(Materials_Picker, ticks_hold_across_tabs_and_only_new_materials_are_handed_back_in_the_order_ticked) {
    show({"1002"});
    with_text("Filtro de aceite").tap("tgl_Check");
    // 1001 is ticked second and unticked later, so 1004, 1001, 2001 ends as 1004, 2001.
    with_text("Válvula de retención").tap("tgl_Check");
    tap("btn_Master");
    EXPECT_TRUE(with_text("Filtro de aceite").is_on("tgl_Check"));
    with_text("Grasa de rodamientos").tap("tgl_Check");
    with_text("Válvula de retención").tap("tgl_Check"); // untick
    with_text("Junta tórica").tap("tgl_Check");         // the job's own, unticked and ticked again
    with_text("Junta tórica").tap("tgl_Check");
    tap("btn_Save");
    draw();
    // One save gives one answer. 1002 is not in it even though it was ticked again, because the
    // job already had it.
    EXPECT_THAT(answers, ElementsAre(QStringList{"1004", "2001"}));
    // Handing back something new closes the picker; the next test covers the save that leaves it
    // open.
    EXPECT_EQ(pop_up_count(), 0);
}

TEST_F(Materials_Picker, saving_nothing_new_answers_an_empty_list_and_leaves_it_open) {
    // 1001 is ticked from the start, but as the job's own it does not count as new.
    show({"1001"});
    tap("btn_Save");
    draw();
    EXPECT_THAT(answers, ElementsAre(IsEmpty()));
    EXPECT_EQ(pop_up_count(), 1);
    // The next opening starts with nothing ticked.
    picker->Hide_Select_Materials();
    draw();
    // Opened without chosen materials, so a tick left over from the first opening would show on
    // 1001.
    show();
    EXPECT_FALSE(with_text("Válvula de retención").is_on("tgl_Check"));
}

TEST_F(Materials_Picker, only_the_last_search_is_shown_and_none_after_closing) {
    IH_Add_Pending_Material& shown = show();
    tap("btn_Master");
    // Two edits in one turn: both queries run, the first is dropped.
    shown.IF_Filter_Material_Description.edit("grasa");
    shown.IF_Filter_Material_Description.commit();
    shown.IF_Filter_Material_Description.edit("junta");
    shown.IF_Filter_Material_Description.commit();
    // 1002 is the answer to junta. A late answer to grasa would put 2001 here instead.
    EXPECT_THAT(listed(), ElementsAre("1002"));

    // Closed with a search on its way, then the host goes too: nothing is answered or shown.
    shown.IF_Filter_Material_Description.edit("filtro");
    shown.IF_Filter_Material_Description.commit();
    shown.Hide_Select_Materials();
    draw();
    EXPECT_EQ(pop_up_count(), 0);
    // Closing is not saving: the host is not answered, not even with an empty list.
    EXPECT_THAT(answers, IsEmpty());
}

} // namespace
