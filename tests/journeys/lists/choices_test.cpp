/*
 * Exercises the controls in which a value is chosen: the calendar, the drop-down, the list of log
 * files and the filter bar. The fixture registers the filter panel and the structure filter before
 * it opens the scene, because the scene's bar asks for its panel by name. The chosen wind farm
 * lives in the fixture, which the callbacks read and write, while the other conditions are read
 * back from the bar's fields.
 */
#include "core/modules.h"
#include "core/words.h"
#include "support/journey/journey.h"
#include "ui/calendar/ih_inputdate.h"
#include "ui/filters/filter_bar.h"
#include "ui/lists/logs/gh_debug_handler.h"
#include "ui/lists/options/gh_dropdown_selection.h"

#include <QTemporaryDir>

namespace {

enum class Fields { Id, Date, Urgency, Stopped };
enum class Level { wind_farm };

struct Request_Filter : Filter_Panel {
    Request_Filter() {
        set_subject("Solicitudes");
        add_structure({Level::wind_farm});
        add_text(Fields::Id, "IF_Id", "Número");
        add_date(Fields::Date, "IF_Date", "Fecha");
        add_choice(Fields::Stopped, "btn_Stopped", "Máquina parada", yes_no());
        // Each option pairs the value that is stored with the text that is shown: picking "Nivel
        // 37" leaves "37" in the fields.
        add_choice(Fields::Urgency, "btn_Urgency", "Urgencia", [] {
            std::vector<Filter_Option> options;
            for (int level = 1; level <= 40; ++level)
                options.push_back({QString::number(level), QString("Nivel %1").arg(level)});
            return options;
        });
    }
};

class Form_Scene : public Handler {
    Q_OBJECT

public:
    // The name has to be the one under which the fixture registers the panel.
    CONTROL(Filter_Bar, filter, "Request_Filter")
    CONTROL(IH_InputDate, IF_Day, IH_InputDate::date_only)
    CONTROL(IH_InputDate, IF_Moment)
};

struct Choices : Journey {
    Choices() {
        add_scene<Form_Scene>("Form", "journeys/lists/FormScene.qml");
        // The entries hold callbacks into this fixture. They give the bar the selection and its
        // names, and restore writes a saved selection back into structure.
        install([this](Modules& modules) {
            modules.add(template_entry<Request_Filter>("Request_Filter", Filter_Panel::qml));
            modules.add(Structure_Filter{
                .selection = [this] { return structure; },
                .restore = [this](const auto& saved) { structure = saved; },
                .names = [this] { return structure.empty() ? QStringList() : QStringList{"Alto del Viento"}; },
                .attach = [this](Filter_Panel& panel, auto&) { offer_wind_farm(panel); }});
        });
        open("Form");
    }

    void offer_wind_farm(Filter_Panel& panel) {
        Button& button = panel.add_level("btn_Parque", "Parque").btn_Value;
        // Runs long after this function has returned. It uses the panel's own button and the
        // fixture, and no local object, so the captures stay good as long as those two live.
        button.on_click([&] {
            structure[0] = 7;
            button.set_text("Alto del Viento");
        });
    }

