/*
 * Drives the sample screen the way a user would, through taps, typing and keys, and compares what
 * the items show with what the screen's controls recorded. Every test starts from a fixture that
 * has already opened the sample scene. Tests that need other scenes add them, restart and open
 * them by name. Time moves on where a test advances it, which lets the ticking and the toast be
 * checked after a known number of seconds.
 */
#include "core/words.h"
#include "sample_screen.h"
#include "support/device/captured_errors.h"
#include "support/journey/journey.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"
#include "ui/theme/markup.h"
#include "ui/theme/theme.h"

#include <QBuffer>
#include <QQuickWindow>
#include <QTest>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The scenes are registered before the first is opened, since they are opened by name.
struct Screen : Journey {
    Screen() {
        add_scene<Sample_Screen>("Sample", "ui/SampleScreen.qml");
        add_scene("Blank");
        open("Sample");
    }

    // Valid only while the sample scene is open: Instance gives null once the scene has been left.
    // Fetch it again after a scene change instead of keeping the reference.
    static Sample_Screen& sample() { return *Sample_Screen::Instance(); }
};

} // namespace

TEST_F(Screen, items_report_what_the_user_does_and_follow_their_controls) {
    tap("tgl_Urgent");
    choose("dd_Turbine", "A-27");
    picture("items");
    enter("if_Remarks", "Fuga leve");
    EXPECT_THAT(sample().events, ElementsAre("urgent", "A-27", "remarks Fuga leve"));
    EXPECT_TRUE(is_on("tgl_Urgent"));
    EXPECT_EQ(read("txt_Note"), "Alto del Viento --> A-07");

    // From here on code changes the controls, not the user. The list has to stay empty, because a
    // recorder that also heard the setters would mix the program's own changes with the user's.
    sample().events.clear();
    sample().tgl_Urgent.set_checked(false);
    sample().dd_Turbine.set_index(1);
    sample().if_Remarks.set_text("Reparada");
    // Plain text keeps its tags as characters, whereas the markup set in Start was read back
    // without them.
    sample().txt_Note.set_text("<b>tal cual</b>");
    sample().btn_Answer.hide();
    EXPECT_FALSE(is_on("tgl_Urgent"));
    EXPECT_EQ(read("dd_Turbine"), "A-2");
    EXPECT_EQ(read("if_Remarks"), "Reparada");
    EXPECT_EQ(read("txt_Note"), "<b>tal cual</b>");
    EXPECT_FALSE(shows("btn_Answer"));
    EXPECT_THAT(sample().events, IsEmpty());

    tap("dd_Turbine");
    picture("options");
}

TEST_F(Screen, a_button_that_cannot_act_is_paler_than_one_that_can) {
    add_scene("Buttons", "ui/ButtonStates.qml");
    restart();
    open("Buttons");
    const QImage screen = window().grabWindow();
    // The darkest of a button's pixels: its ink, or its fill where that is darker.
    const auto darkest = [&](const QString& name) {
        const QQuickItem& button = item(name);
        // The button's scene rectangle serves directly as pixel coordinates in the grabbed image,
        // which holds as long as the grab has one pixel for each scene unit.
        const QImage drawn = screen.copy(button.mapRectToScene(button.boundingRect()).toRect());
        // Starts at the lightest grey, so any darker pixel lowers it. A rectangle without pixels
        // would stay at 255.
        int darkest = 255;
        for (int y = 0; y < drawn.height(); ++y) {
            for (int x = 0; x < drawn.width(); ++x)
                darkest = std::min(darkest, qGray(drawn.pixel(x, y)));
        }
        return darkest;
    };
    // Each kind names a pair of items, such as "off tab" and "on tab". The margin is 30 grey
    // levels: if the darkest pixel of the active one is 40, that of the inactive one must be at
    // least 71.
    for (const char* kind : {"action", "selected", "primary", "dialog", "icon", "tab", "open tab"})
        EXPECT_GT(darkest(QString("off ") + kind), darkest(QString("on ") + kind) + 30) << kind;
    picture("button-states");
}

