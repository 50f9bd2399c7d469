#pragma once

#include "screens/checklists/answers/filters/gh_filter_campos_item.h"
#include "screens/checklists/answers/list/display_list.h"
#include "ui/lists/slh2.h"
#include "ui/scenes/handler.h"

/// The list of the answer scene and its filter bar. What is listed is up to `Display_List`.
class GH_Filter_Campos : public Handler, public In_Scene<GH_Filter_Campos> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A part of the answer scene's handler")
    Q_PROPERTY(int filters_in_force READ filters_in_force NOTIFY filters_changed FINAL)

public:
    GH_Filter_Campos();

    CONTROL(SLH2, pnl_Scroll)
    CONTROL(GH_Filter_Campos_Item, Filter_Conjunto, Row_Filter::group)
    CONTROL(GH_Filter_Campos_Item, Filter_Zonas, Row_Filter::zone)
    CONTROL(GH_Filter_Campos_Item, Filter_Resolution_Priority, Row_Filter::priority)
    CONTROL(GH_Filter_Campos_Item, Filter_Answer, Row_Filter::status)

    void Init(const QString& header_uid);
    int filters_in_force() const;

    /// The row's place in the list; -1 while it is filtered out, blocked or folded away.
    int Get_Next_Answer_Row_To_Show(const DO_CLD_Answer_Row& row) const;
    /// Does nothing for a place that the list does not have.
    void go_to(int place);

    void toggle_fold(const DO_CLD_Answer_Group& title);
    Q_INVOKABLE void Btn_Plegar_Todo();
    Q_INVOKABLE void Btn_Borrar_Todo_OnClcik();

signals:
    void filters_changed();

private:
    std::array<GH_Filter_Campos_Item*, 4> filter_buttons();
    void open_choices(Row_Filter filter);
    void Update_Filter();
    void Check_Paint_Filter();
    void Update_Title(const Answer_Rows& stored, bool from_editor);
    void Pintar();

    Display_List list_;
};
