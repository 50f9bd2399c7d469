#pragma once

#include "journeys/main_road/verdict.h"
#include "modules/operations/printer/pdf_print.h"

/// What reaches the server, read field by field against what she did that day: the values come from the day's own
/// record of it and from the rows that the server served her, never from the application's builders. Each check gives
/// what is wrong as lost, under the kind of the thing that carries it, and a thing sent more often than the day
/// allows as doubled.
namespace Contents {

/// The mail of her support request as the server keeps it, compared whole with the body that it must be. As
/// "requests".
Losses request_mail(Test_Backend& backend);

/// No text of the server's that a mail of the check of her equipment tells, its turbine, farm and her name, told as
/// markup beside its escaped form: what else the mails hold is compared with the check. As "reports".
Losses equipment_mails(Test_Backend& backend);

/// The sends of what the server keeps once under its own key, counted in its journal: each applied once, and once
/// more for each answer that was lost on the way or that a killed run left unheard.
Losses sends(Test_Backend& backend);

/// The page that the application last sent to the printer for each copy of a label, as a PDF; empty when there is none.
QByteArray label_printed();

/// The texts of the label that went to the printer, read back from its PDF, against what she expected
/// there from her day: her name, the farm and turbine, the operation with its phase, the step, and the moment of her
/// print. As "reports".
Losses label_texts(const PDF_Print& expected, const QByteArray& pdf);

/// Once the device is in the successor's hands: each place in any database on it that names her, or holds a text that
/// she typed that day, as "FILE TABLE.COLUMN: what". The job that she raised is the site's, and may stay, as may what
/// Maximo serves every technician of the site.
QStringList hers_on_the_device();

} // namespace Contents
