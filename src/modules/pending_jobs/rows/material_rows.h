#pragma once

#include "core/rows/do.h"
#include "modules/pending_jobs/rows/validity.h"

/// One material line of a pending job.
struct DO_Pending_Materials : DO {
    ROW_BEGIN(DO_Pending_Materials, DO);
    FIELD(QString, SRMaterialid, .key = true);
    FIELD(QString, Itemnum);
    FIELD(QString, Itemqty); ///< with a point
    FIELD(QString, Cvariable);
    FIELD(QString, Ticketid);
    PRESET_FIELD(int, valid_data, Validity::fresh);
    ROW_END();
};

/// An item of Maximo's material master.
struct DO_Material : DO {
    ROW_BEGIN(DO_Material, DO);
    FIELD(QString, Itemnum, .key = true);
    FIELD(QString, Desitem_en);
    FIELD(QString, Desitem_es);
    FIELD(QString, Issueunit);
    FIELD(QString, Status);
    FIELD(QString, Rowstamp); ///< digits; a download asks for what lies above the largest
    ROW_END();
};

/// A material that a classification proposes.
struct DO_Classification_Material : DO {
    ROW_BEGIN(DO_Classification_Material, DO);
    COMPUTED(QString, PK, .key = true) { return Classstructureid + '_' + Itemnum; }
    FIELD(QString, Classstructureid);
    FIELD(QString, Itemnum);
    ROW_END();
};
