#pragma once

#include "backend/api/record.h"

#include <optional>

/// Something that goes wrong with a request, on a test's orders.
struct Fault {
    enum class Kind {
        fail,        ///< HTTP status 500
        refuse,      ///< the error object, with `code` and `text`
        delay,       ///< served after `milliseconds`
        hold,        ///< served when released
        hold_answer, ///< applied at once, answered when released
        drop_before, ///< not applied; the connection ends
        drop_after,  ///< applied; the connection ends
        answer,      ///< not applied; answered with `text`
    };

    Kind kind = Kind::fail;
    QString code;
    QString text;
    int milliseconds = 0;
};

/// The faults that are waiting for their request.
class Faults {
public:
    /// Reads "kind", "path" (empty for any), "record" (of `record_names`: only the requests that carry it are counted;
    /// empty for any), "nth" (counted from now), "times" (0 for ever) and the members of `Fault`.
    void add(const Record& order);
    void clear() { planned_.clear(); }

    /// Counts a request. When several faults are due, the one set last is the one it meets.
    std::optional<Fault> meet(const QString& path, const QStringList& records);

private:
    struct Planned {
        Fault fault;
        QString path;
        QString record;
        qint64 nth;
        qint64 times;
        qint64 seen = 0;
    };

    QList<Planned> planned_;
};
