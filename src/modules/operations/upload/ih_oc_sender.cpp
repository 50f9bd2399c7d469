/*
 * Gathers the operations' unsent rows and images, turns them into requests that wait for one
 * another, and settles each answer in the local database. The whole send and the send of one step
 * share the same path: chain_of builds the requests for headers, groups and rows,
 * send_unsent_images those for images and their records, and queue hands over the chain.
 * under_way_ links a uid to the request that carries it, so that the same content is not queued
 * twice. Pending marks are cleared by the answers and not by the sending, so work that fails is
 * found again by a later whole send.
 */
#include "modules/operations/upload/ih_oc_sender.h"
#include "modules/operations/upload/sender_answers.h"

#include "core/json/reader.h"
#include "core/json/writer.h"
#include "core/log.h"
#include "modules/operations/open_report.h"
#include "modules/operations/queries/dao_oc.h"
#include "modules/operations/queries/dao_oc_report.h"
#include "modules/operations/queries/tables.h"
#include "modules/operations/upload/upload_bodies.h"
#include "modules/operations/upload/work_order_check.h"
#include "modules/pending_jobs/links/ih_pj_sender.h"
#include "modules/pending_jobs/queries/dao_row_pending_job.h"
#include "net/endpoints.h"
#include "net/queue/request_manager.h"
#include "net/unsent/unsent_work.h"
#include "sync/binaries/dao_binary.h"

using namespace Server_Config;

namespace {

void log(const QString& text) {
    Debug_Handler::Debug_Message_Show("OC-" + text, Shared::modules::OC);
}

// Each row becomes the form in which it travels, in the same order.
template <class Record>
std::vector<Record> bodies_of(const auto& rows) {
    std::vector<Record> bodies;
    bodies.reserve(rows.size());
    for (const auto& row : rows)
        bodies.push_back(Record::of(row));
    return bodies;
}

/// Whether the stored row is still the version that was sent.
template <class Record, class Row>
bool unchanged(const std::optional<Row>& stored, const Row& sent) {
    // Both sides are compared as the text that is uploaded, so a change in a column that the body
    // leaves out does not count. A row that is no longer stored counts as changed, and its answer
    // then marks nothing.
    return stored && Json::write(Record::of(*stored)) == Json::write(Record::of(sent));
}

// The pointer leads into the given vector and holds only while that vector is neither changed nor
// destroyed. It is null when no row has the uid.
template <class Row>
const Row* find_in(const std::vector<Row>& rows, QString Row::* key, const QString& uid) {
    const auto found = std::ranges::find(rows, uid, key);
    return found == rows.end() ? nullptr : &*found;
}

/// Takes out the rows whose very version is already on its way, and gives the requests that carry them, for what
/// depends on those rows to wait for. Offline every write would otherwise queue a copy of all that is unsent.
template <class Record, class Row>
QStringList drop_carried(std::vector<Row>& rows, QString Row::* key, const Uploads_Under_Way& under_way) {
    QStringList carriers;
    // Say A and B are both in request R, and B was edited after R was queued: A is taken out, B
    // stays to be sent again, and the result is R's ID alone. The ID is listed once, however many
    // rows R carries.
    std::erase_if(rows, [&](const Row& row) {
        const Request_Ptr carrier = under_way.carrier(row.*key);
        // The cast gives null when the request's Parameters hold another type, and the row is then
        // kept. The creating methods therefore have to store exactly the vector type that is
        // looked for here.
        const auto* carried = carrier ? std::any_cast<std::vector<Row>>(&carrier->Parameters) : nullptr;
        const Row* sent = carried ? find_in(*carried, key, row.*key) : nullptr;
        if (!sent || Json::write(Record::of(*sent)) != Json::write(Record::of(row)))
            return false;
        if (!carriers.contains(carrier->ID))
            carriers += carrier->ID;
        return true;
    });
    return carriers;
}

/// An image and its record share a uid, but not a place in the queue.
QString image_key(const QString& uid) {
    // Uploads are looked up by one text, so without the prefixes an image on its way would make
    // its record look sent too.
    return "image " + uid;
}
QString record_key(const QString& uid) {
    return "record " + uid;
}

QStringList pending_images() {
    return texts_of(operation_files_db(), "SELECT Binary_uid FROM DO_Binary WHERE Pending = 1");
}

/// Of these images, those that the device's work names. An image is stored before what names it, in another file.
QStringList named_images(const QStringList& uids) {
    // Without uids there is nothing to ask the four tables. The result may hold a uid more than
    // once, as several tables can name it; the callers only ask whether a uid is in it.
    if (uids.isEmpty())
        return {};
    auto& db = operations_db();
    QStringList named = texts_of(db, "SELECT photo_uid FROM DO_OC_Report_Row WHERE photo_uid IN (?)", uids);
    named += texts_of(db, "SELECT binary_uid FROM DO_OC_Report_Row_Photo WHERE binary_uid IN (?)", uids);
    named += texts_of(db, "SELECT binary_uid FROM DO_EPI_Photo_Metadata WHERE binary_uid IN (?)", uids);
    named += texts_of(
        db, "SELECT epi_validation_photo_uid FROM DO_DS_Verification WHERE epi_validation_photo_uid IN (?)", uids);
    return named;
}

/// The images whose step or check the disk refused after they were stored, and that could not be taken back then.
void forget_unnamed_images() {
    // Only images still marked pending are candidates, so one that the server has acknowledged is
    // not deleted here even if nothing names it.
    QStringList unnamed = pending_images();
    const QStringList named = named_images(unnamed);
    unnamed.removeIf([&](const QString& uid) { return named.contains(uid); });
    if (unnamed.isEmpty())
        return;
    try {
        DAO_Binary::Delete_Binaries_By_Uids(unnamed, App_Config::DB_Instruction_Binary);
    } catch (const SQLite_Error& error) {
        // Never sent nor counted, they wait for a disk with room.
        qWarning() << "Images that nothing names stay on the device:" << error.what();
    }
}

/// An image, whose content is read only when it may go, so that no more than a pair of them is held at a time.
class Image_Upload : public WebRequest_Binary {
public:
    explicit Image_Upload(QString uid) : WebRequest_Binary(OC_Create_Binary_Raw, {}, std::move(uid)) {}

