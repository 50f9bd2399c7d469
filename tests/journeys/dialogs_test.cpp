/*
 * Opens dialogs through the static creators of Pop_Up_Handler and through two dialog classes of
 * their own, then checks their texts, mark, colour, button actions, stacking and lifetime. The
 * fixture stands on a scene of its own and adds the login scene as a place to be sent to. Actions
 * handed to a dialog write into one shared list, which a test compares after tapping a button.
 * Dialogs stack up and outlive the call that made them, so a test that opens several in turn
 * closes each before the next.
 */
#include "core/app_config.h"
#include "core/words.h"
#include "db/table_entry.h"
#include "net/users/shared_user.h"
#include "support/journey/journey.h"
#include "sync/binaries/dao_binary.h"
#include "ui/dialogs/gh_popup_info.h"
#include "ui/dialogs/ih_image_popup.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/scenes/navigation.h"
#include "ui/scenes/stage.h"
#include "ui/theme/markup.h"
#include "ui/theme/theme.h"

#include <QBuffer>
#include <QQuickWindow>

using testing::ElementsAre;
using testing::IsEmpty;
using P = Pop_Up_Handler;

namespace {

struct Dialogs : Journey {
    Dialogs() {
        add_scene("Dialogs");
        add_scene(App_Config::Login);
        open("Dialogs");
    }

    // Each run appends one entry, so an action that ran twice would show as two. The lambda holds
    // `this` and must not outlive the fixture.
    Button_Action note(const QString& what) {
        return [this, what] { calls << what; };
    }
    // For kinds whose button hands over a text, such as the comment or the number of copies; the
    // text itself is recorded.
    Text_Action note_text() {
        return [this](const QString& text) { calls << text; };
    }

    /// Opens each kind, compares what it says with what it should, and takes its pictures.
    void show_every_kind(const QString& language, const QString& title, const QString& line, const QString& second) {
        LocalizationManager::SetLang(language);
        const bool spanish = language == "es_ES";
        const QString ok = spanish ? "Aceptar" : "Accept";
        const QString cancel = spanish ? "Cancelar" : "Cancel";
        // Joining with '|' compares order and number of the texts at once, and a mismatch prints
        // as one line.
        const auto check = [&](const QString& kind, const QStringList& says) {
            EXPECT_EQ(texts().join('|'), says.join('|')) << kind;
            // Named by kind and language, so that "error" in "es_ES" becomes "error_es" and the
            // two languages do not share a name.
            picture(kind + '_' + language.left(2));
            Stage::Instance().pop_ups().back()->Destroy();
        };

        P::Create(title, line, "HTTP 503", ok);
        // The texts are compared as they stand after this tap, with the detail "HTTP 503" between
        // the message and the buttons.
        tap("details_Button");
        check("error", {title, line, "HTTP 503", spanish ? "Detalles" : "Details", ok});
        P::Create_Aceptar(title, line);
        check("accept", {title, line, ok});
        P::Create_Yes_No(title, line, {}, {}, "", "", true);
        check("yes_no", {title, line, cancel, ok});
        P::Create_PopUp_Sin_Boton(title, line);
        check("wait", {title, line});
        P::Create_Warning(title, line, second);
        check("warning", {title, line, second, ok});
        P::Create_Warning_OT(title, line, second, "OT 4410927");
        check("warning_ot", {title, line, second, "OT 4410927", ok});
        // No button texts are passed, yet cancel and accept are expected in the chosen language,
        // so the creator has to supply them.
        P::Create_Warning_Two_Buttons(title, line, second, {});
        check("warning_two_buttons", {title, line, second, cancel, ok});
        P::Create_OT_Valid(title, line, second);
        check("ot_valid", {title, line, second, ok});
        // Nothing has been typed, so the field's placeholder counts among the texts.
        P::Create_Num_OT(title, {}, {});
        check("ot_number", {title, word("txt_Work_Order_Placeholder"), cancel, ok});
        // The "1" is the number of copies that the dialog starts with.
        P::Create_Printer(title, line, {});
        check("printer", {title, line, "1", cancel, ok});
        // This kind reads markup: the tags do not appear in the texts, and each of the three lines
        // becomes a text of its own.
        P::Create_Filename_Info(title, "<b>Checklists</b>\n" + line + "\n<color=red>" + second + "</color>");
        check("file", {title, "Checklists", line, second});
        P::Create_Extended_Comment(title, line);
        check("extended_comment", {title, line, ok});
        P::Create_Comentarios_Callback(title, line, {});
        // Accepting without a comment keeps the dialog open and adds the text that one is
        // required, which the check then expects.
        tap("accept_Button");
        check("comment", {title, line, word("txt_Comment_Placeholder"), word("txt_Comment_Required"), cancel, ok});
        P::Create_QOD(title, line, "", ok, {}, true);
        check("qod", {title, line, cancel, ok});
        // A blank description is replaced by the words for a pending one, so the dialog does not
        // come up bare.
        P::Create_Show_Details(title, " ");
        check("details", {title, word("txt_Pending_Description"), spanish ? "Volver" : "Back"});
        GH_PopUp_Info::Open_PopUp_Info(title, line);
        check("info", {title, line});
        IH_Image_PopUp::Instance_Image_PopUp({});
        check("no_picture",
              {word("txt_Picture_Not_Downloaded"), word("txt_Picture_Not_Downloaded_Hint"), word("txt_Close_Dialog")});
    }

