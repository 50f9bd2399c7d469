#pragma once

#include "core/singleton.h"
#include "platform/clock.h"
#include "ui/dialogs/pop_up_handler.h"

#include <deque>

struct Maximo_Write_Data;

/// What the user is told over any scene when Maximo has taken a change: a short notice for each, one after another,
/// and a warning when a change was given up because its work order takes no more. It does nothing while nothing
/// happens.
class Data_Write_OK_Manager : public Singleton<Data_Write_OK_Manager> {
    Q_OBJECT

public:
    Data_Write_OK_Manager();

    void Add_data(const Maximo_Write_Data& write);
    /// Only one warning is shown at a time: a work order that comes while one is open is not named. It names the work
    /// order, or else the job whose work order it is, and gives Maximo's reason when there is one. A warning that a
    /// change of scene closes comes back in the next scene, until she accepts it.
    void Add_data_OT(const Maximo_Write_Data& write);

    /// What the notice says of a write: what was done, and to which job or attachment.
    static QString Get_Data_Info(const Maximo_Write_Data& write, bool in_conflict = false);

private:
    void show_next();
    void show_warning();

    std::deque<QString> waiting_;
    bool showing_ = false;
    Alarm shown_for_;
    Dialog warning_;
    QString warning_text_; ///< until she accepts it
};