    // Has to run before the request goes out, as the constructor leaves the body empty. It throws
    // when the image has been deleted while the request was waiting.
    void fill() {
        const auto image = DAO_Binary::Select_Binary_By_Binary_Uid(binary_uid, App_Config::DB_Instruction_Binary);
        if (!image)
            throw std::runtime_error("The image to upload is not on the device");
        Struct_Binary body;
        body.binary_uid = binary_uid;
        body.binary_raw = image->Binary;
        JSON = Json::write(body);
    }

    bool Unlock(const WebRequest& finished, const Answer& answer, bool ended) override {
        // The content is read only once the base class reports that the request may go. Until then
        // it holds nothing but the uid, so a long queue of images costs little memory.
        if (!WebRequest::Unlock(finished, answer, ended))
            return false;
        fill();
        return true;
    }
};

/// The record of a step's image. Should the server have given the image another uid, the record takes it.
class Row_Photo_Upload : public WebRequest {
public:
    explicit Row_Photo_Upload(DO_OC_Report_Row_Photo record)
        : WebRequest(OC_Create_Report_Row_Photo, {}), photo(std::move(record)) {
        write();
    }

    // An image "a" that the server answers as "b" turns the record's uid into "b" and its body is
    // written again, while sent_uid stays "a" for photo_answered to clean up. This comes before
    // the base call, which may release the request with the body it has by then. Other finished
    // requests change nothing in the body.
    bool Unlock(const WebRequest& finished, const Answer& answer, bool ended) override {
        const auto* image = dynamic_cast<const Image_Upload*>(&finished);
        if (image && image->binary_uid == photo.binary_uid)
            if (const auto* echo = answer.as<Binary_Answer>(); echo && !echo->binary_uid.isEmpty()) {
                photo.binary_uid = echo->binary_uid;
                write();
            }
        return WebRequest::Unlock(finished, answer, ended);
    }

    DO_OC_Report_Row_Photo photo;
    QString sent_uid; ///< as it was first named, before any new uid

private:
    void write() {
        // The first write comes from the constructor, so this keeps the local uid; later writes
        // leave it alone.
        if (sent_uid.isNull())
            sent_uid = photo.binary_uid;
        JSON = Json::write(Struct_Report_Row_Photo::of(photo));
    }
};

} // namespace

