#pragma once

#include "support/checklist_journey/checklist_journey.h"

/// A journey that starts in the annual service of the demo fleet, with every title folded.
struct Answering : Checklist_Journey {
    void SetUp() override { open_checklist(Demo::annual); }

    Screen_Area question(const QString& uid) { return inside("cell " + uid); }
    Screen_Area title(const QString& code) { return inside("cell " + Demo::annual.group(code)); }
    void toggle_title(const QString& code) { title(code).tap("img_Desplegar"); }
    void tap_quick(const QString& uid) { question(uid).tap("btn_Quick_Answer"); }
    void say_yes() { dialog().tap("accept_Button"); }
    void say_no() { dialog().tap("cancel_Button"); }

    void type_value(const QString& uid, const QString& value) {
        tap_quick(uid);
        type("if_Value", value);
        tap("btn_Accept");
    }

    void answer_in_editor(const QString& uid, const QString& button) {
        question(uid).tap("btn_Respuesta");
        inside("first").tap(button);
        tap("btn_Aceptar");
    }

    /// Green, red, blue, yellow, grey and white: "1 0 0 0 0 7".
    QString counters(const QString& title_code) {
        QStringList counts;
        for (const char* name : {"txt_Green", "txt_Red", "txt_Blue", "txt_Yellow", "txt_Grey", "txt_White"})
            counts << title(title_code).read(name);
        return counts.join(' ');
    }

    /// The first answer in the table: "OK green".
    static QString stored(const QString& uid) {
        const DO_CLD_Answer_Row row = stored_row(uid);
        return (row.Answer_value_1 + ' ' + row.Answer_category_1).trimmed();
    }

    /// The code of everything in the list, whether in view or not.
    static QString listed();
};