TEST_F(Screen, an_edit_is_committed_once_and_before_the_button_acts) {
    // Typing alone commits nothing; the tap on the other button does, and its "pressure 2,8" has
    // to come before "save".
    type("if_Pressure", "2,8");
    EXPECT_THAT(sample().events, IsEmpty());
    tap("btn_Save");
    // The line break commits at once, so the tap that follows must add "save" without a second
    // "pressure 3".
    type("if_Pressure", "3\n");
    tap("btn_Save");
    // Clearing is an edit too and commits an empty text, hence the last entry with nothing after
    // its blank.
    tap("btn_Clear");
    EXPECT_THAT(sample().events, ElementsAre("pressure 2,8", "save", "pressure 3", "save", "pressure "));
}

TEST_F(Screen, an_edit_is_committed_when_a_dialog_a_scene_or_the_end_of_the_run_interrupts_it) {
    // Each interrupt leaves the run in another state, so every round opens the scene again.
    // Stopping comes last.
    for (const auto& interrupt : std::initializer_list<std::function<void()>>{
             [] { Pop_Up_Handler::Create_Aceptar("Aviso", ""); }, Navigation::Reload_Scene, [this] { stop(); }}) {
        open("Sample");
        // Kept outside the screen, so that it can be read even if the interrupt destroys the
        // screen together with its own list.
        QStringList committed;
        // As the context of the connection it cuts the link at the end of each round. It is
        // declared after the list the lambda refers to, and so is destroyed before it.
        QObject listener;
        QObject::connect(&sample().if_Pressure, &Input::committed, &listener,
                         [&](const QString& text) { committed << text; });
        type("if_Pressure", "2,8");
        interrupt();
        settle();
        EXPECT_THAT(committed, ElementsAre("2,8"));
    }
}

TEST_F(Screen, a_handler_may_tidy_a_text_as_it_is_typed) {
    Input& field = sample().if_Pressure;
    // The text arrives by value because remove changes it in place. Typing "2x8x" passes through
    // "2x", put back to "2", and "28x", put back to "28"; the commit must carry the tidied text.
    QObject::connect(&field, &Input::edited, [&](QString text) { field.set_text(text.remove('x')); });
    enter("if_Pressure", "2x8x");
    EXPECT_EQ(read("if_Pressure"), "28");
    EXPECT_THAT(sample().events, ElementsAre("pressure 28"));
}

TEST_F(Screen, the_second_tap_of_a_double_tap_does_not_land_on_what_the_first_opened) {
    // The viewer's close button lies right over the button that opens it.
    sample().btn_Save.on_click([] { Pop_Up_Handler::open("OC_Epis/pnl_PopUp_Open_Image"); });
    // A point inside the button, turned into window coordinates, because the mouse events go to
    // the window and hit whatever is on top there.
    const QPoint over_both = item("btn_Save").mapToScene({80, 20}).toPoint();
    QTest::mouseDClick(&window(), Qt::LeftButton, {}, over_both);
    draw();
    // One pop-up left means that the first click opened the viewer and the second did not close
    // it. The test stops here otherwise, as the next click would prove nothing.
    ASSERT_EQ(pop_up_count(), 1);
    QTest::mouseClick(&window(), Qt::LeftButton, {}, over_both);
    draw();
    EXPECT_EQ(pop_up_count(), 0) << "a later tap counts";
}

TEST_F(Screen, keys_stay_with_the_topmost_pop_up) {
    Pop_Up_Handler::Create_Yes_No("Aviso", "", [] {});
    draw();
    // A set, because only the places reached matter, not their order. Three steps forward among
    // two buttons must wrap round, and focus that strayed to the screen below would add a further
    // text.
    QSet<QString> reached;
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Backtab}) {
        QTest::keyClick(&window(), key);
        reached << window().activeFocusItem()->property("text").toString();
    }
    EXPECT_EQ(reached, (QSet<QString>{"Aceptar", "Cancelar"}));

    Pop_Up_Handler::open("OC_Epis/pnl_PopUp_Open_Image");
    draw();
    // The first Escape takes the count from 2 to 1 by closing the viewer; the second meets the
    // question and must leave it at 1.
    for (int press = 0; press < 2; ++press) {
        QTest::keyClick(&window(), Qt::Key_Escape);
        draw();
        EXPECT_EQ(pop_up_count(), 1) << "the viewer closes, but a question has to be answered";
    }
}

