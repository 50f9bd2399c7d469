/*
 * Turns an answer's colour into what the user sees: a dot with its fill and mark, and a word. Both
 * functions accept an empty colour, which stands for a question not answered yet, so callers can
 * pass the row's category as it is.
 */
#include "screens/checklists/answers/answer_look.h"

#include "core/words.h"
#include "modules/checklists/rows/colours.h"
#include "ui/controls/control.h"
#include "ui/theme/theme.h"
#include "ui/ui_tools.h"

void show_dot(Control& dot, const QString& colour) {
    // A question that does not apply has been answered, and must not look like one that has not.
    const UI_Tools::Dot_Look look = colour == Colour::white ? UI_Tools::Dot_Look{Theme::answer_white, "remove"}
                                                            : UI_Tools::Colour_String_To_Sprite(colour);
    dot.set_colour(look.fill);
    dot.set_symbol(look.symbol);
    dot.set_text(colour_name(colour));
}

QString colour_name(const QString& colour) {
    static const QHash<QString, QString> keys{{Colour::green, "txt_OK"},
                                              {Colour::yellow, "txt_Corrected"},
                                              {Colour::blue, "txt_Sin_Completar"},
                                              {Colour::red, "txt_NO_OK"},
                                              {Colour::white, "txt_NA"}};
    // The table holds keys, not words; an empty colour, or one outside the table, becomes
    // "txt_Not_Answered".
    return word(keys.value(colour, "txt_Not_Answered"));
}
