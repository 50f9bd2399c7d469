/*
 * Turns each description of a download into an endpoint and registers it by path. A request has
 * its members checked first, then its rows are selected or taken from the previous selection, and
 * lastly a page is cut and the rows are turned into JSON. The selection belongs to the endpoint
 * object, so it relies on requests being answered one at a time.
 */
#include "backend/api/download.h"

namespace {

QList<Download> downloads;

/// Answers the requests of one download.
class Download_Endpoint {
public:
    explicit Download_Endpoint(Download download) : download_(std::move(download)) {}

    QJsonValue operator()(const Call& call) {
        const Record body = call.body();
        if (download_.whole) {
            body.allows_only({});
            const auto rows = call.store[download_.table].rows();
            return served({rows.begin(), rows.end()});
        }
        body.needs(download_.needs);
        body.allows_only(download_.needs + download_.may_have +
                         QStringList{download_.mark, "enabled", "page", "page_size"});

        // Refers to the kept selection, which the next different question replaces.
        const QList<Row>& rows = selection(call);
        if (!asks_for_enabled(body))
            return uids(rows);
        return served(body.has("page") ? page_of(rows, body.number("page"), body.number("page_size")) : rows);
    }

private:
    bool asks_for_enabled(const Record& body) const {
        return download_.enabled == Enabled_As::boolean ? body.flag("enabled") : body.number("enabled") != 0;
    }

    QJsonArray uids(const QList<Row>& rows) const {
        QJsonArray list;
        for (const Row& row : rows)
            list.append(QJsonObject{{"uid", key_text(row[download_.uid])}});
        return list;
    }

    // Kept from one page to the next: searching a large table anew for each would make the server,
    // not the application, the slow side of a measured download.
    const QList<Row>& selection(const Call& call) {
        QJsonObject question = call.body().json();
        // Without its page number, a request for page 2 equals the one for page 1 and reuses its
        // rows. A new page size, user or mark selects anew, as does a changed store revision.
        question.remove("page");
        if (question != question_ || call.store.revision() != revision_) {
            selected_ = select(call);
            question_ = question;
            revision_ = call.store.revision();
        }
        return selected_;
    }

    QList<Row> select(const Call& call) const {
        const Record body = call.body();
        const bool enabled = asks_for_enabled(body);
        const QString mark = body.has(download_.mark) ? body.text(download_.mark) : QString();
        const Row_Test in_scope = download_.scope ? download_.scope(call) : Row_Test();

        QList<Row> rows;
        // The mark is compared as text and strictly: a row changed exactly at the mark is left
        // out. Without a mark every row with a non-empty change time passes this test.
        for (const Row& row : call.store[download_.table].rows())
            if (is_enabled(row) == enabled && row["changed_at"].toString() > mark && (!in_scope || in_scope(row)))
                rows.append(row);
        return rows;
    }

    Download download_;
    QJsonObject question_;
    qint64 revision_ = -1;
    QList<Row> selected_;
};

} // namespace

bool is_enabled(const Row& row) {
    const QJsonValue enabled = row["enabled"];
    // A number or text is off only as 0 or "0"; null counts as on.
    return enabled.isBool() ? enabled.toBool() : enabled != 0 && enabled != "0";
}

void serve_download(Api& api, const Download& download) {
    downloads.append(download);
    api.post(download.path, Download_Endpoint(download));
}

const QList<Download>& all_downloads() {
    return downloads;
}

QList<Row> page_of(const QList<Row>& rows, qint64 page, qint64 page_size) {
    if (page < 1 || page_size < 1)
        throw bad_request("Pages are counted from 1 and hold at least one row");
    // Page 2 with a size of 3 skips 3 rows and gives the fourth to the sixth. A page past the end
    // is empty.
    return rows.mid((page - 1) * page_size, page_size);
}