TEST_F(Screen, words_follow_the_language_also_after_a_restart) {
    EXPECT_EQ(read("btn_Save"), "Aceptar");
    LocalizationManager::SetLang("en_US");
    EXPECT_EQ(read("btn_Save"), "Accept");

    // The language is not set again after this, so the English word can only come from a choice
    // that outlived the restart.
    restart();
    open("Sample");
    EXPECT_EQ(read("btn_Save"), "Accept");
}

TEST_F(Screen, a_failed_action_is_logged_and_told_and_the_screen_goes_on) {
    const Captured_Errors errors;
    // Two ways to fail are covered: an exception from the screen's invokable method and one from a
    // handler given to on_click.
    sample().btn_Answer.on_click([] { throw std::runtime_error("No such table"); });
    tap("btn_Fail");
    tap("btn_Answer");
    EXPECT_TRUE(errors.contains("The disk is full"));
    EXPECT_TRUE(errors.contains("No such table"));
    // The user gets the general wording, while the texts of the exceptions are looked for among
    // the captured errors.
    EXPECT_EQ(toast(), word("txt_Operation_Failed"));
    picture("toast");

    // Long enough for the toast to go. The "save" that follows shows that taps still reach their
    // handlers after two exceptions.
    advance(4s);
    tap("btn_Save");
    EXPECT_EQ(toast(), "");
    EXPECT_THAT(sample().events, ElementsAre("save"));
}

/// A notice is as wide as its text, up to the room there is, at any width and whatever the breaks that the text
/// allows: after a slash, at a space, or nowhere at all.
TEST_F(Screen, a_notice_fits_its_text_at_every_width) {
    const QString texts[] = {
        word("txt_Operation_Failed"),
        "https://servidor/kel/common/maximo/pending_jobs/modify/: 500 El trabajo ha cambiado",
        "../../../fuera/../../../fuera/../../../fuera/../../../fuera/../../../fuera",
        QString(300, 'x'),
    };
    for (const QString& text : texts) {
        // Adds the text to any failure message, since the same check runs for each of them.
        SCOPED_TRACE(text.toStdString());
        device.toasts().show(text);
        draw_at_every_width();
        EXPECT_EQ(toast(), text);
    }
}

TEST_F(Screen, a_scene_that_ends_in_the_middle_of_its_work_takes_the_work_with_it) {
    // Shared with the routine, so the count can still be read when the screen no longer exists.
    const auto ticks = std::make_shared<int>(0);
    sample().tick(ticks);
    advance(2s);
    EXPECT_EQ(read("txt_Note"), "2");

    QImage photo(2000, 1500, QImage::Format_RGB32);
    photo.fill(Qt::gray);
    QBuffer file;
    photo.save(&file, "JPEG");
    // No time is advanced between here and the change of scene, so whatever the picture still has
    // to do is interrupted, along with the ticking and the open pop-up.
    sample().img_Photo.set_bytes(file.data());
    Pop_Up_Handler::Create_PopUp_Sin_Boton("Cargando", "");
    Navigation::To_Next_Scene("Blank");
    // A routine that survived its scene would tick about ten more times here, taking the count
    // from 2 to around 12.
    advance(10s);

    EXPECT_EQ(*ticks, 2);
    EXPECT_EQ(Sample_Screen::Instance(), nullptr);
    EXPECT_EQ(pop_up_count(), 0);
}