// acknowledge gives true when the answer covered all that was sent. False is reported as failed,
// but what waits for the request is left in the queue; an exception goes to Answer_ERROR, which
// takes the waiting requests out.
void IH_OC_Sender::on_answer(const Request_Ptr& request, const std::function<bool()>& acknowledge) {
    bool whole = false;
    try {
        whole = acknowledge();
    } catch (const std::exception& error) {
        return Answer_ERROR(error.what(), request);
    }
    Send_Reports& reports = Send_Reports::Instance();
    if (whole)
        emit reports.sent(Shared::modules::OC, request->Return_Type.name);
    else
        emit reports.failed(Shared::modules::OC, request->Return_Type.name);
}

/// What waits for it is dropped, and stays marked for the next full resend. So does a failed image: sending it again
/// at once would keep the queue busy for as long as the server refuses it.
void IH_OC_Sender::Answer_ERROR(const QString& message, const Request_Ptr& request) {
    log("<color=red>Report error: " + message + "</color>");
    Request_Manager::Instance().Remove_Blocked_Request(*request);
    emit Send_Reports::Instance().failed(Shared::modules::OC, request->Return_Type.name);
}

// The records are the keys under which under_way_ can find the request again: plain uids for rows,
// and prefixed ones for images and their records.
QString IH_OC_Sender::send(const Request_Ptr& request, const QStringList& records) {
    return under_way_.send(request, records);
}

Request_Ptr IH_OC_Sender::Create_Report_Headers_Requests(const Report_Headers& headers,
                                                         const QString& header_block_uid) {
    // Gives null for an empty list, which chain_of relies on. The creators for groups and rows
    // have no such test, so their callers check first.
    if (headers.empty())
        return nullptr;
    const auto request =
        make_request(OC_Create_Multiple_Report_Header, Json::write(bodies_of<Struct_Report_Header>(headers)));
    request->ID = new_request_id();
    // The rows as sent are kept beside the body. headers_answered compares them with the stored
    // ones to see whether an edit came in between, and drop_carried does so before a new send.
    request->Parameters = headers;
    request->wait_for(header_block_uid);
    expect<Report_Headers>(*request, [this](Report_Headers& echo, const Request_Ptr& answered) {
        return headers_answered(echo, answered);
    });
    return request;
}

// Each ID in blocking is a request that has to finish first: the one that creates the headers, or
// one already on its way with them.
Request_Ptr IH_OC_Sender::Create_Report_Groups_Request(const Report_Groups& groups, const QStringList& blocking) {
    const auto request =
        make_request(OC_Create_Multiple_Report_Group, Json::write(bodies_of<Struct_Report_Group>(groups)));
    request->ID = new_request_id();
    request->Parameters = groups;
    for (const QString& id : blocking)
        request->wait_for(id);
    expect<Report_Groups>(
        *request, [this](Report_Groups& echo, const Request_Ptr& answered) { return groups_answered(echo, answered); });
    return request;
}

Request_Ptr IH_OC_Sender::Create_Report_Rows_Requests(const Report_Rows& rows, const QStringList& blocking) {
    const auto request = make_request(OC_Create_Multiple_Report_Row, Json::write(bodies_of<Struct_Report_Row>(rows)));
    request->ID = new_request_id();
    request->Parameters = rows;
    request->Ignore_Fields = true;
    for (const QString& id : blocking)
        request->wait_for(id);
    // Registered under the request's ID, and taken out by rows_answered as its first act.
    Shared::dic_blocking_id_rows.insert(request->ID, rows);
    expect<Report_Rows>(
        *request, [this](Report_Rows& echo, const Request_Ptr& answered) { return rows_answered(echo, answered); });
    return request;
}

Request_Ptr IH_OC_Sender::Create_Binary_Request(const QString& binary_uid, const QStringList& blocking) {
    const auto request = std::make_shared<Image_Upload>(binary_uid);
    request->ID = new_request_id();
    for (const QString& id : blocking)
        request->wait_for(id);
    // A request with nothing to wait for is not released by another one, so its content is read
    // now. One that waits is filled in Unlock instead. The waits therefore have to be set before
    // this test.
    if (request->Blocking_requests.isEmpty())
        request->fill();
    expect<Binary_Answer>(*request, [this](Binary_Answer& echo, const Request_Ptr& answered) {
        return image_answered(echo.binary_uid, answered);
    });
    return request;
}

