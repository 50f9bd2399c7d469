#pragma once

#include "ui/controls/control.h"

/// Where a form takes her eyes. A form that refuses to go on marks what it lacks, maybe a screen away from where she
/// has scrolled, and brings the first of it into view: the scroller that follows this (`Scroller.follows`) scrolls as
/// little as shows that control's item, with the name of the field that holds it.
class Form_Focus : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    /// Nothing for none.
    void reveal(const Control* control) {
        if (control)
            reveal_item(control->objectName());
    }
    /// By the name of its item, for what no control of the form's own stands for, such as a row of one of its lists.
    void reveal_item(const QString& name) {
        if (!name.isEmpty())
            emit revealed(name);
    }

signals:
    void revealed(const QString& name);
};
