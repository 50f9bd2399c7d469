#pragma once

#include "core/rows/do.h"

/// The user's person record in Maximo. It is kept in a file, not in a table.
struct DO_User : DO {
    ROW_BEGIN(DO_User, DO);
    FIELD(QString, personid, .key = true); ///< the author of whatever is written to Maximo
    FIELD(QString, status_person);
    FIELD(QString, firstname);
    FIELD(QString, lastname);
    FIELD(QString, defaultpersongroup);
    FIELD(QString, offset);
    FIELD(QString, locale);
    FIELD(QString, timezone); ///< an IANA zone
    FIELD(QString, language);
    FIELD(QString, rowstamp);
    PRESET_FIELD(bool, first_install, true);
    FIELD(QString, piloto);
    FIELD(QString, idtdoc_user);
    FIELD(QString, subcontractor);
    ROW_END();

    QString ToString() const {
        return QString("[DO_User: Person_id=%1, Status_person=%2, IDTDOC_User=%3, Subcontractor=%4, Firstname=%5, "
                       "Lastname=%6, Default_person_group=%7, Locale=%8, Timezone=%9, Offset=%10, Language=%11, "
                       "Piloto=%12]")
            .arg(personid, status_person, idtdoc_user, subcontractor, firstname, lastname, defaultpersongroup, locale,
                 timezone, offset, language, piloto);
    }
};