// The record may be given the ID of its image's request. It then also learns from that answer
// whether the image has got another uid.
Request_Ptr IH_OC_Sender::Create_Report_Row_Photo_Request(const DO_OC_Report_Row_Photo& photo,
                                                          const QStringList& blocking) {
    const auto request = std::make_shared<Row_Photo_Upload>(photo);
    request->ID = new_request_id();
    for (const QString& id : blocking)
        request->wait_for(id);
    expect<DO_OC_Report_Row_Photo>(*request, [this](DO_OC_Report_Row_Photo& echo, const Request_Ptr& answered) {
        return photo_answered(echo, answered);
    });
    return request;
}

/// Whether the header goes through the work order's check first, which is then asked for. A check that could not be
/// made is made again, as one that was never made.
bool IH_OC_Sender::awaits_check(const DO_OC_Report_Header& header) {
    // True keeps the header out of this send. A header in any state but waiting or failed is let
    // through at once.
    if (header.wo_validated != DO_OC_Report_Header::waiting && header.wo_validated != DO_OC_Report_Header::failed)
        return false;
    // Repeated sends while a check is queued do not ask for a second one.
    if (!Work_Order_Check::is_queued(header.report_header_uid))
        Work_Order_Check::Instance().Send_OT_Validation_Data(header);
    return true;
}

/// Headers before their groups, groups before their rows. What is already on its way, in this very version, is left
/// out, and what depends on it waits for the request that carries it.
IH_OC_Sender::Report_Chain IH_OC_Sender::chain_of(Report_Headers headers, Report_Groups groups, Report_Rows rows) {
    Report_Chain chain;
    chain.headers = std::move(headers);
    chain.groups = std::move(groups);
    chain.rows = std::move(rows);
    // Holds the requests already carrying some of the headers; the new header request, if there is
    // one, is added below. The groups wait for all of them.
    QStringList before_groups =
        drop_carried<Struct_Report_Header>(chain.headers, &DO_OC_Report_Header::report_header_uid, under_way_);
    QStringList before_rows =
        drop_carried<Struct_Report_Group>(chain.groups, &DO_OC_Report_Group::report_group_uid, under_way_);
    // The carriers are not kept, as nothing in the chain depends on rows.
    drop_carried<Struct_Report_Row>(chain.rows, &DO_OC_Report_Row::report_row_uid, under_way_);

    chain.header_request = Create_Report_Headers_Requests(chain.headers);
    if (chain.header_request)
        before_groups += chain.header_request->ID;
    // Suppose the header is already on its way in R1 and a group and three rows are new. No header
    // request is made, the group's request waits for R1, and the rows' request waits for the
    // group's. Rows are thus held behind the header through their group and not directly.
    if (!chain.groups.empty())
        chain.group_request = Create_Report_Groups_Request(chain.groups, before_groups);
    if (chain.group_request)
        before_rows += chain.group_request->ID;
    if (!chain.rows.empty())
        chain.row_request = Create_Report_Rows_Requests(chain.rows, before_rows);
    return chain;
}

/// Rows, then groups, then headers: the order of queuing does not decide the order of sending, the waits do.
void IH_OC_Sender::queue(const Report_Chain& chain) {
    // Collects the uids by which the request is registered, so that the next drop_carried finds it
    // for each row it carries.
    const auto uids = [](const auto& rows, const auto key) {
        QStringList uids;
        for (const auto& row : rows)
            uids += row.*key;
        return uids;
    };
    if (chain.row_request)
        send(chain.row_request, uids(chain.rows, &DO_OC_Report_Row::report_row_uid));
    if (chain.group_request)
        send(chain.group_request, uids(chain.groups, &DO_OC_Report_Group::report_group_uid));
    if (chain.header_request)
        send(chain.header_request, uids(chain.headers, &DO_OC_Report_Header::report_header_uid));
}

/// An image or a record never changes: one on its way needs no second copy.
void IH_OC_Sender::send_unsent_images(QStringList images, Report_Photos photos, PPE_Held& ppe) {
    // Images and records are judged apart: a record may still have to go when its image is already
    // on its way, or the reverse.
    images.removeIf([this](const QString& uid) { return under_way_.has(image_key(uid)); });
    std::erase_if(photos, [this](const auto& photo) { return under_way_.has(record_key(photo.binary_uid)); });
    send_images(images, photos, ppe);
    // send_images has taken out the records it queued behind their images. Those left have no
    // image in this send, and go without a wait.
    for (const DO_OC_Report_Row_Photo& photo : photos)
        send(Create_Report_Row_Photo_Request(photo), {record_key(photo.binary_uid)});
}