TEST_F(Screen, the_warning_panel_insists_on_its_memo_and_forgets_it_afterwards) {
    QStringList memos;
    const auto keep = [&](const QString& memo) { memos << memo; };
    sample().warning.Set_Panel("txt_Message_Closing_Screen_Popup", true, keep);
    // Tapping a covered item throws in the test itself, which is how the panel is shown to block
    // the screen.
    EXPECT_THROW(tap("btn_Save"), std::runtime_error) << "the panel covers the screen";
    tap("btn_Aceptar");
    EXPECT_TRUE(shows("txt_Memo_Error"));
    picture("warning");
    type("IF_Memo", "Duplicado");
    tap("btn_Aceptar");

    // With false the memo is optional. Accepting at once yields an empty text, which also proves
    // that "Duplicado" was not kept from the previous use.
    sample().warning.Set_Panel("txt_Message_Closing_Screen_Popup", false, keep);
    tap("btn_Aceptar");
    sample().warning.Set_Panel("txt_Message_Closing_Screen_Popup", false, keep);
    // Cancelling does not call keep, so three openings leave two memos.
    tap("btn_Cancelar");
    EXPECT_THAT(memos, ElementsAre("Duplicado", ""));
    EXPECT_FALSE(shows("pnl_Warning_Inside"));
}

TEST_F(Screen, a_squeezed_button_shrinks_its_text_or_wraps_it_between_words_never_inside_one) {
    add_scene("Squeezed", "ui/SqueezedButtons.qml");
    restart();
    open("Squeezed");
    // Picks the button's text by its font family, passing over text parts in other fonts. If none
    // matches it gives 0, which fails the comparison with 1 below.
    const auto lines = [&](const QString& name) {
        for (const QQuickItem* part : item(name).childItems())
            if (part->inherits("QQuickText") && part->property("font").value<QFont>().family() == Theme::text_font)
                return part->property("lineCount").toInt();
        return 0;
    };
    for (const QSize size : {phone, tablet}) {
        resize(size);
        for (const char* name : {"refresh", "new job", "jobs"})
            EXPECT_EQ(lines(name), 1) << name << " at " << size.width();
    }
    picture("squeezed-buttons");
}

TEST_F(Screen, a_text_that_does_not_fit_ends_in_an_ellipsis_and_markup_is_drawn_in_a_button_too) {
    const QString value = "Lote 2291-B de grasa de litio, bidón abierto en marzo";
    // Literal makes the tags inside the value ordinary characters, so they are read back, while
    // the colour tags outside it are taken as markup and vanish.
    sample().btn_Value.set_markup(Markup::literal("<b>" + value + "</b>") + "<color=red> [...] </color>");
    sample().btn_Value.show();
    const QString line = "Revisar el par de apriete de los pernos de la brida superior, ";
    sample().txt_Long.set_markup(Markup::literal(line.repeated(4)) + "<b>y anotar el valor</b>\n" + line);
    sample().txt_Long.show();
    draw();
    EXPECT_EQ(read("btn_Value"), "<b>" + value + "</b> [...] ");
    // The button's text is one of its children, so the flag is searched for there; a part without
    // that property counts as false. The label carries the flag itself.
    const QList<QQuickItem*> parts = item("btn_Value").childItems();
    EXPECT_TRUE(
        std::ranges::any_of(parts, [](const QQuickItem* part) { return part->property("truncated").toBool(); }));
    EXPECT_TRUE(item("txt_Long").property("truncated").toBool());
    picture("long-markup");

    // Where a line that fits ends in a break, the ellipsis is drawn all the same.
    sample().btn_Value.set_text(value);
    // The bold part runs across a line break, and "usada en el" is short enough for its line. The
    // ellipsis must come from the third line that is left out, in markup here and in plain text
    // below.
    sample().txt_Long.set_markup("Lote de la <b>grasa\nusada</b> en el\nrodamiento principal");
    draw();
    EXPECT_EQ(read("txt_Long"), "Lote de la grasa\nusada en el…");
    picture("long-lines");
    sample().txt_Long.set_text("Lote de la grasa\nusada en el\nrodamiento principal");
    draw();
    EXPECT_EQ(read("txt_Long"), "Lote de la grasa\nusada en el…");
}

TEST_F(Screen, a_qml_warning_is_an_error) {
    const Captured_Errors errors;
    // Takes the control away from a live item, so that the QML expressions that read it fail while
    // they are evaluated.
    item("if_Pressure").setProperty("control", QVariant::fromValue<Input*>(nullptr));
    EXPECT_TRUE(errors.contains("InputField.qml"));
}
