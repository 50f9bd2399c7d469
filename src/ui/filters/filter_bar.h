#pragma once

#include "ui/filters/filter_panel.h"
#include "ui/filters/structure_filter.h"

/// The filter of a list screen. It keeps the selection last accepted, shows what is in force, opens
/// the panel and deletes it all. The screen reads its rows again on `accepted` and on `deleted`.
///
///     CONTROL(Filter_Bar, filter, "00_Prefabs/pnl_Advanced_Filters_SAT")
///     FilterBar { bar: handler.filter }
class Filter_Bar : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Declared by a handler")
    Q_PROPERTY(QStringList conditions READ conditions NOTIFY conditions_changed FINAL)

public:
    /// Only a filter with a structure tab touches the structure selection that all screens share.
    enum Scope { with_structure, fields_only };

    explicit Filter_Bar(QString panel_path, Scope scope = with_structure);

    CONTROL(Button, btn_Filter_Advanced)
    CONTROL(Button, btn_Delete_Filter)

    const Field_Selection& fields() const { return fields_; }
    bool in_force() const;

    Q_INVOKABLE void btn_Filter_Advanced_OnClick();
    Q_INVOKABLE void btn_Delete_Filter_OnClick();

    /// Forgets the fields and keeps the structure, as when the screen changes tab.
    void Reset_Filters_Values();

    /// Takes the shared structure selection as accepted, for a screen that has preset it.
    void keep_structure();

signals:
    /// The panel has opened and not yet been given the values: the time to add rows that depend on
    /// the screen.
    void opening(Filter_Panel* panel);
    void accepted();
    void deleted();
    void conditions_changed();

private:
    QStringList conditions() const { return structure_names_ + field_conditions_; }
    void restore_structure();
    void show_state();

    QString panel_path_;
    const Structure_Filter* structure_filter_;
    Field_Selection fields_;
    QStringList field_conditions_;
    Structure_Filter::Selection structure_;
    QStringList structure_names_;
};