int IH_OC_Sender::Send_All_OC() {
    // Comes first, so that requests already over are not taken for carriers of rows that are still
    // pending.
    under_way_.forget_finished();
    forget_unnamed_images();
    auto& db = operations_db();
    Report_Headers validated = db.Table<DO_OC_Report_Header>().Where("pending = 1").ToList();
    // Headers whose work order is still to be checked are taken out here, and asking for that
    // check is part of the test.
    std::erase_if(validated, [this](const DO_OC_Report_Header& header) { return awaits_check(header); });
    Report_Groups groups = db.Table<DO_OC_Report_Group>().Where("pending = 1").ToList();
    // The join leaves out rows whose group is not stored; Send_Step_OC and Counter_OC_Requests
    // keep to the same rule. Later groups and, within them, later rows come first.
    Report_Rows rows = db.Query<DO_OC_Report_Row>(
        "SELECT DO_OC_Report_Row.* FROM DO_OC_Report_Row INNER JOIN DO_OC_Report_Group "
        "ON DO_OC_Report_Group.report_group_uid = DO_OC_Report_Row.report_group_uid WHERE DO_OC_Report_Row.pending = 1 "
        "ORDER BY DO_OC_Report_Group.report_group_order DESC, DO_OC_Report_Row.report_row_order DESC");
    Report_Photos photos = db.Table<DO_OC_Report_Row_Photo>().Where("pending = 1").ToList();
    PPE_Held ppe = CheckVerificationsAndEmails();

    const Report_Chain chain = chain_of(std::move(validated), std::move(groups), std::move(rows));
    // ppe goes through the images first, where send_images_records is given those without a step's
    // record, and only then to send_held.
    send_unsent_images(Unsent_Images(), std::move(photos), ppe);
    send_held(ppe);

    const QString origin = Shared::to_string(Shared::PJ_Types::OC);
    IH_PJ_Sender& links = IH_PJ_Sender::Instance();
    links.Send_Row_Pending_Jobs(DAO_Row_Pending_Job::Select_Row_Pending_Jobs_Pending(origin));
    links.Send_Row_Pending_Jobs_Delete(DAO_Row_Pending_Job::Select_Row_Pending_Jobs_Pending_To_Cancel(origin));

    queue(chain);
    // The result counts what is still marked unsent on the device, not the requests just queued.
    // Right after a first send it is therefore not 0 if there was work.
    return Counter_OC_Requests();
}

/// What the whole send would queue of the step's own: the rest of the unsent work is no concern of the step, and
/// goes with the next whole send.
void IH_OC_Sender::Send_Step_OC(const QString& report_row_uid) {
    const auto row = DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(report_row_uid);
    // A step outside any phase is not sent, by the whole send either.
    const auto group =
        row ? DAO_OC_Report_Group::Select_Report_Group_By_Report_Group_Uid(row->report_group_uid) : std::nullopt;
    if (!group)
        return;
    Report_Headers headers;
    // The test for pending stands before awaits_check, which may start a check: a header that is
    // already sent must not cause one.
    if (auto header = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(group->report_header_uid);
        header && header->pending && !awaits_check(*header))
        headers.push_back(std::move(*header));
    Report_Groups groups;
    if (group->pending)
        groups.push_back(*group);
    Report_Rows rows;
    if (row->pending)
        rows.push_back(*row);

    QStringList images;
    Report_Photos photos;
    if (const QString image = row->photo_uid; !image.trimmed().isEmpty()) {
        // The image and its record have pending marks of their own, in two database files. Either
        // can be sent without the other, for instance the record alone when the image has already
        // arrived.
        if (operation_files_db().Scalar<int>("SELECT COUNT(*) FROM DO_Binary WHERE Binary_uid = ? AND Pending = 1",
                                             image) > 0)
            images += image;
        if (auto record = DAO_OC_Report_Row_Photo::Select_Report_Row_Photo_By_Binary_Uid(image);
            record && record->pending)
            photos.push_back(std::move(*record));
    }

    const Report_Chain chain = chain_of(std::move(headers), std::move(groups), std::move(rows));
    // An empty holder: the checks and mails of protective equipment are left to the whole send.
    PPE_Held none;
    send_unsent_images(std::move(images), std::move(photos), none);
    queue(chain);
}