    // What the noted actions recorded, in the order in which they ran.
    QStringList calls;
};

} // namespace

TEST_F(Dialogs, every_kind_in_spanish) {
    show_every_kind("es_ES", "Cerrar checklist",
                    "Quedan 3 respuestas sin completar en la góndola del aerogenerador A-07.",
                    "Podrás seguir más tarde desde la lista de checklists.");
}

TEST_F(Dialogs, every_kind_in_english) {
    show_every_kind("en_US", "Close checklist", "3 answers are still incomplete in the nacelle of turbine A-07.",
                    "You can go on later from the list of checklists.");
}

TEST_F(Dialogs, each_bears_the_mark_and_colour_of_what_it_is) {
    const QString help = "help", info = "info", error = "error_outline", warning = "warning";
    const struct {
        const char* what;
        // A function rather than a dialog, so that each one is created on its turn in the loop and
        // they do not all stand open together.
        std::function<Dialog()> open;
        QString symbol;
        QColor tone;
    } cases[] = {
        {"a failure", [] { return P::Create("Impresora", "No se ha impreso.", "", "Aceptar"); }, error, Theme::accent},
        {"a notice titled as an error", [] { return P::Create_Aceptar("ERROR", "Faltan imágenes."); }, error,
         Theme::accent},
        {"a notice", [] { return P::Create_Aceptar("Aviso", "Se ha guardado el borrador."); }, info, Theme::band},
        {"a question", [] { return P::Create_Yes_No("Salir", "¿Seguro?", {}); }, help, Theme::band},
        {"a question with a cancel", [] { return P::Create_Attach("Enviar", "¿Enviar?", "", "Sí", {}, true); }, help,
         Theme::band},
        {"a delete with a cancel", [] { return P::Create_QOD("Borrar", "¿Borrar?", "", "Sí", {}, true); }, help,
         Theme::band},
        {"a failure with details", [] { return P::Create_Attach("Adjunto", "No se lee.", "HTTP 500", "Aceptar"); },
         error, Theme::accent},
        {"a warning", [] { return P::Create_Warning("Aviso", "Falta la firma.", ""); }, warning, Theme::warning},
        {"a notice marked as a failure",
         [] { return Dialog(&P::Create_Aceptar("Aviso", "No se ha guardado.")->mark_as(Dialog_Mark::error)); }, error,
         Theme::accent},
        {"a refusal marked as a warning",
         [] { return Dialog(&P::Create_Extended_Comment("Alerta", "Marca todos.")->mark_as(Dialog_Mark::warning)); },
         warning, Theme::warning},
        {"a failure marked as a notice",
         [] {
             // mark_as() gives a reference, so its address is wrapped in a Dialog again to fit
             // `open`. A mark set afterwards wins over the one that the kind brought: this failure
             // ends with the info symbol and the band colour.
             return Dialog(&P::Create("Nueva versión", "Hay otra.", "", "Aceptar")->mark_as(Dialog_Mark::information));
         },
         info, Theme::band},
    };
    for (const auto& c : cases) {
        const Dialog dialog = c.open();
        ASSERT_TRUE(dialog) << c.what;
        draw();
        EXPECT_EQ(dialog->title.symbol(), c.symbol) << c.what;
        EXPECT_EQ(dialog->tone(), c.tone) << c.what;
        // Closed and drawn once more, so that the next case starts without this dialog on the
        // screen.
        dialog->Destroy();
        draw();
    }
    P::Create_Aceptar("ERROR", "Faltan imágenes por descargar.");
    picture("accept_error");
}

