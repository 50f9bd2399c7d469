#pragma once

// What Maximo's answers and errors mean.

#include "modules/pending_jobs/rows/material_rows.h"

struct Error_Package;

/// The job as Maximo holds it after a create or a modify, or as a check has found it.
struct Write_Response_Pending {
    RECORD_BEGIN(Write_Response_Pending);
    FIELD(QString, response); ///< the ticket number
    FIELD(QString, ticketuid);
    FIELD(QString, otactual);
    FIELD(QString, origrecordid);
    FIELD(QString, notificar);
    FIELD(QString, seguridad);
    FIELD(QString, obligatorio);
    FIELD(QString, location);
    FIELD(QString, locations2);
    FIELD(QString, locdes);
    FIELD(QString, description);
    FIELD(QString, description_longdescription);
    FIELD(QString, memo);
    FIELD(QString, duration);
    FIELD(QString, obligatoriedad);
    FIELD(QString, status);
    FIELD(QString, genericloc);
    FIELD(QString, supervisor);
    FIELD(QString, classstructureid);
    FIELD(QString, jpnum);
    FIELD(QString, siteid);
    FIELD(QString, reqmat);
    FIELD(QString, requiereind);
    FIELD(QString, target_date); ///< with its offset from UTC
    FIELD(QString, reported_priority);
    FIELD(QString, aejecutar);
    FIELD(std::vector<DO_Pending_Materials>, items);
    RECORD_END();

    /// Throws Json::Error for an answer with an unknown member, or without a ticket.
    static Write_Response_Pending read(const QByteArray& answer);
    static std::optional<Write_Response_Pending> try_read(const QByteArray& answer);
};

/// Whether the answer to an existence check says that the create never arrived.
bool says_not_found(const QByteArray& answer);

enum class Write_Failure {
    refused,         ///< Maximo has seen the write and will not take it as it is
    work_order_shut, ///< nor ever, because of its work order
    uncertain,       ///< the network or the server failed, before or after Maximo took it
};

Write_Failure failure_of(const Error_Package& error);

/// Whether an answer is no JSON at all, as a gateway's or a proxy's page: Maximo has said nothing, and the write may or
/// may not have reached it.
bool is_not_maximos(const QByteArray& answer);
/// The failure for such an answer, which is `uncertain`.
Error_Package not_maximos_answer();

/// Whether a refusal only says that the file to be deleted is not there.
bool says_file_is_gone(const Error_Package& error);