    // Empty while no wind farm is chosen, which is how the tests tell that a choice was dropped.
    Structure_Filter::Selection structure;
};

TEST_F(Choices, the_23rd_is_picked_in_both_languages) {
    // Both cases start from 5 March 2025, written in the order of each language. Read in the wrong
    // order it would be 3 May, and the date picked would show another month.
    const struct {
        const char *language, *first_column, *start, *picked;
    } cases[] = {{"es_ES", "LUN", "05/03/2025", "23/03/2025"}, {"en_US", "SUN", "03/05/2025", "03/23/2025"}};
    for (const auto& [language, first_column, start, picked] : cases) {
        LocalizationManager::SetLang(language);
        type("IF_Day", start);
        inside("IF_Day").tap("btn_Calendar");
        tap("date 23");
        // The text that follows the month's title is the heading of the first column: Monday in
        // Spanish, Sunday in English.
        EXPECT_EQ(texts()[texts().indexOf(read("txt_Month")) + 1], first_column);
        picture(QString("calendar-") + language);
        tap("btn_Accept_Date");
        EXPECT_EQ(read("IF_Day"), picked);
    }
}

TEST_F(Choices, a_date_and_a_time_are_picked_from_the_years_down) {
    type("IF_Moment", "05/03/2025 10:30");
    inside("IF_Moment").tap("btn_Calendar");
    // Three taps on the title climb from where the calendar opens to the choice of years.
    for (int level = 0; level < 3; ++level)
        tap("btn_Title");
    tap("date 2026");
    picture("calendar-months");
    tap("date Septiembre");
    // A year and a month are not yet a date, so it cannot be accepted until a day is picked.
    EXPECT_FALSE(is_enabled("btn_Accept_Date"));
    tap("date 23");
    // The time starts from the 10:30 that was typed: one step up makes the hour 11, and the
    // minutes are then overwritten with 45.
    tap("IF_Hour_Plus");
    type("IF_Minute", "45");
    picture("calendar-time");
    tap("btn_Accept_Date");
    EXPECT_EQ(read("IF_Moment"), "23/09/2026 11:45");
}

TEST_F(Choices, each_drop_down_answers_its_own_caller) {
    QStringList answers;
    const auto ask = [&](const QString& caller) {
        // The caller's name is copied into the callback, since the parameter is gone by the time
        // an item is picked; the list of answers outlives every drop-down and is taken by
        // reference.
        GH_DropDown_Selection::DropDown_OnClick({{"1", "Palas"}, {"2", "Multiplicadora"}, {"3", "Generador"}},
                                                [&, caller](const auto& item) { answers << caller + item.item_uid; });
        draw();
    };
    ask("first");
    picture("drop-down");
    ask("second");
    ask("third");
    // The drop-downs lie on top of one another and are dealt with from the last to the first.
    // Closing the third gives no answer, removing the item in the second answers with an empty
    // uid, and picking in the first gives "first2".
    tap("btn_Close");
    tap("Btn_Remove_DropDown_Item");
    tap_text("Multiplicadora");
    EXPECT_EQ(answers, (QStringList{"second", "first2"}));
    EXPECT_EQ(pop_up_count(), 0);
}

TEST_F(Choices, a_log_is_shown_with_only_the_loggers_own_tags_as_markup) {
    const QTemporaryDir folder;
    QFile log(folder.filePath("Debug_File_2025-03-23.txt"));
    ASSERT_TRUE(log.open(QIODevice::WriteOnly));
    // The colour tag opens on one line and closes at the start of the next. Neither half may show,
    // while the bold tags belong to the message and must appear as plain text.
    log.write("<color=red>10:00 - saved\n</color>10:01-answer <b>denied</b>\n");
    log.close();

    GH_Debug_Handler::Open_Logs_File_Pop_Up(
        {DO_Debug_Filename(log.fileName()), DO_Debug_Filename(folder.filePath("Gone.txt"))});
    picture("log-files");
    // This file was never written: tapping it must leave the list as the one pop-up.
    tap_text("Gone.txt");
    EXPECT_EQ(pop_up_count(), 1);
    tap_text("Debug_File_2025-03-23.txt");
    EXPECT_THAT(texts(), testing::IsSupersetOf<QString>({"10:00 - saved", "10:01-answer <b>denied</b>"}));
}

TEST_F(Choices, a_filter_is_accepted_reopened_and_deleted) {
    Filter_Bar& filter = find_in_scene<Form_Scene>()->filter;
    int accepted = 0;
    QObject::connect(&filter, &Filter_Bar::accepted, [&] { ++accepted; });

    // First round: a wind farm is chosen, but the panel is closed without accepting, so the choice
    // must be undone.
    tap("btn_Filter_Advanced");
    tap("btn_Parque");
    tap("btn_Close");
    EXPECT_TRUE(structure.empty());

    tap("btn_Filter_Advanced");
    tap("btn_Parque");
    tap("btn_Simple_Filter");
    tap("btn_Urgency");
    picture("filter-options");
    type("IF_Search", "NIVEL 37");
    tap_text("Nivel 37");
    tap("btn_Stopped");
    tap_text("No");
    // There is no 31 February, so the panel refuses to accept and the signal is not sent.
    type("IF_Date", "31/02/2025");
    tap("btn_Accept_Filters");
    EXPECT_EQ(accepted, 0);
    picture("filter-panel");
    type("IF_Date", "23/02/2025");
    tap("btn_Accept_Filters");
    // Fields hold stored forms and not what is shown: the date with its year first, and "0" for
    // "No".
    EXPECT_EQ(filter.fields()[Fields::Date], "2025-02-23");
    EXPECT_EQ(filter.fields()[Fields::Stopped], "0");
    EXPECT_TRUE(is_on("btn_Filter_Advanced"));
    // Wind farm, date, urgency and stopped machine.
    EXPECT_EQ(read_all("condition").size(), 4);
    EXPECT_THAT(cut_off("condition"), testing::IsEmpty()) << "on a phone";
    picture("filter-bar");

    tap("btn_Filter_Advanced");
    tap("btn_Simple_Filter");
    EXPECT_EQ(read("IF_Date"), "23/02/2025");
    // Clears this one condition; after accepting, the other three must still be there.
    inside("pnl_btn_Stopped").tap("btn_Trash");
    tap("btn_Accept_Filters");
    EXPECT_EQ(filter.fields()[Fields::Urgency], "37");
    EXPECT_EQ(read_all("condition"), (QStringList{"Alto del Viento", "Fecha: 23/02/2025", "Urgencia: Nivel 37"}));

    // Emptying the fields leaves the filter in force, as the wind farm is kept apart from them.
    // Deleting it turns the button off and clears the wind farm too, without sending accepted
    // again, so the count stays at 2.
    filter.Reset_Filters_Values();
    EXPECT_TRUE(filter.fields().empty() && filter.in_force());
    tap("btn_Delete_Filter");
    EXPECT_FALSE(is_on("btn_Filter_Advanced"));
    EXPECT_TRUE(structure.empty());
    EXPECT_EQ(accepted, 2);
}

} // namespace

#include "choices_test.moc"