TEST_F(Dialogs, a_notice_bears_the_mark_that_its_title_names_in_either_language) {
    const QString help = "help", info = "info", error = "error_outline", warning = "warning";
    using Open = std::function<Dialog(const QString& title)>;
    // Each kind with the mark of a title that names none.
    const std::tuple<const char*, Open, QString> kinds[] = {
        {"a failure", [](const QString& t) { return P::Create(t, "No se ha impreso.", "", "Aceptar"); }, error},
        {"a notice", [](const QString& t) { return P::Create_Aceptar(t, "Se ha guardado."); }, info},
        {"a warning", [](const QString& t) { return P::Create_Warning(t, "Pasa a la puesta en servicio.", ""); },
         warning},
        {"a work order's warning",
         [](const QString& t) { return P::Create_Warning_OT(t, "La orden está cerrada.", "", ""); }, warning},
        {"a question", [](const QString& t) { return P::Create_Yes_No(t, "¿Seguro?", {}); }, help},
    };
    for (const char* language : {"es_ES", "en_US"}) {
        // Has to come before the titles are built, since word() looks them up in the current
        // language.
        LocalizationManager::SetLang(language);
        // A title that names a mark, and the mark that it names for a notice; a question still asks.
        const std::pair<QString, QString> titles[] = {
            {word("txt_Aviso"), ""}, {"ERROR", error}, {word("txt_Information"), info}};
        for (const auto& [what, open, own] : kinds)
            for (const auto& [title, named] : titles) {
                SCOPED_TRACE(testing::Message() << what << ", titled " << title.toStdString());
                const Dialog dialog = open(title);
                ASSERT_TRUE(dialog);
                draw();
                // The title decides unless it names no mark or the kind is a question. "ERROR"
                // turns a warning's symbol into error_outline, but a question with that title
                // keeps help.
                const QString symbol = named.isEmpty() || own == help ? own : named;
                EXPECT_EQ(dialog->title.symbol(), symbol);
                // The colour follows from the symbol; help and info share the band colour.
                EXPECT_EQ(dialog->tone(), symbol == error     ? Theme::accent
                                          : symbol == warning ? Theme::warning
                                                              : Theme::band);
                dialog->Destroy();
                draw();
            }
    }
    // The loop ends in English, and the picture below is taken in Spanish.
    LocalizationManager::SetLang("es_ES");
    P::Create_Warning(word("txt_Information"), word("txt_iniciar_Servicio"), "");
    picture("warning_information");
}

TEST_F(Dialogs, each_button_runs_its_own_action_and_closes_or_not_by_kind) {
    const Button_Action yes = note("yes"), no = note("no");
    const struct {
        std::function<Dialog()> create;
        const char* button;
        QStringList calls;
        // Whether the dialog is still open after the tap. Create() with an action stays and leaves
        // the closing to others, while the same call without one closes by itself. The warning
        // with two buttons stays on accept but closes on cancel.
        bool stays;
    } cases[] = {
        {[&] { return P::Create("t", "m", "", "OK", yes); }, "accept_Button", {"yes"}, true},
        {[&] { return P::Create("t", "m", "", "OK"); }, "accept_Button", {}, false},
        {[&] { return P::Create_Aceptar("t", "m", yes); }, "accept_Button", {"yes"}, false},
        {[&] { return P::Create_Yes_No("t", "m", yes, no); }, "accept_Button", {"yes"}, false},
        {[&] { return P::Create_Yes_No("t", "m", yes, no); }, "cancel_Button", {"no"}, false},
        {[&] { return P::Create_Yes_No("t", "m", yes, no, "", "", true); }, "close_PopUp", {}, false},
        {[&] { return P::Create_Warning("t", "m", "", yes); }, "accept_Button", {"yes"}, false},
        {[&] { return P::Create_Warning_Two_Buttons("t", "m", "", yes); }, "accept_Button", {"yes"}, true},
        {[&] { return P::Create_Warning_Two_Buttons("t", "m", "", yes); }, "cancel_Button", {}, false},
        {[&] { return P::Create_Num_OT("t", note_text(), no); }, "accept_Button", {""}, true},
        {[&] { return P::Create_Printer("t", "m", note_text()); }, "accept_Button", {"1"}, true},
        {[&] { return P::Create_Attach("t", "m", "", "OK", yes, true, no); }, "accept_Button", {"yes"}, false},
        {[&] { return P::Create_QOD("t", "m", "", "OK", yes, true, no); }, "cancel_Button", {"no"}, false},
        {[&] { return P::Create_Show_Details("t", "d", no); }, "cancel_Button", {"no"}, false},
        {[&] { return P::Create_Filename_Info("t", "m"); }, "close_PopUp", {}, false},
    };
    for (const auto& each : cases) {
        // The cases have no names, so the distance from the start of the array tells which one
        // failed, counted from 0.
        SCOPED_TRACE(&each - cases);
        const Dialog dialog = each.create();
        tap(each.button);
        // Takes the record and leaves it empty in one step, so that the next case does not see the
        // calls of this one.
        EXPECT_EQ(std::exchange(calls, {}), each.calls);
        // Dialog is a guarded pointer that turns null when its dialog is gone, which is how
        // closing is noticed here.
        EXPECT_EQ(!dialog.isNull(), each.stays);
        // One that stays is closed by hand, or the next tap might meet its button instead of the
        // new dialog's.
        if (dialog)
            dialog->Destroy();
    }
}

