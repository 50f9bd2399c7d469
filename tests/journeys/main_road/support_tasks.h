#pragma once

#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/verdict.h"

/// What the technician asks of the support desks once the checklist is closed, and what the server must then hold.
namespace Support_Tasks {

/// For the technical-assistance desk, from home, of what she found in the turbine. This and the incident below may be
/// changed for one play of the road.
struct Request {
    QString title = "Ruido en el rodamiento del generador";
    QString description = "Chirrido al girar la góndola, más fuerte con viento alto";
    QString technician = "Lucía Ferrer";
    QString phone = "600321654";
    /// As the server names the type, which announces its requests by mail.
    QString type_name = "Avería mecánica";
    QString type_uid = "5A1C0D2E-0001-4B7A-9C11-5A7E00000001";
    /// Of the photo, without its ".jpg", and of the picture that she takes, which the server's file is compared with.
    QString document_name = "rodamiento";
    QSize photo_size = {320, 240};
};
inline Request request;

/// For the IT service desk, from the settings.
struct Incident {
    QString summary = "La tableta no sincroniza";
    QString description = "Desde la góndola no se descargan los planos";
    QString phone = "600 321 654";
    /// Of a text file, without its ".txt".
    QString file_name = "registro";
    QByteArray content = "09:12 sin red\n09:40 sin red\n";
};
inline Incident incident;

/// Sends of the request's mail whose answers died with a killed run, which the application sends again, as it must.
inline int mails_unread = 0;

/// The desk's report on her request in progress, a PDF that the server sends in the URL-safe alphabet of Base64.
inline const QString desk_report = "Informe de inspección.pdf";

/// In the order done: with a signal, the desk's report read; then, offline, the request, and the application closed.
/// Opened again where she has a signal, it sends the request, whose first answer the server loses; the download that
/// follows comes before the queue sends it again, and she waits at home until it has gone. Then, offline, the incident.
std::vector<Safety_Round::Task> tasks();

/// Sends the desk's report in the URL-safe alphabet, and loses the answer to the first creation of a request, for a new
/// play of the road.
void prepare(Test_Backend& backend);

/// What of them the server lacks, or has more than once: the request with its photo, its link and its mail, and an
/// answer to it that the device heard; the incident with its file and her new phone.
Losses judge(Test_Backend& backend);

} // namespace Support_Tasks