/// In pairs, each waiting for the pair before, and each record behind its image.
void IH_OC_Sender::send_images(const QStringList& binary_uids, Report_Photos& photos, PPE_Held& ppe) {
    std::vector<Request_Ptr> images;
    QStringList previous_pair;
    // Five images A to E make the pairs A B, C D and E. C and D each wait for both A and B, and E
    // waits for C and D. As content is read on release, this wait is what bounds the memory in
    // use.
    for (qsizetype start = 0; start < binary_uids.size(); start += 2) {
        QStringList pair;
        for (const QString& uid : binary_uids.mid(start, 2)) {
            const Request_Ptr image = Create_Binary_Request(uid, previous_pair);
            pair += image->ID;
            images.push_back(image);
            const auto photo = std::ranges::find(photos, uid, &DO_OC_Report_Row_Photo::binary_uid);
            if (photo != photos.end()) {
                send(Create_Report_Row_Photo_Request(*photo, {image->ID}), {record_key(photo->binary_uid)});
                // Taken out so that send_unsent_images does not queue the record a second time.
                // The iterator is not used after this.
                photos.erase(photo);
            } else
                send_images_records(uid, image->ID, ppe);
        }
        previous_pair = pair;
    }
    // The images are queued after the records that wait for them, last pair first, so a request
    // enters the queue before the one it waits for.
    for (auto image = images.rbegin(); image != images.rend(); ++image)
        send_image(*image);
}

QString IH_OC_Sender::send_image(const Request_Ptr& image) {
    // The cast is unchecked, so the request has to come from Create_Binary_Request.
    return send(image, {image_key(std::static_pointer_cast<Image_Upload>(image)->binary_uid)});
}

QStringList IH_OC_Sender::Unsent_Images() {
    QStringList pending = pending_images();
    const QStringList named = named_images(pending);
    // The counterpart of forget_unnamed_images: only pending images that some step, record or
    // check names are sent and counted.
    pending.removeIf([&](const QString& uid) { return !named.contains(uid); });
    return pending;
}

int IH_OC_Sender::Counter_OC_Requests() {
    auto& db = operations_db();
    const QString origin = Shared::to_string(Shared::PJ_Types::OC);
    const QString of_stored_report = " AND report_header_uid IN (SELECT report_header_uid FROM DO_OC_Report_Header)";
    // Has to count by the same conditions as the sending, or the total would not fall to 0 once
    // all is acknowledged. Headers held back for their work order's check are included. Checks and
    // mails count only if their report is still stored, and the "WHERE 1" is there for the
    // condition appended to it.
    return db.Scalar<int>("SELECT COUNT(*) FROM DO_OC_Report_Header WHERE pending = 1") +
           db.Scalar<int>("SELECT COUNT(*) FROM DO_OC_Report_Group WHERE pending = 1") +
           db.Scalar<int>("SELECT COUNT(*) FROM DO_OC_Report_Row r JOIN DO_OC_Report_Group g "
                          "ON g.report_group_uid = r.report_group_uid WHERE r.pending = 1") +
           db.Scalar<int>("SELECT COUNT(*) FROM DO_OC_Report_Row_Photo WHERE pending = 1") +
           int(Unsent_Images().size()) + int(DAO_Row_Pending_Job::Select_Row_Pending_Jobs_Pending(origin).size()) +
           int(DAO_Row_Pending_Job::Select_Row_Pending_Jobs_Pending_To_Cancel(origin).size()) +
           db.Scalar<int>("SELECT COUNT(*) FROM DO_DS_Verification WHERE pending = 1" + of_stored_report) +
           db.Scalar<int>(
               "SELECT COUNT(*) FROM DO_DS_Verification_Epi WHERE pending = 1 AND kel_ds_verification_uid IN "
               "(SELECT kel_ds_verification_uid FROM DO_DS_Verification WHERE 1" +
               of_stored_report + ")") +
           db.Scalar<int>("SELECT COUNT(*) FROM DO_EPI_Photo_Metadata WHERE pending = 1") +
           db.Scalar<int>("SELECT COUNT(*) FROM DO_DS_Send_Email WHERE IsPending = 1 AND Report_Header_Uid IN "
                          "(SELECT report_header_uid FROM DO_OC_Report_Header)");
}

void IH_OC_Sender::forget_report(const QString& report_header_uid) {
    DAO_OC::Delete_OC_By_Report_Header_Uid(report_header_uid);
    emit report_closed(report_header_uid);
}

