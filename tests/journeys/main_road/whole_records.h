#pragma once

#include "journeys/main_road/record_check.h"
#include "journeys/main_road/verdict.h"

/// Each record that reached the server for her, compared whole (`Record_Check`) with the one expected from what she
/// did: her answers, the close, the counters of the checklists and of their titles, the signature with its file and
/// description; the lock-out report's header, its steps, the check of her equipment, the detector's result for each
/// item and both mails; her support request with its mail, her incident and her new phone; both jobs that she raised,
/// their links, and the conflict's renamed photo; the receipts of her notices and the confirmations of her documents;
/// the device, the choice of turbines, the offline sign-in and a notice of a change of user. Of a row that the server
/// kept before she wrote to it, the fields that her sends carried. Each wrong field is lost, under the kind of the
/// thing that carries it.
namespace Whole_Records {

Losses judge(Test_Backend& backend);

/// Her last answer to a question: null where the row never had a value, as the device's row has it, empty where a rule
/// emptied it.
struct Her_Answer {
    std::array<nlohmann::json, 4> values; ///< first value and colour, second value and colour
    nlohmann::json comment;
    QString tapped_on; ///< the row whose tap made it
};
/// By row, each question that she answered on the day.
std::map<QString, Her_Answer> her_answers();

/// A key of a file that the server holds.
Record_Check::Rule has_file(Test_Backend& backend);
/// "yyyyMMdd_HHmmss_NAME.jpg", at the device's time of the photo, in its zone; the name is her first name as the device
/// shortens it for a file, which is not compared.
Record_Check::Rule photo_name(const Record_Check::Taps& taken);
/// The target start that a job that she raised proposes, written so: ten days after the minute at which she chose its
/// priority, or its classification chose it, in UTC; that minute is the minute of her tap that raised it.
Record_Check::Rule ten_days_after(const QString& format, const Record_Check::Taps& raised);
/// A confirmation of a document: made as the device fetched it at her tap, or as a send of confirmations left.
Record_Check::Rule confirmed_at();
/// The whole seconds that her report counts in each phase, by the phase's type, from each of her taps that changes
/// them: none at first, then from the moment that the first step of the phase that she kept showed to the end of each
/// step of it that she kept and, for the return to service, to the end of the report. The last is what the report ends
/// with.
std::map<QString, std::vector<qint64>> phase_times(Test_Backend& backend);
/// An HTML body that tells each value, escaped, and after the caption, if any, the moment of her tap in the device's
/// zone.
Record_Check::Rule tells(const QStringList& values, const QString& caption, const Record_Check::Taps& tapped);
/// The files of a mail about that check: its photo, named for its moment, and of the results the detector's file.
Record_Check::Rule mail_files(Test_Backend& backend, const nlohmann::json& check, const Record_Check::Taps& made,
                              bool results);

} // namespace Whole_Records
