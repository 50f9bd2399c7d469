/*
 * Searches for materials and gathers the ticked ones until they are saved. A new tab or a
 * committed field leads to run, which empties the list and starts read; its result goes to show,
 * which builds the rows. Ticks go through toggled into selected_, which run leaves alone, so they
 * outlast each search. run, saving and closing advance current_request_, and read drops a result
 * whose number is no longer current.
 */
#include "screens/pending_jobs/materials/ih_add_pending_material.h"

#include "core/log.h"
#include "core/shared.h"
#include "db/queues/dbmanager.h"
#include "ui/dialogs/pop_up_handler.h"

IH_Add_Pending_Material* IH_Add_Pending_Material::Show_Select_Materials(const QStringList& chosen, On_Save on_save) {
    auto* picker = Pop_Up_Handler::open<IH_Add_Pending_Material>(path);
    picker->chosen_ = chosen;
    picker->on_save_ = std::move(on_save);
    return picker;
}

void IH_Add_Pending_Material::Start() {
    SL_Materials.add_cell<SLCH_Material>(SLCH_Material::qml);
    connect(&IF_Filter_Material_Itemnum, &Input::committed, this, &IH_Add_Pending_Material::run);
    connect(&IF_Filter_Material_Description, &Input::committed, this, &IH_Add_Pending_Material::run);
    btn_Inventory.Click();
    Btn_Inventory_Onclick();
}

void IH_Add_Pending_Material::Hide_Select_Materials() {
    stop_reading();
    on_save_ = {};
    Destroy();
}

void IH_Add_Pending_Material::btn_Save_OnClick() {
    stop_reading();
    // toggled does not look at chosen_, so a material the job already has can enter selected_ when
    // it is unticked and ticked again. It is left out here.
    std::vector<DO_Material> added;
    for (const DO_Material& material : selected_)
        if (!chosen_.contains(material.Itemnum))
            added.push_back(material);
    // The host may close the picker itself, or open another.
    const On_Save answer = on_save_;
    // Closing empties on_save_, which is why the copy is the one called below. With nothing to add
    // the picker stays open, and the host still gets an empty list.
    if (!added.empty())
        Hide_Select_Materials();
    if (answer)
        answer(added);
}

void IH_Add_Pending_Material::open_tab(Material_Search::Tab tab) {
    tab_ = tab;
    // Both fields are emptied before run, which reads them for its query.
    IF_Filter_Material_Itemnum.set_text("");
    IF_Filter_Material_Description.set_text("");
    run();
}

void IH_Add_Pending_Material::run() {
    stop_reading();
    rows_.clear();
    found_.clear();
    SL_Materials.Clear();
    // The number moves twice for each search: from 4, stop_reading makes it 5 and this call passes
    // 6 to read.
    reading_ = read(Material_Search::statement(tab_, IF_Filter_Material_Itemnum.text().trimmed(),
                                               IF_Filter_Material_Description.text().trimmed()),
                    ++current_request_);
    emit searching_changed();
}

void IH_Add_Pending_Material::stop_reading() {
    // A result that is still on its way is dropped by its number.
    ++current_request_;
    reading_.stop();
    emit searching_changed();
}

// The statement is taken by value because the coroutine goes on after run has returned, when a
// reference to its temporary would dangle.
Routine IH_Add_Pending_Material::read(Material_Search::Statement statement, int number) {
    std::vector<DO_Material> found;
    bool failed = false;
    try {
        found = co_await DBManager::Instance()
                    .AndroidQuery<DO_Material>(statement.sql, Shared::READ_DB_NAME, statement.values)
                    .GetResult();
    } catch (const std::exception& error) {
        // The list stays empty, as the search left it.
        Debug_Handler::Debug_Message_Show(QString("PJ-The search of materials failed: ") + error.what(),
                                          Shared::modules::PJ);
        failed = true;
    }
    // If this read started as 6 and a newer search has moved the number to 8, it ends here, and
    // the rows of the newer search stay as they are.
    if (number != current_request_)
        co_return;
    if (!failed)
        show(found);
    // Posted, so that searching is read again after this coroutine has ended and not during its
    // last step.
    post(this, [this] { emit searching_changed(); });
}

void IH_Add_Pending_Material::show(const std::vector<DO_Material>& found) {
    const auto is_selected = [this](const QString& itemnum) {
        return std::ranges::find(selected_, itemnum, &DO_Material::Itemnum) != selected_.end();
    };
    for (const DO_Material& material : found) {
        auto row = std::make_shared<VDO_Material>(VDO_Material::from(material));
        // rows_ and found_ grow together, so this id is the index in both.
        row->id = int(rows_.size());
        row->chosen = chosen_.contains(material.Itemnum);
        // Materials of the job are shown ticked without being in selected_, which holds only what
        // was ticked here.
        row->selected = row->chosen || is_selected(material.Itemnum);
        row->on_toggled = owned(this, [this](VDO_Material& view, bool ticked) { toggled(view, ticked); });
        rows_.push_back(row);
        found_.push_back(material);
    }
    SL_Materials.Add(rows_);
    SL_Materials.Set_Position(0);
}

void IH_Add_Pending_Material::toggled(const VDO_Material& toggled_row, bool ticked) {
    const QString itemnum = toggled_row.Itemnum;
    for (const std::shared_ptr<VDO_Material>& row : rows_)
        if (row->Itemnum == itemnum && row->selected != ticked) {
            // Set before the update, since Set_Data takes the tick from the row. Each row with
            // this item number follows, in case a result lists it more than once.
            row->selected = ticked;
            SL_Materials.Update_Data(row);
        }
    const auto held = std::ranges::find(selected_, itemnum, &DO_Material::Itemnum);
    if (ticked && held == selected_.end()) {
        // The material is copied out of found_, because the next search clears that list while the
        // tick has to last.
        const auto material = std::ranges::find(found_, itemnum, &DO_Material::Itemnum);
        if (material != found_.end())
            selected_.push_back(*material);
    } else if (!ticked && held != selected_.end()) {
        selected_.erase(held);
    }
}

void SLCH_Material::Set_Data(const std::shared_ptr<VDO_Material>& row) {
    SLCH2::Set_Data(*row);
    tgl_Check.set_checked(row->selected);
    chosen.set_visible(row->chosen);
    // A cell that is given another row still has the connection to the previous one; left in
    // place, one tick would reach both rows.
    disconnect(&tgl_Check, &Toggle::toggled, this, nullptr);
    connect(&tgl_Check, &Toggle::toggled, this, [row](bool ticked) {
        if (row->on_toggled)
            row->on_toggled(*row, ticked);
    });
}
