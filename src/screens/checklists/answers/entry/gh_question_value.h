#pragma once

#include "screens/checklists/answers/entry/numeric_entry.h"
#include "screens/checklists/answers/entry/question_heading.h"

/// A pop-up in which the answer of one question is typed. It works on a copy of the row.
class GH_Question_Value : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened as a pop-up")
    Q_PROPERTY(bool numeric READ numeric CONSTANT FINAL)

public:
    GH_Question_Value();

    CONTROL(Question_Heading, heading)
    CONTROL(Picture, img_Dot)
    CONTROL(Input, if_Value)

    virtual bool numeric() const = 0;

    /// Also run when the keyboard ends the edit. The field's losing the focus does not run it, for it loses it to the
    /// close button too.
    Q_INVOKABLE virtual void btn_Accept_OnClick() = 0;

protected:
    void take(const DO_CLD_Answer_Row& row);
    void show_answer(const QString& value, const QString& colour);

    DO_CLD_Answer_Row data_;
};

class GH_Question_Numeric_Value : public GH_Question_Value {
public:
    static constexpr const char* path = "00_Prefabs/CheckList/pnl_Question_Numeric_Value";

    static void Open_CLD_Question_Numeric_Value(const DO_CLD_Answer_Row& row);

    GH_Question_Numeric_Value();

    bool numeric() const override { return true; }
    void btn_Accept_OnClick() override;

private:
    /// The stored number in the culture: "0.6" is shown as "0,6" in Spanish.
    void show_number(const QString& stored, const QString& colour);
    void finish_in_editor(const QString& value);
    void ContinueChangeIF(const Numeric_Entry::Reading& reading);
};

class GH_Question_Alphanumeric_Value : public GH_Question_Value {
public:
    static constexpr const char* path = "00_Prefabs/CheckList/pnl_Question_Alphanumeric_Value";

    static void Open_CLD_Question_Alphanumeric_Value(const DO_CLD_Answer_Row& row);

    bool numeric() const override { return false; }
    void btn_Accept_OnClick() override;
};
