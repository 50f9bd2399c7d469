#pragma once

#include "modules/assets/sites/vdo_location_element.h"
#include "ui/lists/slch2.h"

class IH_Location_Selection;

/// A line of the site tree.
class SLCH_Location_Element : public SLCH2 {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")
    Q_PROPERTY(int level MEMBER level_ NOTIFY level_changed FINAL)

public:
    explicit SLCH_Location_Element(IH_Location_Selection* tree) : tree_(tree) {}

    CONTROL(Label, txt_description)
    CONTROL(Label, txt_children)
    CONTROL(Button, btn_Fold)
    CONTROL(Button, btn_Select) ///< selected while all of the element's machines are chosen
    CONTROL(Label, img_Orgid)
    CONTROL(Label, img_Downloaded)

    void Set_Data(const std::shared_ptr<VDO_Location_Element>& element);

    Q_INVOKABLE void Btn_Fold_OnClick();
    Q_INVOKABLE void Btn_Select_OnClick();
    /// A tap anywhere else: a machine is chosen or dropped, a branch folded or unfolded.
    Q_INVOKABLE void Line_OnClick();

signals:
    void level_changed();

private:
    IH_Location_Selection* tree_;
    std::shared_ptr<VDO_Location_Element> element_;
    int level_ = 0;
};
