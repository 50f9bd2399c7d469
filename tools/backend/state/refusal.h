#pragma once

#include <QString>

/// Thrown to end a request with the server's error object.
struct Refusal {
    QString code;
    QString message;
};

/// The request is one that no correct client sends.
inline Refusal bad_request(const QString& message) {
    return {"400", message};
}

inline Refusal not_found(const QString& what) {
    return {"404", "There is no " + what};
}
