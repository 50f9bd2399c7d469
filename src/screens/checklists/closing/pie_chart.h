#pragma once

#include "modules/checklists/rules/statistics.h"
#include "ui/controls/control.h"

/// A checklist's questions by the state of their answers. A `Pie_Item` draws it.
class Pie_Chart : public Control {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    struct Category {
        QString name;
        QColor colour;
        int value;
    };

    using Control::Control;

    void show_answers(const Answer_Statistics& answers);
    /// Those that have any question, clockwise from the top.
    const std::vector<Category>& categories() const { return categories_; }

signals:
    void categories_changed();

private:
    std::vector<Category> categories_;
};
