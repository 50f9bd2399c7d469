#pragma once

#include "core/mediator.h"
#include "modules/pending_jobs/job_events.h"
#include "screens/pending_jobs/editor/ih_pending.h"
#include "screens/shell/header/gh_ruta.h"
#include "sync/observers/idata_observer.h"

struct Maximo_Write_Data;

/// The scene of one pending job, to create, read, edit, or correct after Maximo refused it. The screen that opens it
/// has put the mode and the job in `Shared`. While it is open it keeps the editor in step with what is downloaded,
/// with Maximo's answers to the writes, and with its own saves.
class IH_Pending_Job : public Handler, public In_Scene<IH_Pending_Job>, public IData_Observer, public Mediator {
    Q_OBJECT
    QML_ELEMENT

public:
    CONTROL(GH_Ruta, header)
    CONTROL(IH_Pending, editor)
    CONTROL(Button, btn_Cerrar)

    Q_INVOKABLE void Btn_Cerrar_PendignJob_OnClick();

    /// The ticket uid of the job shown, whose attachments this screen hears of; "-1" while there is none.
    const QString& open_ticketuid() const { return open_ticketuid_; }

    void Data_Update(const Row_List& rows) override;
    void Data_Deleted(const Row_List& rows) override { Data_Update(rows); }
    QStringList Get_Data_Types() const override;
    QStringList Get_Data_Ids(const QString& type) const override;

private:
    void Start() override;
    void show_by_mode();
    void new_data(const std::optional<Job_Save>& save);
    /// Every outcome of a write, each to what it changes of the job shown.
    void follow(const std::shared_ptr<const Maximo_Write_Data>& write, Write_Outcome outcome);
    void write_accepted(const std::shared_ptr<const Maximo_Write_Data>& write);
    void write_refused(const std::shared_ptr<const Maximo_Write_Data>& write);
    void show_taken(const Pending_Write_Data& write);
    /// Whether the write is of the job shown: by its ticket, or by its key while Maximo has not created it.
    bool shows(const Pending_Write_Data& job) const;
    /// A write that is no longer what it was: a refusal corrected or given up, from its notice or another editor over
    /// this one, or a write that Maximo or a change of user gave up. The job is shown as it is stored now: its edit
    /// that is queued, else as Maximo has it; a new job that is no more closes the editor.
    void show_as_stored(const std::shared_ptr<const Maximo_Write_Data>& write);

    QString open_ticketuid_ = all_rows;
};
