#pragma once

#include "journeys/main_road/record_check.h"
#include "journeys/main_road/safety_round.h"
#include "journeys/main_road/verdict.h"

/// What she answers the technical-assistance desk about the requests that she raised on earlier days, from their list,
/// with her signal, before she asks anything new: she confirms the closure that the desk asks of one, with four stars
/// and a word; she adds a comment to the one assigned to a colleague; and she takes the one that the desk deleted off
/// her list. What she types may be changed for one play of the road.
namespace Desk_Answers {

inline QString evaluation = "Ya no hace ruido";
inline int stars = 4;
inline QString comment = "La grúa llega el lunes a las 8";

/// Her three requests of earlier days, by the titles that the road gives them so that each run finds them.
inline const QString asked_to_close_title = "Vibración en la góndola tras cambiar el rodamiento";
inline const QString assigned_title = "Disparo del convertidor con viento alto";
inline const QString deleted_title = "Fuga de aceite ya reparada";

/// The desk's resolution of the one whose closure it asks, as the desk held it before her day: her closure carries it
/// back as it stands.
inline nlohmann::json resolution_asked_to_close;

/// The closure, the comment, the removal.
std::vector<Safety_Round::Task> tasks();

/// Finds her three requests of earlier days on the server, for a new play of the road.
void prepare(Test_Backend& backend);

/// What the server lacks of her answers, or has more than once, as "requests": the closure, with its stars, her word
/// and the moment that she gave it; the comment, once, at the head of the request's notes; the removal. Each as hers.
Losses judge(Test_Backend& backend);

/// What the device sends the desk of her answers, and the mail that announces her new request, each body expected
/// whole from what she did and from what the desk holds: her confirmation of the closure, her comment, her removal,
/// and the mail of her new request to the recipients of its type.
Record_Check::Shape closure_shape(Test_Backend& backend);
Record_Check::Shape comment_shape(Test_Backend& backend);
Record_Check::Shape removal_shape(Test_Backend& backend);
Record_Check::Shape mail_shape(Test_Backend& backend);

} // namespace Desk_Answers
