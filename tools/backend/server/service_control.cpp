// The control path. An order is a JSON object, and is answered with {"result": ...}.

#include "backend/api/download.h"
#include "backend/fleet/files.h"
#include "backend/server/service.h"

namespace {

Table& table_of(const Call& call) {
    return call.store[call.body().text("table")];
}

QString path_of(const Call& call) {
    return call.body().json()["path"].toString();
}

QJsonValue all_rows(const Call& call) {
    QJsonArray rows;
    for (const Row& row : table_of(call).rows())
        rows.append(row);
    return rows;
}

QJsonValue put_row(const Call& call) {
    return table_of(call).put(call.body().value("row").toObject());
}

QJsonValue change_row(const Call& call) {
    return table_of(call).change(call.body().value("key"), call.body().value("members").toObject());
}

QJsonValue remove_row(const Call& call) {
    const Row removed = table_of(call).at(call.body().value("key"));
    table_of(call).remove(call.body().value("key"));
    return removed;
}

QJsonValue file(const Call& call) {
    return file_content(call.store, call.body().text("uid"));
}

/// The enabled rows that the download at "path" serves for "body", changed no later than "up_to": what a device that
/// holds that change mark must hold. Null for a path that is not a download.
QJsonValue served_up_to(const Call& call) {
    const QString path = path_of(call);
    const auto found = std::ranges::find(all_downloads(), path, &Download::path);
    if (found == all_downloads().end())
        return QJsonValue();
    const Call asked{call.store, call.body().value("body")};
    const QString mark = call.body().text("up_to");
    const Row_Test in_scope = found->scope ? found->scope(asked) : Row_Test();
    QList<Row> rows;
    for (const Row& row : call.store[found->table].rows())
        if (is_enabled(row) && row["changed_at"].toString() <= mark && (!in_scope || in_scope(row)))
            rows.append(row);
    return served(rows);
}

/// The moment by which the fleet was populated, as a change mark: every later change is the work of a client or a test.
QJsonValue populated_at(const Call& call) {
    QString at;
    for (const Row& subject : call.store["populated"].rows())
        at = std::max(at, subject["at"].toString());
    return at;
}

/// An order that has no result.
Endpoint action(std::function<void(const Call&)> act) {
    return [act = std::move(act)](const Call& call) {
        act(call);
        return QJsonValue();
    };
}

} // namespace

void Service::serve_control_path() {
    control_.post("control/rows", all_rows);
    control_.post("control/put", put_row);
    control_.post("control/change", change_row);
    control_.post("control/remove", remove_row);
    control_.post("control/clear", action([](const Call& call) { table_of(call).clear(); }));
    control_.post("control/file", file);
    control_.post("control/served", served_up_to);
    control_.post("control/populated", populated_at);
    control_.post("control/as_populated",
                  [](const Call& call) { return call.store.as_populated(call.body().text("table")); });
    // What a read at that path answers for that body, past the journal and the faults: what a device that asked it
    // must hold.
    control_.post("control/answer", [this](const Call& call) {
        return api_.route(path_of(call)).endpoint({call.store, call.body().value("body")});
    });
    control_.post("control/texts", [](const Call& call) { return QJsonArray::fromStringList(call.store.texts()); });
    control_.post("control/time", action([](const Call& call) {
                      call.store.clock().set(QDateTime::fromString(call.body().text("now"), Qt::ISODateWithMs));
                  }));

    control_.post("control/journal", [this](const Call& call) { return journal_.entries(path_of(call)); });
    control_.post("control/count", [this](const Call& call) { return journal_.count(path_of(call)); });
    control_.post("control/clear_journal", action([this](const Call&) { journal_.clear(); }));
    control_.post("control/rewrite_journal", action([this](const Call& call) {
                      journal_.rewrite(qsizetype(call.body().number("entry")), call.body().text("body").toUtf8());
                  }));
    control_.post("control/rewrite_journal_headers", action([this](const Call& call) {
                      QMap<QString, QString> headers;
                      const QJsonObject given = call.body().value("headers").toObject();
                      for (auto header = given.begin(); header != given.end(); ++header)
                          headers.insert(header.key(), header.value().toString());
                      journal_.rewrite(qsizetype(call.body().number("entry")), headers);
                  }));

    // The device's signal: {"online": false, "under_way": [{"path", "body"}, ...]} with what it was still waiting
    // for, or {"online": true}.
    control_.post("control/signal", action([this](const Call& call) {
                      const Record order = call.body();
                      if (order.flag("online"))
                          return journal_.note_signal_back();
                      QList<Request> under_way;
                      for (const QJsonValue& sent : order.list("under_way"))
                          under_way.append({.path = sent["path"].toString(), .body = sent["body"].toString().toUtf8()});
                      journal_.note_signal_lost(under_way);
                  }));
    control_.post("control/fault", action([this](const Call& call) { faults_.add(call.body()); }));
    control_.post("control/clear_faults", action([this](const Call&) { faults_.clear(); }));
    control_.post("control/held", [this](const Call&) { return held_; });
    control_.post("control/release", action([this](const Call&) {
                      held_ = 0;
                      ++releases_;
                      released_.notify_all();
                  }));
}
