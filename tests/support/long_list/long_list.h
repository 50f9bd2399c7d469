#pragma once

#include "support/journey/journey.h"
#include "ui/lists/slh2.h"

/// A row whose text takes from one to several lines.
struct Check_Row : IListable2 {
    explicit Check_Row(int number) : number(number) {}

    QString Get_UID() const override { return QString::number(number); }
    QString Get_Text() const override;

    int number;
    QString note;
};

/// Every tenth row, in a cell of another kind.
struct Group_Row : Check_Row {
    using Check_Row::Check_Row;
};

class Check_Cell : public SLCH2 {
    Q_OBJECT

public:
    Check_Cell();

    CONTROL(Label, txt_Text)
    CONTROL(Input, IF_Note)

    void Set_Data(const std::shared_ptr<Check_Row>& row);

private:
    std::shared_ptr<Check_Row> row_;
};

class List_Scene : public Handler {
    Q_OBJECT

public:
    List_Scene();

    CONTROL(SLH2, slh)
};

/// A scene that is one list of rows of mixed heights.
class Long_List : public Journey {
public:
    using Rows = std::vector<std::shared_ptr<Check_Row>>;

    Long_List();

    static Rows rows(int first, int count);

    SLH2& list() const { return find_in_scene<List_Scene>()->slh; }
    QQuickItem& view() const;
    QQuickItem& flickable() const { return item("rows"); }
    void scroll_by(double pixels);

    /// The place of each visible cell in the viewport, by the number of its row.
    std::map<int, QRectF> cells_in_sight() const;
};
