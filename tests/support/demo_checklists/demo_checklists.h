#pragma once

#include "modules/checklists/rows/do_cld_answer_header.h"
#include "modules/checklists/rows/do_cld_answer_row.h"

/// A checklist of the stand-in's fleets. Their questions are in tools/backend/fleet/inspections/questionnaires.cpp.
struct Fleet_Checklist {
    QString uid;
    int rows;

    /// The uids of a question and of a title or subtitle, by the code shown beside it.
    QString row(const QString& code) const { return uid + "-" + code; }
    QString group(const QString& code) const { return uid + "-G" + code; }
};

namespace Demo {

// Lucía's
inline const Fleet_Checklist annual{"CL-4101", 26}; ///< "Preventivo anual" of A-07: every kind of question
inline const Fleet_Checklist safety{"CL-4102", 4};  ///< "Revisión de seguridad" of A-03: needs a photo and a signature
inline const Fleet_Checklist oil{"CL-4103", 3};     ///< "Muestreo de aceite" of A-07: needs nothing but answers
inline const Fleet_Checklist blades{"CL-4104", 9};  ///< "Inspección de palas" of A-11: listed without its rows

inline const Fleet_Checklist of_marcos{"CL-4105", 4}; ///< the safety round of S-02

// The annual service. A check is answered with the fixed buttons; a range is where a measure is green.
inline const QString stop_notice = annual.row("1.1.1");   ///< information
inline const QString pedestal = annual.row("1.1.2");      ///< check, without obligations
inline const QString door = annual.row("1.1.3");          ///< likewise
inline const QString earthing = annual.row("1.1.4");      ///< 0.00 to 10.00
inline const QString bolt_size = annual.row("1.2.1.1");   ///< list: M30, M36 and M42 green, "Ilegible" red; a picture
inline const QString bolt_torque = annual.row("1.2.1.2"); ///< opened by a green size; two answers; 2700 to 2900 for M36
inline const QString bolt_thread = annual.row("1.2.1.3"); ///< opened by a green size; 4.0 to 12.0 for M36
inline const QString lifeline = annual.row("1.3.1");      ///< check; red needs a comment, a photo and a job
inline const QString oil_leaks = annual.row("2.1.1");     ///< check; red needs a job, and two are proposed
inline const QString oil_pressure = annual.row("2.1.2");  ///< two answers; 2.5 to 4.0; a picture
inline const QString air_filter = annual.row("2.1.3");    ///< check; the document PRO-014
inline const QString pump_serial = annual.row("2.1.4");   ///< a scan of `pump_code`
inline const QString oil_change = annual.row("2.1.5");    ///< date
inline const QString brake_disc = annual.row("2.2.1");    ///< check
inline const QString disc_thickness = annual.row("2.2.2"); ///< opened by a red disc; 27.0 to 30.0
inline const QString alignment = annual.row("2.2.3");      ///< 0.000 to 0.080
inline const QString brake_pads = annual.row("2.2.4");     ///< list with one green value; the others need a comment
inline const QString brush_length = annual.row("3.1.1");   ///< 25 to 64
inline const QString slip_rings = annual.row("3.1.2");     ///< check; yellow and red need a photo
inline const QString bearing_noise = annual.row("3.2.1");  ///< check; red needs a comment
inline const QString grease_batch = annual.row("3.2.2");   ///< text
inline const QString blade_seals = annual.row("4.2");      ///< check, right under its title; two pictures
inline const QString pump_code = "BL-2291-0457";

// The safety round
inline const QString emergency_stop = safety.row("1.1");        ///< check
inline const QString extinguisher = safety.row("1.2");          ///< check; needs a photo, even when green
inline const QString extinguisher_pressure = safety.row("1.3"); ///< 12.0 to 16.0
inline const QString descender = safety.row("2.1");             ///< check

// The oil sampling
inline const QString purge = oil.row("1.1");           ///< check
inline const QString oil_temperature = oil.row("1.2"); ///< 35 to 65
inline const QString oil_level = oil.row("1.3");       ///< check

} // namespace Demo

/// All Lucía's, in titles of 100 rows and subtitles of 25.
namespace Large {
inline const Fleet_Checklist longest{"CL-5000", 2000};
inline const Fleet_Checklist usual{"CL-5001", 500}; ///< and so on to "CL-5030"
inline const Fleet_Checklist shortest{"CL-5200", 200};
} // namespace Large

/// Downloads the signed-in user's checklists, without their files, as often as it is called. The test fails if that
/// does not complete.
void download_checklists();

/// As stored on the device. These throw when there is none.
DO_CLD_Answer_Header stored_header(const Fleet_Checklist& checklist);
DO_CLD_Answer_Row stored_row(const QString& uid);
