/*
 * Checks the status filter of critical operations at three points: the manager that keeps the
 * chosen uid of each button, the pop-up that offers the names, and the panel that turns saved
 * fields into filter values. The fixture binds two buttons to one manager and records each
 * selection it announces, so a test can tell a silent change from an announced one. Labels are
 * matched as text in the language in use, which is why the last test runs in both languages.
 */
#include "core/rows/generic_rows.h"
#include "core/words.h"
#include "screens/operations/filters/gh_advanced_filters_critical_operations.h"
#include "support/db/test_database.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using Status = Item_Filter_Manager_Critical_Operations::Filter_Critical_Operation;
using Fields = App_Config::Critical_Operations_Fields;

namespace {

struct Status_Filter : Database_Test {
    // Both rows are bound before Init sets the callback. The manager writes to the very rows
    // passed here, as the tests see from their labels, so the rows are declared ahead of it and
    // outlive it.
    Status_Filter() {
        manager.bind(Status::status_Sent, sent);
        manager.bind(Status::status_InProgress, phase);
        manager.Init([this](const Item_Filter_Manager_Critical_Operations::Selection& filters, Filter_Row*) {
            told.push_back(filters);
        });
    }

    Filter_Row sent{Filter_Row::Choice, "btn_Sent_Status", "Resultado"};
    Filter_Row phase{Filter_Row::Choice, "btn_InProgress_Status", "Fase"};
    Item_Filter_Manager_Critical_Operations manager;
    std::vector<Item_Filter_Manager_Critical_Operations::Selection> told;
};

TEST_F(Status_Filter, a_choice_stores_its_uid_shows_its_name_in_capitals_and_leaves_the_other_button_alone) {
    EXPECT_EQ(manager.Filters().at(Status::status_Sent), "");
    EXPECT_EQ(manager.Filters().at(Status::status_InProgress), "");
    EXPECT_TRUE(told.empty()) << "binding tells nobody";

    manager.Filter_Critical_Operations_Update(Status::status_Sent, DO_Listable(1, "FINALIZADA NO OK"));
    EXPECT_EQ(manager.Filters().at(Status::status_Sent), Shared::Report_Status_Finished_No_OK);
    EXPECT_EQ(sent.btn_Value.text(), "FINALIZADA NO OK");
    ASSERT_EQ(told.size(), 1u);

    manager.Filter_Critical_Operations_Update(Status::status_InProgress, DO_Listable(0, "EN DESCARGO"));
    EXPECT_EQ(manager.Filters().at(Status::status_InProgress), Shared::Report_Status_Discharge);
    EXPECT_EQ(manager.Filters().at(Status::status_Sent), Shared::Report_Status_Finished_No_OK);

    // Clearing empties the stored uids but neither touches the labels nor calls the callback: the
    // count stays at 2, one for each update above.
    manager.Clear_Without_Notify();
    EXPECT_EQ(manager.Filters().at(Status::status_Sent), "");
    EXPECT_EQ(sent.btn_Value.text(), "FINALIZADA NO OK") << "the labels stay";
    EXPECT_EQ(told.size(), 2u);

    manager.Init({});
    EXPECT_EQ(manager.Filters().at(Status::status_InProgress), "") << "each binding starts empty";
}

TEST_F(Status_Filter, the_search_of_the_pop_up_finds_a_name_in_capitals_by_a_lower_case_part_and_clears_back) {
    GH_Filter_Pop_Up_Critical_Operations pop_up;
    QString chosen;
    pop_up.Init(int(Status::status_InProgress), word("status_InProgress"),
                [&](int, const std::shared_ptr<IListable>& item) { chosen = item->Get_Text(); },
                {std::make_shared<DO_Listable>(0, "EN DESCARGO"), std::make_shared<DO_Listable>(1, "EN SERVICIO")});
    // Reads the cells again at each call, so it gives what the list holds after the latest search.
    // DO_Listable must be the type of the items passed to Init.
    const auto shown = [&] {
        QStringList texts;
        for (const auto& row : pop_up.slh.Cells<DO_Listable>())
            texts << row->Text;
        return texts;
    };
    pop_up.search.IF_Search.edit("servi");
    EXPECT_THAT(shown(), ElementsAre("EN SERVICIO"));
    // Clearing has to do two things: empty the box and bring back the full list.
    pop_up.Clear_Filter_Search();
    EXPECT_THAT(shown(), ElementsAre("EN DESCARGO", "EN SERVICIO"));
    EXPECT_EQ(pop_up.search.IF_Search.text(), "");
}

TEST_F(Status_Filter, the_panel_reads_a_status_off_its_label_and_one_that_names_none_is_no_filter) {
    for (const char* language : {"es_ES", "en_US"}) {
        LocalizationManager::SetLang(language);
        Field_Selection fields;
        fields.set(Fields::Sent_Status, Shared::Report_Status_Finished_OK, word("txt_Finished_OK").toUpper());
        // The uid is a valid one, but the label decides: it names no status, so the value comes
        // out null rather than as the stored uid. The label above is built with word() in the
        // current language, in capitals, and is recognised. A date has no such check, and its
        // stored value passes through.
        fields.set(Fields::InProgress_Status, Shared::Report_Status_Discharge, "FASE DESCONOCIDA");
        fields.set(Fields::Date, "2026-03-04", "04/03/2026");
        const auto values = GH_Advanced_Filters_Critical_Operations::values(fields);
        EXPECT_EQ(values.at(Fields::Sent_Status), Shared::Report_Status_Finished_OK);
        EXPECT_TRUE(values.at(Fields::InProgress_Status).isNull());
        EXPECT_EQ(values.at(Fields::Date), "2026-03-04");
    }
    LocalizationManager::SetLang("es_ES");
}

} // namespace
