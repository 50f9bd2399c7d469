#pragma once

#include "ui/scenes/handler.h"

struct DO;

/// The base of the cells of every list. A cell names the class of its rows by declaring
///
///     void Set_Data(const std::shared_ptr<DO_Thing>& row);
///
/// A handler shows one row only: the list recycles the template's items and gives them a new
/// handler. `Set_Data` runs again whenever that row or the list changes, and never changes the list.
class SLCH2 : public Handler {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Created by its list")

public:
    /// The key of the row shown.
    QString Get_UID() const { return objectName(); }

protected:
    /// Writes each member of the row into the control named "txt_" and the member's name.
    void Set_Data(const DO& row);
};
