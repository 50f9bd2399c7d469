/*
 * Checks how question texts and typed values too long for their place are shown in the list, the
 * quick dialog, the editor and the answer button. The fixture puts two long questions on the
 * backend before the shared set-up runs. The tests then read the same question in several places
 * and compare each reading with a cut built from the full text, while storage must keep the whole
 * value.
 */
#include "answering.h"
#include "support/journey/items.h"

#include <QQuickItem>

using namespace Demo;

namespace {

const QString wrench = "🔧";
const QString mark = " [...] ";

/// A question of 200 characters, whose 120th is half of an emoji.
const QString long_question = QString("Medir la resistencia de la toma de tierra entre la pletina de la base y la "
                                      "pica más cercana, con el telurómetro calibrado")
                                  .leftJustified(119, u'.', true) +
                              wrench + QString(200 - 121, u'.');
/// Four lines, of which a cell shows twenty characters.
const QString four_lines = "Lote de la grasa\nusada en el\nrodamiento\nprincipal";

struct Long_Texts : Answering {
    void SetUp() override {
        // These changes come before the base set-up because the tests read the new texts without
        // starting a download of their own.
        backend.change("checklist_rows", earthing, {{"question_description", long_question}});
        backend.change("checklist_rows", grease_batch, {{"question_description", four_lines}});
        Answering::SetUp();
    }

    /// The text item inside a button, which draws what its control says.
    static QQuickItem& label_of(QQuickItem& button) {
        // Looks at direct children only and skips empty texts and those in the icon font, so an
        // icon drawn as a glyph is not taken for the label.
        for (QQuickItem* child : button.childItems())
            if (child->inherits("QQuickText") && !child->property("text").toString().isEmpty() &&
                child->property("font").value<QFont>().family() != "Material Icons")
                return *child;
        throw std::runtime_error("The button draws no text");
    }
};

} // namespace

TEST_F(Long_Texts, a_cut_text_ends_in_the_red_mark_between_two_characters) {
    // The emoji takes two UTF-16 units, at indexes 119 and 120. Keeping 120 units would leave half
    // a character, so 119 are expected.
    const QString cut_question = long_question.left(119) + mark;
    toggle_title("1");
    EXPECT_EQ(question(earthing).read("txt_Description"), cut_question);
    tap_quick(earthing);
    EXPECT_EQ(dialog().read("txt_Question_Description"), cut_question);
    picture("long-question");
    tap("btn_Close");

    toggle_title("3");
    // The line break counts as a character: the twenty kept are "Lote de la grasa", the break and
    // "usa".
    EXPECT_EQ(question(grease_batch).read("txt_Description"), four_lines.left(20) + mark);
    tap_quick(grease_batch);
    EXPECT_EQ(dialog().read("txt_Question_Description"), four_lines.left(20) + mark);
    picture("four-lines");
    type("if_Value", "L-77777777" + wrench + "<b>77</b>");
    tap("btn_Accept");

    EXPECT_EQ(stored(grease_batch), "L-77777777" + wrench + "<b>77</b> green");
    QQuickItem& button = question(grease_batch).item("btn_Quick_Answer");
    EXPECT_EQ(question(grease_batch).read("btn_Quick_Answer"), "L-77777777" + mark);
    // The raw text property holds markup for the colour, while text_of gives what the user reads,
    // so the two are checked apart.
    const QQuickItem& label = label_of(button);
    EXPECT_EQ(Items::text_of(label), "L-77777777" + mark) << "no tag is shown";
    EXPECT_TRUE(label.property("text").toString().contains("<font color=")) << "the mark is drawn red";
    picture("long-value");
}

TEST_F(Long_Texts, the_editor_shows_more_of_a_question_and_a_tap_on_a_cut_one_shows_it_whole) {
    toggle_title("1");
    question(earthing).tap("btn_Respuesta");
    EXPECT_EQ(dialog().read("txt_Question_Description"), long_question) << "two hundred characters fit the editor";
    dialog().tap("txt_Question_Description");
    EXPECT_EQ(dialog().read("message"), long_question);
    picture("whole-question");
    say_yes();
    tap("btn_Cancelar");

    tap_quick(earthing);
    EXPECT_EQ(dialog().read("txt_Question_Description"), long_question.left(119) + mark);
    dialog().tap("txt_Question_Description");
    EXPECT_EQ(dialog().read("message"), long_question);
}
