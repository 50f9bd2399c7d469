/*
 * Keeps the last communications handed over and builds the list from them and the filter, so a
 * change of filter needs no new read. Rows that still pass stay, and the others are deleted by
 * uid.
 */
#include "screens/notifications/list/gh_notifications.h"

#include "core/words.h"
#include "screens/notifications/list/slch_notificacion.h"

#include <QSet>

GH_Notifications::GH_Notifications() {
    slh.add_cell<SLCH_Notificacion>("Notifications/CommunicationCell.qml");
    connect(&filter, &Filter_Bar::accepted, this, [this] {
        // Emptied first, so that the matches of a newly accepted filter are listed afresh in their
        // sorted order, not around rows already shown.
        slh.Clear();
        Update_Notification_List();
    });
    connect(&filter, &Filter_Bar::deleted, this, &GH_Notifications::Update_Notification_List);
}

void GH_Notifications::Add_Notifications_To_List(std::vector<DO_KEL_notification> communications) {
    lst_Notification_ = std::move(communications);
    Update_Notification_List();
}

void GH_Notifications::Update_Notification_List() {
    // With A, B and C listed and B and D passing, A and C are left here and deleted.
    QSet<QString> gone;
    for (const auto& listed : slh.Get_Data())
        gone.insert(listed->Get_UID());

    for (const DO_KEL_notification& communication : lst_Notification_) {
        if (passes(communication, filter.fields())) {
            slh.Add(std::make_shared<DO_KEL_notification>(communication));
            gone.remove(communication.Communication_uid);
        }
    }
    slh.Delete(gone.values());

    slh.set_text(word(filter.in_force() ? "txt_Filter_No_Match" : "txt_No_Communications"));
    txt_Total.set_text(word("txt_Total") + QString::number(slh.Get_Data_Count()));
}