bool IH_OC_Sender::headers_answered(const Report_Headers& answer, const Request_Ptr& request) {
    const auto& sent = std::any_cast<const Report_Headers&>(request->Parameters);
    for (const DO_OC_Report_Header& echo : answer) {
        // A report that the server has closed or cancelled leaves the device, unsent edits
        // included, and the rest of the loop is skipped for it.
        if (echo.closed_on_server() || echo.cancelled()) {
            forget_report(echo.report_header_uid);
            continue;
        }
        const auto stored = DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(echo.report_header_uid);
        const DO_OC_Report_Header* sent_one =
            find_in(sent, &DO_OC_Report_Header::report_header_uid, echo.report_header_uid);
        // The report may have been deleted while the request was on its way, and an answer must
        // not bring it back.
        if (!stored || !sent_one)
            continue;
        operations_db().RunInTransaction([&] {
            // 0 means that the server gave no number, and must not overwrite one already stored.
            if (echo.report_header_id != 0)
                DAO_OC_Report_Header::Update_Report_Header_ID(echo.report_header_id, echo.report_header_uid);
            // The header is read again inside the transaction. If it was edited after sending, it
            // stays pending, and a later send carries the new content.
            if (unchanged<Struct_Report_Header>(
                    DAO_OC_Report_Header::Select_Report_Header_By_Uid_Do(echo.report_header_uid), *sent_one))
                DAO_OC_Report_Header::Update_Report_Header_Pending(false, echo.report_header_uid);
        });
        // The open report is held in memory apart from its row, so it needs the number as well.
        if (Shared::Actual_Report_Header && Shared::Actual_Report_Header->report_header_uid == echo.report_header_uid &&
            echo.report_header_id != 0)
            Shared::Actual_Report_Header->report_header_id = echo.report_header_id;
        emit header_acknowledged(echo.report_header_uid, echo.report_header_id);
        // The checks and mails that waited for the report's number.
        SendVerificationWithReportID(echo.report_header_id, echo.report_header_uid);
        SendEmailWithReportID(echo.report_header_id, echo.report_header_uid);
    }
    // With three headers sent and two answered, the two are settled, but the result is false and
    // on_answer reports a failure. The third keeps its pending mark.
    return answer.size() == sent.size();
}

/// Groups take the server's copy, unless the stored one has changed since it was sent.
bool IH_OC_Sender::groups_answered(const Report_Groups& answer, const Request_Ptr& request) {
    const auto& sent = std::any_cast<const Report_Groups&>(request->Parameters);
    auto& db = operations_db();
    db.RunInTransaction([&] {
        for (DO_OC_Report_Group echo : answer) {
            const DO_OC_Report_Group* sent_one =
                find_in(sent, &DO_OC_Report_Group::report_group_uid, echo.report_group_uid);
            // Since the whole row is replaced below, a group edited after sending has to be passed
            // over, or the edit would be lost.
            if (!sent_one ||
                !unchanged<Struct_Report_Group>(
                    DAO_OC_Report_Group::Select_Report_Group_By_Report_Group_Uid(echo.report_group_uid), *sent_one))
                continue;
            // Set before storing, as the answer's own value would otherwise be written and the
            // group might be sent again.
            echo.pending = false;
            db.InsertOrReplace(echo);
        }
    });
    return answer.size() == sent.size();
}

bool IH_OC_Sender::rows_answered(const Report_Rows& answer, const Request_Ptr& request) {
    Shared::dic_blocking_id_rows.remove(request->ID);
    const auto& sent = std::any_cast<const Report_Rows&>(request->Parameters);
    QStringList closed_reports;
    operations_db().RunInTransaction([&] {
        for (const DO_OC_Report_Row& echo : answer) {
            // A closed row only notes its report here. The reports are removed after the
            // transaction, so the lookup by row still works for later rows of the same report.
            if (echo.closed == u"1") {
                if (const auto report =
                        DAO_OC_Report_Header::Select_Report_Header_By_Report_Row_Uid_Do(echo.report_row_uid))
                    closed_reports += report->report_header_uid;
                continue;
            }
            const DO_OC_Report_Row* sent_one = find_in(sent, &DO_OC_Report_Row::report_row_uid, echo.report_row_uid);
            // Unlike groups, rows do not take the server's copy: the stored row stays as it is and
            // only loses its mark, provided that it was not edited since.
            if (sent_one && unchanged<Struct_Report_Row>(
                                DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(echo.report_row_uid), *sent_one))
                DAO_OC_Report_Row::Update_Report_Row_Pending(echo.report_row_uid, false);
        }
    });
    // Ten closed rows of one report would otherwise delete it and announce its closing ten times.
    closed_reports.removeDuplicates();
    for (const QString& report : closed_reports)
        forget_report(report);
    return answer.size() == sent.size();
}

