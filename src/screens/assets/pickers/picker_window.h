#pragma once

#include "ui/scenes/handler.h"

#include <QPointer>

/// The pop-up in which a picker is shown. The picker itself is a part of its host, and outlives it.
class Picker_Window : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by its picker")
    Q_PROPERTY(Handler* picker MEMBER picker CONSTANT FINAL)

public:
    static constexpr const char* tree_path = "Prefabs/pnl_Search_Tree";
    static constexpr const char* job_plans_path = "Prefabs/pnl_Search_Jobplan";

    Handler* picker = nullptr;
};

/// A search among Maximo's reference data, which its host declares with CONTROL, shows, and hides after a choice.
class Picker : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")

protected:
    void show(const QString& path);
    void hide();

private:
    QPointer<Picker_Window> window_;
};
