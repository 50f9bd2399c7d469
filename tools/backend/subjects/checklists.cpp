// The downloads of the checklists, of their pictures, and of the work orders that they are done under.
//
// A checklist is listed to its "user_uid" while it is open and its turbine is among those that the user has
// chosen. Of one marked "_on_demand" only the header comes with the list; the rest must be asked for by its uid.

#include "backend/subjects/checklists.h"

#include "backend/api/download.h"
#include "backend/api/subject.h"
#include "backend/fleet/files.h"
#include "backend/fleet/inspections/assignments.h"
#include "backend/subjects/sites.h"

namespace {

/// What belongs, by itself or through its row, to the checklists that the test lets through.
Row_Test parts_of(Store& store, const Row_Test& is_wanted) {
    // Collected once, when the test is made, so that a part costs a lookup instead of a walk
    // through the checklists.
    QSet<QString> wanted;
    for (const Row& checklist : store["checklists"].rows())
        if (is_wanted(checklist))
            wanted.insert(checklist["answer_header_uid"].toString());
    return [&store, wanted](const Row& part) {
        // A photo names a row, which names the checklist; a row has that member too and finds
        // itself. A signature has none and names its checklist directly. A part whose row is not
        // stored is left out.
        const bool hangs_on_row = part.contains("answer_row_uid");
        const Row* owner = hangs_on_row ? store["checklist_rows"].find(part["answer_row_uid"]) : &part;
        return owner && wanted.contains(owner->value("answer_header_uid").toString());
    };
}

Row_Test parts_asked_for(const Call& call) {
    const Record body = call.body();
    // Asked for by uid, a checklist gives its parts whatever its status, user or turbine, and even
    // when it is marked "_on_demand".
    if (body.has("answer_header_uid")) {
        const QJsonValue uid = body.value("answer_header_uid");
        return parts_of(call.store, [uid](const Row& checklist) { return checklist["answer_header_uid"] == uid; });
    }
    body.needs({"date"});
    if (body.text("answer_header_status_uid") != open_status)
        throw bad_request("Only open checklists are served");
    // listed_to_user() is called once here, and the test keeps its result to apply it to each
    // checklist.
    return parts_of(call.store, [is_listed = listed_to_user(call)](const Row& checklist) {
        return is_listed(checklist) && !checklist["_on_demand"].toBool();
    });
}

Row_Test signatures_asked_for(const Call& call) {
    // Unlike the other parts, signatures come along for checklists marked "_on_demand" too.
    return parts_of(call.store, listed_to_user(call));
}

QJsonValue work_orders(const Call& call) {
    // The orders come in the table's order, not in that of the codes. Codes that match no order
    // are passed over, and a code sent as a number does not match one stored as text.
    const QJsonArray codes = call.body().list("workorder_code");
    QList<Row> found;
    for (const Row& order : call.store["work_orders"].rows())
        if (codes.contains(order["workorder_code"]))
            found.append(order);
    return served(found);
}

void serve(Api& api) {
    // Takes the download by value, so that "part" and "reference" can serve several tables. The
    // path "answer/row" becomes "kel/checklist/answer/row/sync".
    const auto table = [&](const QString& path, const QString& name, const QString& uid, Download download) {
        api.table(name, uid);
        download.path = "kel/checklist/" + path + "/sync";
        download.table = name;
        download.uid = uid;
        serve_download(api, download);
    };
    const Download part{.may_have = {"answer_header_uid", "answer_header_status_uid"}, .scope = parts_asked_for};
    const Download reference{.needs = {"user_uid", "date", "answer_header_status_uid"}};

    table("answer/header", "checklists", "answer_header_uid", {.scope = listed_to_user});
    table("answer/group", "checklist_groups", "answer_group_uid", part);
    table("answer/row", "checklist_rows", "answer_row_uid", part);
    table("answer/row/image", "checklist_images", "answer_row_image_uid", part);
    table("answer/row/photo", "checklist_photos", "answer_row_photo_uid", part);
    table("answer/row/repository", "checklist_documents", "answer_row_repository_uid", part);
    table("answer/header/signature", "checklist_signatures", "answer_header_signature_uid",
          {.needs = {"user_uid", "date"}, .scope = signatures_asked_for});
    table("dependency", "checklist_dependencies", "dependency_uid", reference);
    table("question/row/screen_type", "checklist_screen_types", "screen_type_uid", reference);
    table("question/row/classification", "checklist_classifications", "question_row_classification_uid", reference);

    for (const char* path :
         {"kel/checklist/image/get", "kel/checklist/answer/row/photo/binary/get", "kel/common/binary/raw/get"})
        api.post(path, file_download("binary_uid"));

    // Work orders have no sync path here; work_orders() looks them up by code.
    api.table("work_orders", "workorder_code", Mark::none);
    api.post("kel/common/maximo/ot_list", work_orders);
}

const Subject subject("checklists", Stage::inspections, serve, assign_checklists);

} // namespace

Row_Test listed_to_user(const Call& call) {
    const QString alias = call.body().text("user_uid");
    const Row_Test is_chosen = chosen_sites(call.store, person_named(call, "user_uid"));
    return [alias, is_chosen](const Row& checklist) {
        // The alias must match to the letter, case included.
        return checklist["user_uid"] == alias && checklist["answer_header_status_uid"] == open_status &&
               is_chosen(checklist);
    };
}

Row_Test in_checklists(Store& store, const Row_Test& is_wanted, const QString& row_member) {
    // The test keeps a reference to the store and looks the row up at each call, so the store must
    // outlive it.
    return [&store, is_wanted, row_member](const Row& part) {
        const Row* row = store["checklist_rows"].find(part[row_member]);
        // Either lookup may fail, for a part without a stored row or a row without a stored
        // checklist. Both cases pass, the opposite of what parts_of() does with a missing row.
        const Row* checklist = row ? store["checklists"].find((*row)["answer_header_uid"]) : nullptr;
        return !checklist || is_wanted(*checklist);
    };
}
