/*
 * Gives the material picker its rows, each built from a stored material with the description in
 * the language of the moment, so a change of language needs new rows.
 */
#pragma once

#include "core/rows/generic_rows.h"
#include "core/words.h"
#include "modules/pending_jobs/rows/material_rows.h"

#include <functional>

/// A material in the picker.
struct VDO_Material : ListableDO {
    ROW_BEGIN(VDO_Material, ListableDO);
    FIELD(QString, Itemnum);
    FIELD(QString, Desitem);
    FIELD(bool, chosen);   ///< the job already has it
    FIELD(bool, selected); ///< chosen, or ticked
    ROW_END();

    std::function<void(VDO_Material&, bool ticked)> on_toggled;

    // Leaves both marks unset, since the material alone doesn't tell whether a job has it.
    static VDO_Material from(const DO_Material& material) {
        VDO_Material view;
        view.Itemnum = material.Itemnum;
        view.Desitem = LocalizationManager::is_spanish() ? material.Desitem_es : material.Desitem_en;
        return view;
    }
};
