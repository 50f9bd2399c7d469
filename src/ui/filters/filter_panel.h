#pragma once

#include "ui/filters/field_selection.h"
#include "ui/filters/filter_row.h"

#include <memory>

/// The pop-up in which a filter is edited: a tab for the asset structure and one for the module's
/// fields. A module derives from it, adds its rows, and signs it up with `Filter_Panel::qml`:
///
///     set_subject(word(...));
///     add_structure({Structure_Level::deployment, Structure_Level::machine});
///     add_text(Fields::Id, "IF_Id", word(...));
class Filter_Panel : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Opened by a Filter_Bar")
    Q_PROPERTY(QVariantList field_rows READ field_rows NOTIFY rows_changed FINAL)
    Q_PROPERTY(QVariantList level_rows READ level_rows NOTIFY rows_changed FINAL)

public:
    static constexpr const char* qml = "Ui/FilterPanel.qml";

    Filter_Panel();

    CONTROL(Label, txt_Title_Filter_Advanced)
    CONTROL(Button, btn_General_Filter, Control::hidden)
    CONTROL(Button, btn_Simple_Filter, Control::hidden) ///< Shown with the first field.
    CONTROL(Panel, pnl_Filter_Structure, Control::hidden)
    CONTROL(Panel, pnl_Filter)

    /// What is being filtered, for the title and the fields' tab.
    void set_subject(const QString& subject);

    void add_text(auto key, const QString& name, const QString& title) {
        add_field(static_cast<int>(key), Filter_Row::Typed, name, title, {});
    }
    void add_date(auto key, const QString& name, const QString& title) {
        add_field(static_cast<int>(key), Filter_Row::Date, name, title, {});
    }
    /// Without options, its button is left to the caller.
    Filter_Row& add_choice(auto key, const QString& name, const QString& title, Filter_Row::Options options) {
        return add_field(static_cast<int>(key), Filter_Row::Choice, name, title, std::move(options));
    }
    static Filter_Row::Options yes_no(const QString& yes_code = "1", const QString& no_code = "0");

    /// Adds the structure tab with these levels, and opens it.
    template <class Level>
    void add_structure(std::initializer_list<Level> levels) {
        std::vector<int> numbers;
        for (const Level level : levels)
            numbers.push_back(static_cast<int>(level));
        attach_structure(numbers);
    }

    /// A row of the structure tab, whose buttons the `Structure_Filter` drives.
    Filter_Row& add_level(const QString& name, const QString& title);

    void Set_IF_Values_Filter(const Field_Selection& selection);

    Q_INVOKABLE void show_tab(bool structure);

    /// Empties the fields; the structure stays as it is.
    Q_INVOKABLE void btn_Remove_All_Filters();
    Q_INVOKABLE void btn_Accept_Filters();

    /// Leaving by this button undoes what was chosen in the structure; by the other, keeps it.
    Q_INVOKABLE void btn_Close();
    Q_INVOKABLE void btn_Return_OnClick() { Destroy(); }

signals:
    /// `conditions` tells each value in words.
    void accepted(const Field_Selection& selection, const QStringList& conditions);
    void closed();
    void rows_changed();

private:
    struct Field {
        int key;
        std::unique_ptr<Filter_Row> row;
    };

    Filter_Row& add_field(int key, Filter_Row::Kind kind, const QString& name, const QString& title,
                          Filter_Row::Options options);
    void attach_structure(const std::vector<int>& levels);
    QVariantList field_rows() const;
    QVariantList level_rows() const;

    std::vector<Field> fields_;
    std::vector<std::unique_ptr<Filter_Row>> levels_;
};
