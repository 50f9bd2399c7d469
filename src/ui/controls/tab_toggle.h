#pragma once

#include "ui/controls/button.h"

/// A tab. Of those that one handler declares, the one last clicked is selected.
class Tab_Toggle : public Button {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

public:
    explicit Tab_Toggle(Visibility visibility = shown) : Button(visibility) {
        connect(this, &Button::clicked, this, &Tab_Toggle::Click);
    }

    /// Selects it, without running its action.
    void Click() {
        for (Tab_Toggle* tab : parent()->findChildren<Tab_Toggle*>(Qt::FindDirectChildrenOnly))
            tab->set_selected(tab == this);
    }
};
