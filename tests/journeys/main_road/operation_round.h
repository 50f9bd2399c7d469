#pragma once

#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/verdict.h"
#include "modules/operations/rows/report_rows.h"
#include "support/backend/test_backend.h"

#include <QImage>
#include <QSet>

/// The lock-out of the main road: back at home from the turbine, where she has come online, the technician records
/// the lock-out of medium voltage that she has done there, on the operations' own scenes: the form, the check of her
/// protective equipment by the device's own detector, each step, and a label printed for the padlock. What she types
/// below may be changed for one play of the road.
namespace Operation_Round {

inline QString workorder_code = "4200001"; ///< a work order that Maximo knows for her turbine
/// Those that she typed before, and mended once Maximo refused them.
inline QStringList work_orders_typed;
inline QString explanation = "Sustitución de la celda de protección del transformador";
/// Why the step of the lock-out card could not be done.
inline QString not_done_comment = "Tarjeta firmada olvidada en la furgoneta; colocada la de reserva";
/// As Maximo names her, and the colleague in charge.
inline QString technician_first_name = "Lucía";
inline QString supervisor_first_name = "Elena";

/// Why the detector did not find her harness in the photo of her equipment: the type is chosen, the text typed.
inline QString justification_type = "Lo llevo puesto y no se ha detectado";
inline QString justification = "El arnés queda bajo la chaqueta de lluvia";
inline const QString missing_item = "EPI-02";

/// What she keeps of each step of her report, in its order: photos of their own sizes, one step not done with its
/// photo, and last the signature, which ends the report.
struct Step {
    QString name;
    std::optional<QSize> photo;
    bool done = true;
    bool signature = false;
};
inline const std::array<Step, 5> steps{{{"photograph the open disconnector", QSize{320, 240}},
                                        {"photograph the voltage test", QSize{240, 320}},
                                        {"report the card not placed", QSize{300, 200}, false},
                                        {"photograph the closed disconnector", QSize{280, 210}},
                                        {"sign and finish the lock-out report", std::nullopt, true, true}}};
/// How long each step after the first takes her, so that the report counts minutes in both of its phases.
inline constexpr int minutes_on_a_step = 3;
/// Her taps on End, each of which may end the report. The first also stores the signed step, which ends at that tap;
/// an End that stored the step and not the report's end leaves only the report to end.
inline const QString report_ended = "end the lock-out report";
/// Before a step's name: the moment that the step showed before she kept it, which its start keeps. A step shows as the
/// one before it is stored, as she goes on from the check of her equipment, or as she takes the report up again.
inline const QString opened = "see the step ";
/// Of the label, printed from the step of the voltage test before it is done.
inline constexpr int copies = 2;

/// The report, the check of her protective equipment, the steps with the label among them, the signature that
/// finishes the report, and last the sent report thrown away from its cell.
const std::vector<Safety_Round::Task>& tasks();

/// Lucía tries the photo check of the equipment.
void prepare(Test_Backend& backend);

/// Of a pause for the inspection of the blades: another report of hers under way, on the turbine of her lock-out.
inline const QString paused_template = "Pausa segura para inspección de palas";
struct Paused_Report {
    QString uid;
    QString explanation;
    QString work_order; ///< which Maximo knows for her turbine
    int id = 0;
    /// The pause itself, done on the earlier day.
    bool first_step_done = false;
};
/// Puts such a report on the server, as its other reports of hers, with the phases and the steps of the template.
void put_paused_report(Test_Backend& backend, const Paused_Report& paused);

/// On the operations' menu: takes up her report, or starts it. False when she has nothing to do there.
bool from_the_menu(Journey& app);
/// On the operations' menu: opens that report, in progress, or that template, from its cell.
void open_from_the_menu(Journey& app, const QString& uid, bool in_progress);
/// In the download manager: what the lock-out needs to be opened, if it lacks anything. False when it lacks nothing.
bool download_for_it(Journey& app);
/// The steps show one that is stored already, where a step not done has sent her back: the menu takes the report up
/// where it stands.
bool shows_a_stored_step();
/// On the check of the equipment, which a report taken up again passes anew though she made it already.
void check_again(Journey& app);

/// Her report on the device, found by what she typed.
std::optional<DO_OC_Report_Header> the_report();

/// A check of the work order that could not be made sends a finished report back to be mended; she finishes it again
/// from its last step once she sees it so.
bool needs_finishing_again();
/// On the steps with nothing left of hers: End, when the report was sent back.
void finish_again(Journey& app);

/// What the printer lacks, or has more of than she asked: each copy of the label, as the page that the builder made of
/// her report. As "reports".
Losses lost_on_printer(Journey& app);

/// What the server lacks of the report, and what it has more than once, as "reports": its header, its phases, each
/// step with its image, each check of the equipment with its photo and items, and each of their two mails.
///
/// A mail that reached the server more often than the checks is doubled, but for each send whose answer the server
/// could not deliver, or that a killed run had not taken (`mails_unread`): the application sends such a mail again,
/// as it must.
Losses lost_on_server(Test_Backend& backend);
/// Whether the server holds under that key the picture that she took, by its pixels (her signature, where none is
/// given, by its stroke), and a record of it among those.
bool holds_her_picture(Test_Backend& backend, const QString& uid, const std::optional<QImage>& taken,
                       const std::vector<nlohmann::json>& records);

/// Once she has thrown her report away from the sent tab, the keys of its header, phases, steps and photo records on
/// the server, which serves them to her still: the device keeps nothing of a report so thrown away, and tells the
/// server nothing. Empty while the device holds her report, or while the server has it unfinished.
QSet<QString> thrown_away(Test_Backend& backend);

/// What reads the device just before she throws her report away, while it still holds it whole.
inline std::function<void()> before_throwing_away = [] {};

/// The subjects of the mails whose answers died with a killed run, one for each run.
inline QStringList mails_unread;

} // namespace Operation_Round
