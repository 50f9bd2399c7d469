// The uploads of the checklists: answers, photos, signatures, colour counters, closes and suspensions.
//
// Each may be repeated. A record is echoed with "closed" when its checklist is no longer open, or is no longer its
// author's.

#include "backend/api/subject.h"
#include "backend/fleet/files.h"
#include "backend/subjects/checklists.h"
#include "backend/subjects/users.h"

namespace {

using Upload = Row (*)(const Record&, Store&);

/// Members that must be there, but may be null.
Row pick_nullable(const Record& body, const QStringList& names) {
    Row row;
    for (const QString& name : names) {
        // Asks whether the name is there, not whether it has a value, so a null passes and is
        // copied as null.
        if (!body.json().contains(name))
            throw bad_request("Missing member " + name);
        row[name] = body.json()[name];
    }
    return row;
}

Row echo(const Row& record, bool inserted, bool closed) {
    return merged(record, {{"inserted", inserted}, {"closed", closed}});
}

// A checklist that is not stored counts as closed. Without an author, given as null or an empty
// text, only the status decides.
bool is_closed_to(Store& store, const QJsonValue& header_uid, const QJsonValue& author) {
    const Row* checklist = store["checklists"].find(header_uid);
    if (!checklist || checklist->value("answer_header_status_uid") != open_status)
        return true;
    return !author.toString().isEmpty() && checklist->value("user_uid") != author;
}

// Finds the checklist through the row; an unknown row counts as closed too.
bool is_row_closed_to(Store& store, const QJsonValue& row_uid, const QJsonValue& author) {
    const Row* row = store["checklist_rows"].find(row_uid);
    return !row || is_closed_to(store, row->value("answer_header_uid"), author);
}

Row store_answer(const Record& body, Store& store) {
    // Both must be sent, although neither is stored or echoed.
    body.needs({"IsCompleted", "Is_Blocked"});
    const QString uid = body.text("answer_row_uid");
    Row answer = pick_nullable(body, {"answer_row_uid", "answer_value_1", "answer_category_1", "answer_value_2",
                                      "answer_category_2", "answer_comment", "answer_date", "answer_user_uid",
                                      "answer_user_name"});
    const bool is_known = store["checklist_rows"].find(uid);
    // The checklist's uid is taken from the stored row that change() returns, not from the upload.
    // The answer is written whether or not the checklist is closed; "closed" only tells the
    // sender.
    if (is_known)
        answer["answer_header_uid"] = store["checklist_rows"].change(uid, answer)["answer_header_uid"];
    return echo(answer, is_known, is_row_closed_to(store, uid, answer["answer_user_uid"]));
}

Row store_photo(const Record& body, Store& store) {
    const Row photo = merged(
        body.pick({"answer_row_photo_uid", "answer_row_uid", "enabled"}),
        pick_nullable(body, {"user_uid", "answer_row_photo_name", "answer_row_photo_ext", "answer_row_photo_mime"}));
    // A photo of an unknown row is not stored, and its echo says "inserted" false and "closed"
    // true.
    const bool is_known = store["checklist_rows"].find(photo["answer_row_uid"]);
    if (is_known)
        store["checklist_photos"].put(photo);
    // A removal names whoever took the photo.
    const QJsonValue author = photo["enabled"] == "1" ? photo["user_uid"] : QJsonValue();
    // With a null author the ownership is not checked, so a removal depends on the status alone.
    return echo(photo, is_known, is_row_closed_to(store, photo["answer_row_uid"], author));
}

Row store_photo_file(const Record& body, Store& store) {
    user_with_alias(store, body.text("user_uid"));
    const QString uid = body.text("binary_uid");
    add_file(store, uid, body.text("binary"));
    const Row* photo = store["checklist_photos"].find(uid);
    // The file has the uid of its photo. When the file comes before the photo's record there is no
    // row to judge by, and "closed" is false.
    const bool closed = photo && is_row_closed_to(store, photo->value("answer_row_uid"), body.value("user_uid"));
    return echo({{"binary_uid", uid}}, true, closed);
}

/// The same picture is stored once: a second upload of it gets the uid of the first.
QJsonValue store_signature_file(const Call& call) {
    const QString sent = call.body().text("binary_uid");
    const QString content = call.body().text("binary_raw");
    Table& pictures = call.store["signature_files"];
    QString uid = sent;
    // Compares contents, not uids. If A is stored and the same picture comes as B, the answer is A
    // and the table gets a row that leads from B to A, so that either uid can be looked up later.
    for (const Row& picture : pictures.rows())
        if (file_content(call.store, picture["stored_uid"].toString()) == content)
            uid = picture["stored_uid"].toString();
    add_file(call.store, uid, content);
    pictures.put({{"binary_uid", sent}, {"stored_uid", uid}});
    return Row{{"binary_uid", uid}};
}

QJsonValue store_signature_description(const Call& call) {
    Row description = call.body().pick({"binary_uid", "binary_filename", "binary_ext", "binary_mime"});
    // The sender may name the uid it sent or the one it was answered: both lead to the stored uid,
    // under which the description is kept. at() refuses a picture that was never uploaded.
    description["binary_uid"] = call.store["signature_files"].at(description["binary_uid"])["stored_uid"];
    return served({call.store["signature_descriptions"].put(description)}).first();
}

/// A checklist keeps one signature, whose picture must have come first.
Row store_signature(const Record& body, Store& store) {
    const Row signature =
        merged(body.pick({"user_uid", "answer_header_signature_uid", "binary_uid", "answer_header_uid", "enabled"}),
               pick_nullable(body, {"user_name"}));
    // The content itself is not needed. The call stands before any change, so that a refusal here
    // leaves the earlier signatures enabled.
    file_content(store, body.text("binary_uid"));
    Table& signatures = store["checklist_signatures"];
    // where() returns copies, so change() can move rows of the table during the loop. A signature
    // sent again is switched off here and then replaced as a whole by put().
    for (const Row& earlier : signatures.where("answer_header_uid", signature["answer_header_uid"]))
        signatures.change(earlier["answer_header_signature_uid"], {{"enabled", "0"}});
    signatures.put(signature);
    return echo(signature, true, is_closed_to(store, signature["answer_header_uid"], signature["user_uid"]));
}

Row store_title_counter(const Record& body, Store& store) {
    const Row counter = store["checklist_title_counters"].put(body.pick(
        {"count_categories_data", "answer_group_uid", "answer_header_uid", "percentage", "from_inside_checklist"}));
    // The record names no user, so no author is compared.
    return echo(body.pick({"answer_group_uid"}), true, is_closed_to(store, counter["answer_header_uid"], {}));
}

Row store_counter(const Record& body, Store& store) {
    // The table is keyed by the checklist, so each upload replaces the counter before it.
    const Row counter = store["checklist_counters"].put(
        body.pick({"percentage", "total_question", "completed_question", "pending_jobs_data", "count_categories_data",
                   "count_pending_jobs", "answer_header_uid", "user_uid", "from_inside_checklist", "user"}));
    return echo(body.pick({"answer_header_uid"}), true,
                is_closed_to(store, counter["answer_header_uid"], counter["user_uid"]));
}

/// Only its own technician ends a checklist.
Row store_ending(const Record& body, Store& store) {
    Row ending = body.pick({"user", "user_uid", "answer_header_uid", "answer_header_status_uid"});
    if (body.has("accomplished_date"))
        ending["accomplished_date"] = body.text("accomplished_date");
    const Row* checklist = store["checklists"].find(ending["answer_header_uid"]);
    // Worked out before change(), which replaces the row that the pointer leads to.
    const bool is_own = checklist && checklist->value("user_uid") == ending.value("user_uid");
    if (is_own)
        store["checklists"].change(ending["answer_header_uid"], ending);
    // "closed" is true whether the ending was applied or the checklist is unknown or another
    // user's; "inserted" tells which.
    return echo(ending, is_own, true);
}

void serve(Api& api) {
    // The other tables that the uploads write to are registered with the downloads in
    // checklists.cpp.
    api.table("signature_files", "binary_uid", Mark::none);
    api.table("signature_descriptions", "binary_uid", Mark::none);
    api.table("checklist_title_counters", "answer_group_uid", Mark::none);
    api.table("checklist_counters", "answer_header_uid", Mark::none);

    // Both helpers copy the function pointer into the handler, which is called after they have
    // returned.
    const auto one = [&](const QString& path, Upload upload) {
        api.post("kel/checklist/answer/" + path,
                 [upload](const Call& call) { return items({upload(call.body(), call.store)}); });
    };
    const auto many = [&](const QString& path, Upload upload) {
        api.post("kel/checklist/answer/" + path, [upload](const Call& call) {
            QJsonArray echoes;
            for (const Record& body : call.records())
                echoes.append(upload(body, call.store));
            return items(echoes);
        });
    };
    one("row/update/single", store_answer);
    many("row/update/multiple", store_answer);
    one("row/photo/create/single", store_photo);
    many("row/photo/create/multiple", store_photo);
    one("row/photo/binary/create", store_photo_file);
    one("header/signature/create/single", store_signature);
    many("group/update/multiple", store_title_counter);
    one("header/update/single", store_counter);
    many("header/update/multiple", store_ending);
    api.post("kel/common/binary/raw/create", store_signature_file);
    api.post("kel/common/binary/create", store_signature_description);
}

const Subject subject("checklist_uploads", Stage::inspections, serve);

} // namespace