/// The server may keep the image under a uid of its own, which the step and its record then take.
bool IH_OC_Sender::image_answered(const QString& answered_uid, const Request_Ptr& request) {
    const QString local = static_cast<const Image_Upload&>(*request).binary_uid;
    // The exception ends the handling before anything is changed, so the image keeps its pending
    // mark.
    if (answered_uid.trimmed().isEmpty())
        throw std::runtime_error("The server has named no image");
    const QString& file = App_Config::DB_Instruction_Binary;
    if (answered_uid != local) {
        // If the device already holds an image under the server's uid, the local copy is dropped
        // and the other one kept; renaming would give two images the same uid. Otherwise the image
        // is renamed. Either way it is found under answered_uid from here on.
        if (DAO_Binary::Has_Binary(answered_uid, file)) {
            DAO_Binary::Delete_Binary_By_Binary_Uid(local, file);
        } else {
            DAO_Binary::Update_Binary_Uid(local, answered_uid, file);
        }
        auto& db = operations_db();
        db.RunInTransaction([&] {
            // The step is marked pending again, because the server may know it by the old uid and
            // has to be told the new one.
            db.Execute("UPDATE DO_OC_Report_Row SET photo_uid = ?, pending = 1 WHERE photo_uid = ?", answered_uid,
                       local);
            if (auto record = DAO_OC_Report_Row_Photo::Select_Report_Row_Photo_By_Binary_Uid(local)) {
                record->binary_uid = answered_uid;
                // The record moves by deletion and insertion, as its uid itself changes; without
                // the deletion, the old uid could stay beside the new one.
                DAO_OC_Report_Row_Photo::Delete_Report_Row_Photo_By_Binary_Uid(local);
                db.InsertOrReplace(*record);
            }
            UpdateBinaryUIDS(local, answered_uid);
        });
    }
    // Comes last: if the transaction above throws, the image is still pending and is sent again.
    // It lies in another file, which that transaction does not cover.
    DAO_Binary::Update_Binary_Pending_By_Binary_Uid(answered_uid, false, file);
    return true;
}

bool IH_OC_Sender::photo_answered(const DO_OC_Report_Row_Photo& answer, const Request_Ptr& request) {
    const auto& upload = static_cast<const Row_Photo_Upload&>(*request);
    if (answer.closed == u"1") {
        if (const auto report = DAO_OC_Report_Header::Select_Report_Header_By_Report_Row_Uid_Do(answer.report_row_uid))
            forget_report(report->report_header_uid);
        return true;
    }
    // An answer without a uid confirms the one in the body, which may already differ from the
    // first local one.
    const QString uid = answer.binary_uid.isEmpty() ? upload.photo.binary_uid : answer.binary_uid;
    auto& db = operations_db();
    db.RunInTransaction([&] {
        // No record for a step that is gone.
        if (!DAO_OC_Report_Row::Select_Report_Row_By_Report_Row_Uid(upload.photo.report_row_uid))
            return;
        // The content is that of the upload, and only the uid and the two times come from the
        // answer.
        DO_OC_Report_Row_Photo stored = upload.photo;
        stored.binary_uid = uid;
        stored.created_at = answer.created_at;
        stored.changed_at = answer.changed_at;
        stored.repository_status = Repository_Status::DOWNLOADED;
        stored.pending = false;
        // If the record began as "a", was sent as "b" and is answered as "c", both "a" and "b" are
        // deleted and steps naming either are pointed to "c" and sent again. When all three are
        // equal, nothing is deleted and no step is marked.
        for (const QString& old : {upload.sent_uid, upload.photo.binary_uid})
            if (old != uid) {
                DAO_OC_Report_Row_Photo::Delete_Report_Row_Photo_By_Binary_Uid(old);
                db.Execute("UPDATE DO_OC_Report_Row SET photo_uid = ?, pending = 1 WHERE photo_uid = ?", uid, old);
            }
        db.InsertOrReplace(stored);
    });
    return true;
}
