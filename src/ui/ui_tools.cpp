/*
 * Turns an answer's colour name into its look. One fixed table gives the fill and the symbol, and
 * the plain colour is taken from the same table, so both agree on the four marked colours.
 */
#include "ui/ui_tools.h"

#include "ui/theme/theme.h"

QColor UI_Tools::Color_String_To_Color32(const QString& colour) {
    if (colour == "white")
        return Theme::answer_white;
    // An empty symbol means that the table has no such name: "pink" ends here as transparent,
    // though its dot is card-coloured.
    const Dot_Look dot = Colour_String_To_Sprite(colour);
    return dot.symbol.isEmpty() ? Qt::transparent : dot.fill;
}

UI_Tools::Dot_Look UI_Tools::Colour_String_To_Sprite(const QString& colour) {
    static const QHash<QString, Dot_Look> dots{{"green", {Theme::answer_green, "check"}},
                                               {"yellow", {Theme::answer_yellow, "build"}},
                                               {"blue", {Theme::answer_blue, "more_horiz"}},
                                               {"red", {Theme::answer_red, "close"}}};
    return dots.value(colour, {Theme::card, {}});
}
