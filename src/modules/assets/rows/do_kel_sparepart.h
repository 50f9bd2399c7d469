/*
 * Holds one row of the spare part table and presents it as a list entry, with its id as text and
 * its description as the caption.
 */
#pragma once

#include "core/rows/do.h"
#include "core/rows/listable.h"

/// A spare part of the catalogue.
struct DO_KEL_sparepart : DO, IListable2 {
    ROW_BEGIN(DO_KEL_sparepart, DO);
    // `Catalogue::id_column` builds this column's name from "sparepart", and the link tables carry
    // it too, so the three must agree.
    FIELD(int, Sparepart_id, .key = true);
    FIELD(QString, Sparepart_description);
    FIELD(QString, Sparepart_notes);
    FIELD(QString, Sparepart_code);
    FIELD(QString, Sparepart_aw_code);
    FIELD(QString, Sparepart_brand);
    FIELD(QString, Sparepart_model);
    FIELD(QString, Sparepart_frequency);
    FIELD(int, Enabled);
    FIELD(QString, Changed_at);
    ROW_END();

    QString Get_UID() const override { return QString::number(Sparepart_id); }
    QString Get_Text() const override { return Sparepart_description; }
};
