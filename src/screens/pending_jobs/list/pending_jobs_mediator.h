#pragma once

#include "core/mediator.h"
#include "modules/pending_jobs/views/vdo_pending.h"
#include "screens/pending_jobs/list/ih_advanced_search_pending.h"
#include "screens/pending_jobs/list/ih_pending_filtering.h"
#include "screens/shell/header/gh_ruta.h"
#include "sync/observers/idata_observer.h"
#include "ui/dialogs/ih_warning.h"
#include "ui/lists/slh2_qod.h"

class Job_List_Rows;

/// The list of the jobs that the user may work on: as it opens, first the writes that wait for Maximo or that it
/// refused, then the downloaded jobs. Whatever changes them only marks the list, which is read again once on the next
/// turn.
class Pending_Jobs_Mediator : public Handler,
                              public In_Scene<Pending_Jobs_Mediator>,
                              public IData_Observer,
                              public Mediator {
    Q_OBJECT
    QML_ELEMENT

public:
    Pending_Jobs_Mediator();
    ~Pending_Jobs_Mediator() override;

    CONTROL(GH_Ruta, header)
    CONTROL(IH_Pending_Filtering, filters)
    CONTROL(IH_Advanced_Search_Pending, search)
    CONTROL(Button, btn_Init_Search)
    CONTROL(SLH2_QOD, slh)
    CONTROL(Label, txt_Contador)
    CONTROL(IH_Warning, warning)
    CONTROL(Button, btn_Go_To_Conflictos)
    CONTROL(Button, btn_Cerrar_Pending)

    Q_INVOKABLE void Btn_Init_Search_OnClick() { search.pnl_Search.show(); }
    Q_INVOKABLE void Btn_Go_To_Conflictos();
    Q_INVOKABLE void Btn_Cerrar_Pending_OnClick();

    void Reset_Total_Counter();

    void Data_Update(const Row_List& rows) override;
    void Data_Deleted(const Row_List&) override { repaint(); }
    QStringList Get_Data_Types() const override;
    QStringList Get_Data_Ids(const QString&) const override { return {all_rows}; }

private:
    void Start() override;

    /// The list is read again on the next turn, once however often this is called. Unless it is `sorted`, as it is
    /// when it is opened and filtered, its rows keep their places, so that none moves under her finger: a job that
    /// she has changed, or whose change she has given up, stays where it was, and what is new comes after.
    void repaint(bool sorted = false);
    void rebuild();
    void filtered(const Quick_Filter& filter);

    /// What keeps a row's place: its ticket, which its write shares, or the key of a write of a new job.
    static QString identity(const VDO_Pending& row);
    static QString write_identity(const QString& pk);
    void keep_places(std::vector<std::shared_ptr<VDO_Pending>>& rows) const;

    void open(const VDO_Pending& row);
    void change_status(const QString& status, VDO_Pending& row);
    void accept_status(const QString& status, const VDO_Pending& row);

    std::optional<QStringList> machines_; ///< of the checklists and operations; none when opened from inside one
    Quick_Filter quick_;
    /// Until the advanced search says otherwise, the cancelled and resolved jobs are left out.
    std::vector<Job_Criterion> advanced_{{"Status <> 'CANCEL' AND Status <> 'RESOLVED'"}};
    bool repaint_ = false;
    bool sort_ = false;
    QStringList shown_; ///< the identities of the rows, in the order shown
    std::unique_ptr<Job_List_Rows> rows_;
};