TEST_F(Dialogs, a_comment_is_required) {
    P::Create_Comentarios_Callback("Motivo", "", note_text());
    // With nothing typed, accept must neither run the action nor close the dialog: the lines below
    // go on typing into the same one.
    tap("accept_Button");
    EXPECT_THAT(calls, IsEmpty());

    // The line break belongs to the case, as the text must reach the action unchanged.
    type("IF_Comentarios", "Sin acceso\na la góndola");
    tap("accept_Button");
    EXPECT_THAT(calls, ElementsAre("Sin acceso\na la góndola"));
    EXPECT_EQ(pop_up_count(), 0);
}

TEST_F(Dialogs, back_from_the_launcher_without_a_user_leads_to_the_login_scene) {
    P::Create_Returned_Suite_App("Error", "", note("to the launcher"));
    // With a user set, accept leaves the dialog open; with the user cleared, the next tap leads to
    // the login. The record is compared after both taps and holds one entry, so the action may run
    // in just one of them.
    Shared::SuiteLogin.UPN = "lucia@example.com";
    tap("accept_Button");
    EXPECT_EQ(pop_up_count(), 1);

    Shared::SuiteLogin.UPN.clear();
    tap("accept_Button");
    EXPECT_THAT(calls, ElementsAre("to the launcher"));
    EXPECT_EQ(scene(), App_Config::Login);
    // The way to the login must also leave no earlier scene to go back to.
    EXPECT_THAT(Navigation::Scene_Tracker, IsEmpty());
}

TEST_F(Dialogs, copies_stay_between_1_and_99) {
    const Dialog printer = P::Create_Printer("Imprimir", "", note_text());
    // At 1 the minus must do nothing: 1 stays 1, and the plus makes it 2. Had it gone down to 0,
    // the plus would give 1.
    tap("btn_Minus");
    tap("btn_Plus");
    EXPECT_EQ(read("txt_Print_Pages_Number"), "2");

    // From 2, these clicks would lead to 122, well past the limit, so the count has to stop at 99
    // on the way.
    for (int taps = 0; taps < 120; ++taps)
        printer->btn_Plus.click();
    tap("accept_Button");
    EXPECT_THAT(calls, ElementsAre("99"));
}

TEST_F(Dialogs, one_marked_last_stays_on_top_and_all_end_with_the_scene) {
    // The last argument keeps this one on top: the dialog created after it goes beneath, and its
    // title is read once this one is closed.
    P::Create("Caducada", "", "", "OK", {}, true);
    const Dialog later = P::Create_Aceptar("Después", "");
    EXPECT_EQ(read("title"), "Caducada");
    tap("accept_Button");
    EXPECT_EQ(read("title"), "Después");

    // One of this kind may be open at a time. The second call gives a null dialog, so a caller
    // cannot rely on getting one.
    EXPECT_TRUE(P::Create_Reset_Login("Una vez", ""));
    EXPECT_FALSE(P::Create_Reset_Login("Otra vez", ""));
    GH_PopUp_Info::Open_PopUp_Info("Primera", "");
    GH_PopUp_Info::Open_PopUp_Info("Segunda", "");
    // Three are "Después", one login reset and one info dialog; the second call for each of the
    // latter two adds nothing to the count.
    EXPECT_EQ(pop_up_count(), 3);

    Navigation::Reload_Scene();
    // The reload does not delete the dialogs on the spot. The pointer is still set here and turns
    // null with the next draw.
    EXPECT_TRUE(later);
    draw();
    EXPECT_FALSE(later);
    EXPECT_EQ(pop_up_count(), 0);
    // A name with no dialog behind it gives nullptr, which the caller has to expect.
    EXPECT_EQ(P::Instantiate_PopUp("Prefabs/unknown"), nullptr);
}

