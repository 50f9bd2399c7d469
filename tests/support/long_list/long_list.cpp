/*
 * Supplies numbered rows and a scene with one list to show them, and measures where the visible
 * cells lie. A row's text and kind follow from its number alone, so repeated runs give the same
 * layout.
 */
#include "support/long_list/long_list.h"

#include "support/journey/items.h"

namespace {

struct Group_Cell : Check_Cell {
    void Set_Data(const std::shared_ptr<Group_Row>& row) { txt_Text.set_text("Grupo " + row->Get_UID()); }
};

} // namespace

QString Check_Row::Get_Text() const {
    // The sentence comes one to four times: row 1 gives 7 % 4 = 3, so four; row 2 gives 14 % 4 =
    // 2, so three; row 4 gives 0, so one.
    return Get_UID() + "." +
           QString(" Comprobar que no hay fugas de aceite en los racores.").repeated(1 + number * 7 % 4);
}

Check_Cell::Check_Cell() {
    // The note is kept in the row, not the cell, so it survives when the cell is given another
    // row.
    connect(&IF_Note, &Input::committed, this, [this](const QString& text) { row_->note = text; });
}

void Check_Cell::Set_Data(const std::shared_ptr<Check_Row>& row) {
    row_ = row;
    txt_Text.set_text(row->Get_Text());
    IF_Note.set_text(row->note);
}

List_Scene::List_Scene() {
    slh.add_cell<Check_Cell>(Journey::url_of("support/long_list/CheckCell.qml"));
    slh.add_cell<Group_Cell>(Journey::url_of("support/long_list/GroupCell.qml"));
}

Long_List::Long_List() {
    add_scene<List_Scene>("Lists", "support/long_list/ListScene.qml");
    open("Lists");
}

Long_List::Rows Long_List::rows(int first, int count) {
    Rows result;
    // `rows(9, 3)` gives a Check_Row, a Group_Row for 10, and a Check_Row.
    for (int number = first; number < first + count; ++number)
        result.push_back(number % 10 ? std::make_shared<Check_Row>(number) : std::make_shared<Group_Row>(number));
    return result;
}

QQuickItem& Long_List::view() const {
    return *Items::matching(item("slh"), [](const QQuickItem& each) { return each.inherits("Virtual_List"); }).first();
}

void Long_List::scroll_by(double pixels) {
    flickable().setProperty("contentY", flickable().property("contentY").toDouble() + pixels);
    draw();
}

std::map<int, QRectF> Long_List::cells_in_sight() const {
    std::map<int, QRectF> places;
    const QQuickItem& viewport = flickable();
    for (const QQuickItem* cell : view().childItems())
        if (cell->isVisible())
            places[cell->objectName().section(' ', 1).toInt()] = viewport.mapRectFromItem(cell, cell->boundingRect());
    return places;
}
