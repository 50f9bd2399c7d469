#pragma once

// The changes that wait for Maximo. A row stays until Maximo has accepted it, or the user has given it up.

#include "db/maximo_write_data.h"
#include "modules/pending_jobs/rows/do_pending.h"

struct DO_Pending_Materials;

/// A material line as it is written to Maximo.
struct Material_Write {
    RECORD_BEGIN(Material_Write);
    FIELD(QString, itemnum);
    FIELD(QString, itemqty); ///< with a comma
    FIELD(int, cvariable);
    PRESET_FIELD(QString, orgid, "WIND");
    RECORD_END();

    static Material_Write from(const DO_Pending_Materials& line);
    bool operator==(const Material_Write&) const = default;
};

/// The newest version of a job that is being created or modified. Members named like those of DO_Pending hold the same.
struct Pending_Write_Data : Maximo_Write_Data {
    ROW_BEGIN(Pending_Write_Data, Maximo_Write_Data);
    FIELD(QString, PK, .key = true); ///< stays through every edit; temporary links and attachments hang on it
    FIELD(QString, Ticketid);
    FIELD(QString, Ticketuid);
    FIELD(QString, Reportedpriority);
    FIELD(QString, Description);
    FIELD(QString, Description_Longdescription);
    FIELD(QString, Memo);
    FIELD(QString, Duration); ///< with a comma
    FIELD(QString, Location); ///< the lowest that the job names
    FIELD(QString, Location_Desc);
    FIELD(QString, Notificar);
    FIELD(QString, Origrecordid);
    FIELD(QString, Otactual);
    FIELD(QString, Genericloc);
    FIELD(QString, Classstructureid);
    FIELD(QString, Seguridad);
    FIELD(QString, Obligatorio);
    FIELD(QString, Supervisor);
    FIELD(QString, Siteid);
    FIELD(QString, Status);
    FIELD(QString, Status_Changed); ///< "y" or "n"
    FIELD(QString, Reqmat);
    FIELD(QString, Jpnum);
    FIELD(QByteArray, srmaterial); ///< see `materials`
    FIELD(QString, Target_Date);   ///< day first in every language, or empty
    FIELD(QString, Request_ID);    ///< of the request that carries this version
    FIELD(QString, Row_Uid);       ///< the checklist or operation row that it comes from, or empty
    FIELD(QString, Relation_Origin);
    FIELD(bool, To_Cancel_Pending); ///< made to take the job off its row, so it must not be linked again
    FIELD(bool, pending_Job_Created_By_Checklist);
    FIELD(QString, Timezone);
    FIELD(QString, lang);
    FIELD(QString, Intchangedate); ///< UTC, day first
    FIELD(bool, GET);              ///< Maximo must first be asked whether the create arrived
    FIELD(QString, obligatoriedad);
    FIELD(QString, requiereind);
    FIELD(QByteArray, Create_Body); ///< of the create that may have gone out; Maximo knows it by nothing else
    ROW_END();

    /// A row with the job's content, and as yet no key, ticket or author.
    static Pending_Write_Data from(const DO_Pending& job);
    /// The content as a job, for the editor and the lists. Ticket, status, site and job plan are left empty.
    DO_Pending to_pending() const;

    /// Throws Json::Error when the column cannot be read.
    std::vector<Material_Write> materials() const;
    void set_materials(const std::vector<Material_Write>& lines);

    bool changes_status() const { return Status_Changed == "y"; }
    /// Maximo has the job, so whatever the row holds is from now on a modification of it.
    void take_ticket(const QString& ticketid, const QString& ticketuid);
};

/// A file that is being attached to a Maximo record, or taken off it.
struct Attach_Write_Data : Maximo_Write_Data {
    ROW_BEGIN(Attach_Write_Data, Maximo_Write_Data);
    FIELD(QString, PK, .key = true);
    FIELD(QString, Ownerid); ///< the job's Ticketuid or, until it has one, the PK of its write
    FIELD(QString, Docname);
    FIELD(QByteArray, Documentdata); ///< Base64
    FIELD(QString, Ownertable);
    FIELD(QString, Docinfoid);
    FIELD(QString, Doctype);
    FIELD(QString, Doclinksid); ///< names what a delete removes
    FIELD(QString, Request_ID);
    FIELD(QString, lang);
    FIELD(bool, GET);
    ROW_END();
};

/// A key for a new write.
QString new_write_key();