TEST_F(Dialogs, one_over_another_darkens_the_screen_once_and_hides_the_one_below_until_it_closes) {
    for (const char* language : {"es_ES", "en_US"}) {
        LocalizationManager::SetLang(language);
        P::Create_Aceptar("Encima", "Una línea");
        // The reference is one dialog over the bare scene. The same title and message are used
        // again below, because the two images are compared pixel by pixel: a second layer of
        // darkness, or a visible edge of the dialog beneath, would make them differ.
        const QImage alone = window().grabWindow();
        tap("accept_Button");

        // Forty lines make this one much taller than the dialog that covers it, so it would stick
        // out if it were not hidden.
        P::Create_Extended_Comment("Debajo", QString("Una línea de las muchas de un comentario\n").repeated(40));
        P::Create_Aceptar("Encima", "Una línea");
        EXPECT_EQ(window().grabWindow(), alone) << language;
        picture(QString("stacked_") + language);

        // Closing the upper one must bring the hidden one back, with its title readable and the
        // screen different from the reference.
        tap("accept_Button");
        EXPECT_EQ(dialog().read("title"), "Debajo") << language;
        EXPECT_NE(window().grabWindow(), alone) << language;
        tap("accept_Button");
    }
    LocalizationManager::SetLang("es_ES");
}

TEST_F(Dialogs, long_texts_leave_the_buttons_in_reach_and_tags_from_outside_are_shown) {
    const QString outside = "<b>500</b> <img src=x> <color=red>&amp;</color>";
    // Two hundred lines do not fit the window, yet the button must still be there to tap. The
    // message is read back with its tags as plain characters, so this kind does not interpret
    // them.
    P::Create_Aceptar("Error", (outside + '\n').repeated(200));
    EXPECT_TRUE(read("message").startsWith(outside));
    tap("accept_Button");

    // This kind does read markup, so text from outside has to pass through Markup::literal() to
    // keep its tags visible. Text 0 is the title and text 1 the first line. Of some 50,000 lines
    // fewer than 100 texts may exist, so the dialog must not build them all.
    P::Create_Filename_Info("Registro", Markup::literal(outside + QString("\nlínea").repeated(50'000)));
    EXPECT_EQ(texts().value(1), outside);
    EXPECT_LT(texts().size(), 100);
}

TEST_F(Dialogs, the_viewer_shows_a_stored_picture_and_marks_a_missing_or_broken_one) {
    QImage photo(40, 30, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    QBuffer file;
    photo.save(&file, "PNG");

    // The table has to exist before the picture can be inserted.
    Data_Tools::Create_Tables_If_Not_Exists();
    DO_Binary stored;
    stored.Binary_uid = "PHOTO";
    // Binaries are kept as Base64 text, not as the raw bytes of the file.
    stored.Binary = file.data().toBase64();
    DAO_Binary::Insert_Binary(stored, App_Config::DB_Document_Binary);

    IH_Image_PopUp::Instance_Image_PopUp("PHOTO", App_Config::DB_Document_Binary);
    EXPECT_FALSE(shows("img_Not_Downloaded"));
    // PNG loses nothing, so the blue must match exactly. The point is fixed in the window, and a
    // layout that moves the picture away from it fails here.
    EXPECT_EQ(window().grabWindow().pixelColor(200, 380), QColor(Qt::blue));
    tap("btn_Close");

    IH_Image_PopUp::Instance_Image_PopUp("ANOTHER", App_Config::DB_Document_Binary);
    EXPECT_TRUE(shows("img_Not_Downloaded"));
    // Text that is no picture ends with the same mark as a picture that is not stored.
    IH_Image_PopUp::Instance_Image_PopUp("<html>Not found</html>");
    EXPECT_TRUE(shows("img_Not_Downloaded"));
}
