/*
 * Lists the dialog templates as constants, each with the path that opens it, its QML file and its
 * look. `Pop_Up_Handler` tells kinds apart by address, not by content, so a copy of one would not
 * be recognised. The constants are `inline`, which gives the whole program one object, and one
 * address, for each.
 */
#pragma once

#include "ui/theme/theme.h"

#include <array>

/// A template of `Pop_Up_Handler`, and the icon beside its title.
struct Dialog_Kind {
    // What `Pop_Up_Handler` instantiates the dialog by.
    const char* path;
    // Kinds may share a file; the path still tells them apart.
    const char* qml;
    // Goes to the title of the dialog; empty gives the title no symbol.
    const char* symbol;
    const QColor& tone;
};

namespace Dialog_Kinds {

inline constexpr const char* common = "Ui/MessageDialog.qml";

inline const Dialog_Kind pop_Up{"00_Pop_Ups/Pop_Up", common, "error_outline", Theme::accent};
inline const Dialog_Kind pop_Up_Aceptar{"00_Pop_Ups/Pop_Up_Aceptar", common, "info", Theme::band};
inline const Dialog_Kind pop_Up_Yes_No{"00_Pop_Ups/Pop_Up_Yes_No", common, "help", Theme::band};
// Looks the same as `pop_Up_Warning`, but only this kind sets `no_by_default_` when opened.
inline const Dialog_Kind pop_Up_Yes_No_Careful{"00_Pop_Ups/Pop_Up_Yes_No_Careful", common, "warning", Theme::warning};
inline const Dialog_Kind pop_Up_Sin_Botones{"00_Pop_Ups/Pop_Up_Sin_Boton", "Ui/WaitDialog.qml", "", Theme::accent};
inline const Dialog_Kind pop_Up_Comentarios_Checklist{"00_Pop_Ups/Pop_Up_Comentarios_Checklist", "Ui/CommentDialog.qml",
                                                      "comment", Theme::band};
inline const Dialog_Kind pop_Up_Printer{"00_Pop_Ups/Pop_Up_Printer", "Ui/PrinterDialog.qml", "print", Theme::band};
inline const Dialog_Kind pop_Up_Extended_Info{"00_Pop_Ups/Pop_Up_Extended_Info", common, "notes", Theme::band};
inline const Dialog_Kind pop_Up_Warning{"00_Pop_Ups/Pop_Up_Warning", common, "warning", Theme::warning};
inline const Dialog_Kind pop_Up_Warning_OT{"00_Pop_Ups/Pop_Up_Warning_OT", common, "warning", Theme::warning};
inline const Dialog_Kind pop_Up_Warning_Two_Buttons{"00_Pop_Ups/Pop_Up_Warning_Two_Buttons", common, "warning",
                                                    Theme::warning};
inline const Dialog_Kind pop_Up_OT_Number{"00_Pop_Ups/Pop_Up_OC_Edit_OT_Num", "Ui/NumberDialog.qml", "assignment",
                                          Theme::band};
inline const Dialog_Kind pop_Up_OT_Valid{"00_Pop_Ups/Pop_Up_Valid_OT", common, "check_circle", Theme::success};
inline const Dialog_Kind pop_Up_File{"Prefabs/pnl_Log_File", "Ui/LongTextDialog.qml", "description", Theme::band};

// Holds pointers, so that an entry is the constant itself and not a copy. The size follows from
// the list, so nothing fails to compile when a new kind is left out.
inline const std::array all{
    &pop_Up,           &pop_Up_Aceptar,       &pop_Up_Yes_No,  &pop_Up_Sin_Botones,   &pop_Up_Comentarios_Checklist,
    &pop_Up_Printer,   &pop_Up_Extended_Info, &pop_Up_Warning, &pop_Up_Warning_OT,    &pop_Up_Warning_Two_Buttons,
    &pop_Up_OT_Number, &pop_Up_OT_Valid,      &pop_Up_File,    &pop_Up_Yes_No_Careful};

} // namespace Dialog_Kinds
