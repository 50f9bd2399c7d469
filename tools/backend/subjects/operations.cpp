// The critical operations as the device downloads them: catalogues, templates, the technician's reports, the
// detector's files and the pictures.

#include "backend/api/download.h"
#include "backend/api/subject.h"
#include "backend/fleet/files.h"
#include "backend/subjects/structure.h"
#include "test_model/test_model.h"

#include <QSet>

namespace {

// The first is the status of a template, the next two are the types of its two groups, and the
// last two are statuses of a report. They are compared as exact text, so their upper case matters.
const QString published = "965D94EF-48A4-E811-80D3-005056BE6D92";
const QString decommissioning = "502EF21C-FECA-E811-80D5-005056BE6D92";
const QString commissioning = "512EF21C-FECA-E811-80D5-005056BE6D92";
const QString in_discharge = "E97FAE12-068C-E811-80D1-005056BE6D92";
const QString finished_ok = "EB7FAE12-068C-E811-80D1-005056BE6D92";

// The body may list ids as numbers or as text. Both are brought to text, so that 12 and "12" find
// the same row.
QSet<QString> texts_of(const QJsonArray& list) {
    QSet<QString> texts;
    for (const QJsonValue value : list)
        texts.insert(value.isString() ? value.toString() : key_text(value));
    return texts;
}

/// The templates published under the documents that the body names.
Row_Test of_documents(const Call& call) {
    // The ids are gathered once for each call and captured by value. The test then runs for each
    // row without reading the body again, and does not depend on the call.
    const QSet<QString> ids = texts_of(call.body().list("repository_ids"));
    const QString status = call.body().text("template_status_uid");
    return [=](const Row& row) {
        return ids.contains(key_text(row["repository_id"])) && row["template_status_uid"].toString() == status;
    };
}

Row_Test of_templates(const Call& call) {
    const QSet<QString> uids = texts_of(call.body().list("template_header_uids"));
    return [=](const Row& row) { return uids.contains(row["template_header_uid"].toString()); };
}

/// The reports of the user that the body names, and their parts.
QSet<QString> reports_of_user(const Call& call) {
    // Both sides are put in lower case, so "LFERRER" finds the reports stored under "lferrer". The
    // uids that follow from this are compared as they are.
    const QString user = call.body().text("user_uid").toLower();
    QSet<QString> reports;
    for (const Row& report : call.store["oc_reports"].rows())
        if (report["user_uid"].toString().toLower() == user)
            reports.insert(report["report_header_uid"].toString());
    return reports;
}
// Serves for reports and for groups alike, as both carry "report_header_uid".
Row_Test reports_of(const Call& call) {
    return [reports = reports_of_user(call)](const Row& row) {
        return reports.contains(row["report_header_uid"].toString());
    };
}
// A step names its group but not its report or, for this purpose, its user. So the user's reports
// are gathered first, and then the groups that belong to them.
QSet<QString> groups_of_user(const Call& call) {
    const QSet<QString> reports = reports_of_user(call);
    QSet<QString> groups;
    for (const Row& group : call.store["oc_report_groups"].rows())
        if (reports.contains(group["report_header_uid"].toString()))
            groups.insert(group["report_group_uid"].toString());
    return groups;
}
Row_Test groups_of(const Call& call) {
    return
        [groups = groups_of_user(call)](const Row& row) { return groups.contains(row["report_group_uid"].toString()); };
}
// One level further than the steps: from the user to the reports, their groups, their steps, and
// the photos of those steps. The tables are gone through once for each call, not once for each
// photo.
Row_Test photos_of(const Call& call) {
    const QSet<QString> groups = groups_of_user(call);
    QSet<QString> steps;
    for (const Row& step : call.store["oc_report_rows"].rows())
        if (groups.contains(step["report_group_uid"].toString()))
            steps.insert(step["report_row_uid"].toString());
    return [steps](const Row& row) { return steps.contains(row["report_row_uid"].toString()); };
}

/// A detector file, blank while the device's copy is as new as the server's.
Endpoint detector_file(const QString& name) {
    return [name](const Call& call) -> QJsonValue {
        const Record body = call.body();
        body.allows_only({"changed_at"});
        const QString mark = body.text("changed_at");
        // The cut to 19 characters leaves date and time down to the second, and in this form the
        // order of the text is the order of time. A server's mark that ends in ".500" is equal to
        // the device's copy of it once cut; uncut, it would be greater, and the file would be sent
        // on every call. A blank mark is below any other, so the first request gets the data.
        const Row* file = call.store["oc_models"].find(name);
        // The device marks its copy to the second.
        if (!file || (*file)["changed_at"].toString().left(19) <= mark.left(19))
            return QJsonObject{{"data", ""}};
        return QJsonObject{{"data", (*file)["data"]}};
    };
}

void serve(Api& api) {
    // Sets up a table and its download together. The download is taken by value, because the
    // members filled in here differ for each table while several of them share one description.
    const auto table = [&](const QString& path, const QString& name, const QString& uid, Download download) {
        api.table(name, uid);
        download.path = "kel/instruction/" + path + "/sync";
        download.table = name;
        download.uid = uid;
        download.paged = false;
        serve_download(api, download);
    };
    // Three kinds that recur below: one that asks for no member of its own, one that may be told a
    // company, and one limited to the templates that the body lists. What a description does not
    // mention keeps its default.
    const Download by_date{.needs = {}};
    const Download of_company{.may_have = {"outsource_id"}};
    const Download of_template{.needs = {"template_header_uids"}, .scope = of_templates};

    table("personal_protective_equipment", "oc_ppe", "personal_protective_equipment_uid", of_company);
    table("template/header", "oc_templates", "template_header_uid",
          {.needs = {"repository_ids", "template_status_uid"}, .scope = of_documents});
    table("template/group/type", "oc_group_types", "template_group_type_uid", of_company);
    table("report/header", "oc_reports", "report_header_uid", {.scope = reports_of});
    table("report/group", "oc_report_groups", "report_group_uid", {.scope = reports_of});
    table("report/row", "oc_report_rows", "report_row_uid", {.scope = groups_of});
    table("report/row/photo", "oc_report_photos", "binary_uid", {.scope = photos_of});
    table("epi", "oc_epis", "epi_uid", by_date);
    table("loto_tool", "oc_loto_tools", "loto_tool_uid", by_date);
    table("template/group", "oc_template_groups", "template_group_uid", of_template);
    table("template/header/classification", "oc_classifications", "template_header_classification_uid", of_template);
    table("template/row", "oc_template_rows", "template_row_uid", of_template);
    table("template/header/personal_protective_equipment", "oc_template_ppe",
          "template_header_personal_protective_equipment_uid", of_template);
    table("template/header/loto_tool", "oc_template_loto_tools", "template_header_loto_tool_uid", of_template);
    table("template/header/epi", "oc_template_epis", "template_header_epi_uid", of_template);
    table("ds_output_mail_recipient", "oc_mail_recipients", "Ds_output_mail_recipient_uid", by_date);

    // The three paths read the same table, one row each. The names must be those under which the
    // rows are added, or the answer is always blank.
    api.table("oc_models", "name");
    api.post("kel/instruction/ds_model/digital_hub_detect_epis", detector_file("model"));
    api.post("kel/instruction/ds_model/labels", detector_file("labels"));
    api.post("kel/instruction/ds_model/scores", detector_file("scores"));
    api.post("kel/instruction/binary/raw/get", file_download("binary_uid"));
}

// "illustrated" gives the template's step a picture, "photo" asks the technician to take one, and
// "signature" asks for a signature.
struct Step {
    const char* description;
    bool illustrated;
    bool photo;
    bool signature;
};

// The last step is the one that gets a link to the end of the second phase. The large fleet takes
// its texts from here by the index modulo 4, so the list needs at least four steps.
const Step lock_out[] = {
    {"Comunicar al centro de control la parada de la turbina", false, false, false},
    {"Abrir el seccionador de media tensión y colocar el candado", true, true, false},
    {"Verificar ausencia de tensión en el transformador", true, true, false},
    {"Colocar la tarjeta de consignación firmada", false, true, false},
};
// The last step is where the technician arrives from a lock-out that cannot be completed, so the
// confirmation with its signature has to stay at the end.
const Step return_to_service[] = {
    {"Retirar candados y tarjetas de consignación", true, true, false},
    {"Cerrar el seccionador y rearmar la turbina", false, true, false},
    {"Confirmar con el centro de control la puesta en servicio", false, false, true},
};
const Step rotor_lock[] = {
    {"Parar la turbina y avisar al centro de control del bloqueo del rotor", false, false, false},
    {"Orientar el rotor y activar el freno mecánico", true, true, false},
    {"Insertar el pasador de bloqueo del rotor y colocar el candado", true, true, false},
    {"Comprobar que el rotor no gira con el freno liberado", false, true, false},
};
const Step rotor_release[] = {
    {"Retirar el candado y el pasador de bloqueo", true, true, false},
    {"Liberar el freno y arrancar la turbina", false, true, false},
    {"Confirmar con el centro de control la vuelta a servicio", false, false, true},
};
// Also shows a short first phase: of the three steps in all, the second links to the third.
const Step paused[] = {
    {"Pausar la turbina desde el SCADA y avisar al centro de control", false, false, false},
    {"Activar el freno mecánico y comprobar la pausa en el armario de base", true, true, false},
};
// The only step of its phase, so it is first and last at once, and asks for both a photo and a
// signature.
const Step unpaused[] = {
    {"Liberar el freno y devolver la turbina a servicio desde el SCADA", false, true, true},
};

/// What a template asks the technician to show before the steps.
enum class Equipment {
    all,        ///< the protective equipment, the lock-out tools and the wear of the catalogue
    tools_only, ///< the lock-out tools
    // No equipment rows are tied to the template at all.
    none,
};

// Fills the tables for one fleet. The catalogues come first, because the templates refer to the
// equipment by the uids that they leave in the three lists, and the reports come after the
// templates, whose groups and steps they copy.
class Operations_Fleet {
public:
    explicit Operations_Fleet(Fleet& fleet) : fleet_(fleet), store_(fleet.store) {}

    void populate() {
        add_catalogues();
        // A document that is missing is replaced by id 1, the second argument of value, so the
        // templates are made even when the fleet has fewer than three documents.
        const QList<int> documents = published_documents();
        // Only this template asks for the equipment photo. Its uid is kept because the two small
        // reports are made from it.
        const QString first = add_template("Consignación de media tensión", documents.value(0, 1), true);
        add_template("Bloqueo del rotor para trabajos en buje", documents.value(1, 1), false, Equipment::tools_only,
                     rotor_lock, rotor_release);
        // The large fleet's catalogue is made of long templates instead.
        if (!fleet_.plan.large)
            add_template("Pausa segura para inspección de palas", documents.value(2, 1), false, Equipment::none, paused,
                         unpaused);
        add_models();
        add_reports(first);
        if (fleet_.plan.large)
            add_large();
    }

private:
    // Stores a picture of the caption under a new uid and gives that uid, for the row that shows
    // it. The row must hold exactly this uid, which is the name of the stored file.
    QString picture(const QString& caption) {
        const QString uid = fleet_.uid();
        add_picture(store_, uid, caption);
        return uid;
    }

    void add_catalogues() {
        store_["oc_group_types"].put({{"template_group_type_uid", decommissioning},
                                      {"template_group_type_name", "Descargo"},
                                      {"template_group_type_description", "Consignación de la instalación"},
                                      {"template_group_type_color", "#D32F2F"},
                                      {"enabled", true}});
        store_["oc_group_types"].put({{"template_group_type_uid", commissioning},
                                      {"template_group_type_name", "Puesta en servicio"},
                                      {"template_group_type_description", "Retorno a servicio"},
                                      {"template_group_type_color", "#388E3C"},
                                      {"enabled", true}});
        // "tag" is the detector's label for the item. It has to be one of the labels added with
        // the models, and is blank for what the detector does not know, such as the footwear.
        struct Item {
            const char* code;
            const char* tag;
            const char* description;
            bool detectable;
            bool pictured;
        };
        for (const Item& item : {Item{"EPI-01", "helmet", "Casco de seguridad", true, true},
                                 Item{"EPI-02", "harness", "Arnés anticaídas", true, true},
                                 Item{"EPI-03", "gloves", "Guantes dieléctricos", true, false},
                                 Item{"EPI-04", "", "Calzado de seguridad", false, true}}) {
            // The uid is noted for the templates before the row is stored. An item without a
            // picture gets a blank image uid, so both cases reach the device.
            const QString uid = fleet_.uid();
            epis_.append(uid);
            store_["oc_epis"].put({{"epi_uid", uid},
                                   {"epi_code", item.code},
                                   {"tag_digital_hub", item.tag},
                                   {"epi_description", item.description},
                                   {"detectable", item.detectable},
                                   {"epi_img_uid", item.pictured ? picture(item.description) : QString()},
                                   {"enabled", true}});
        }
        // Only the first entry names its type and the rest take it over, so each must have the
        // same three parts in the same order.
        for (const auto& [name, description, pictured] :
             {std::tuple{"Candado de consignación", "Candado de consignación normalizado", true},
              {"Tarjeta de peligro", "Tarjeta de peligro normalizada", false},
              {"Pinza multibloqueo", "Pinza multibloqueo normalizada", true}}) {
            const QString uid = fleet_.uid();
            tools_.append(uid);
            store_["oc_loto_tools"].put({{"loto_tool_uid", uid},
                                         {"loto_tool_name", name},
                                         {"loto_tool_description", description},
                                         {"loto_tool_img_uid", pictured ? picture(name) : QString()},
                                         {"enabled", true}});
        }
        for (const auto& [name, pictured] : {std::pair{"Pantalla facial", true}, {"Ropa ignífuga", false}}) {
            const QString uid = fleet_.uid();
            ppe_.append(uid);
            // The code counts from 1, since this item's uid is already in the list when its size
            // is read. The description repeats the name.
            store_["oc_ppe"].put({{"personal_protective_equipment_uid", uid},
                                  {"personal_protective_equipment_name", name},
                                  {"personal_protective_equipment_description", name},
                                  {"personal_protective_equipment_img", pictured ? picture(name) : QString()},
                                  {"personal_protective_equipment_code", "PPE-" + padded(ppe_.size(), 2)},
                                  {"enabled", true}});
        }
        // The id is one more than the rows already there, so it runs 1, 2 for these two.
        for (const char* address : {"prevencion@torvale.example", "jefe.parque@torvale.example"})
            store_["oc_mail_recipients"].put({{"Ds_output_mail_recipient_id", store_["oc_mail_recipients"].size() + 1},
                                              {"Ds_output_mail_recipient_uid", fleet_.uid()},
                                              {"Ds_output_mail", address},
                                              {"enabled", true}});
    }

    // Documents whose "from_cld" is the text "1" are left out. Sorting makes the choice of
    // documents for the templates depend on their ids and not on the order of the table.
    QList<int> published_documents() const {
        QList<int> ids;
        for (const Row& document : store_["documents"].rows())
            if (document["from_cld"].toString() != "1")
                ids.append(document["repository_id"].toInt());
        std::ranges::sort(ids);
        return ids;
    }

    /// Two phases. When the last step of the lock-out cannot be done, the technician goes straight on to the last step
    /// of the return to service.
    QString add_template(const QString& name, int document, bool checks_equipment, Equipment equipment = Equipment::all,
                         std::span<const Step> first = lock_out, std::span<const Step> second = return_to_service) {
        const QString uid = fleet_.uid();
        // The version is text and goes round from 1 to 4 with the number of templates already
        // stored: the first gets "1", the fourth "4" and the fifth "1" again. The step count
        // covers both phases.
        store_["oc_templates"].put({{"template_header_uid", uid},
                                    {"template_header_name", name},
                                    {"template_header_description", "Procedimiento de " + name.toLower()},
                                    {"template_header_version", QString::number(store_["oc_templates"].size() % 4 + 1)},
                                    {"template_status_uid", published},
                                    {"repository_id", document},
                                    {"steps_count", int(first.size() + second.size())},
                                    {"epi_validation", checks_equipment},
                                    {"enabled", true}});
        // The steps are held back until both phases are complete, because one in the first phase
        // has to name a step of the second, whose uid does not exist yet.
        std::vector<Row> rows;
        // Stays at -1 if the first phase has no steps, and then nothing is linked.
        qsizetype last_of_lock_out = -1;
        int order = 1;
        for (const auto& [phase, type] : {std::pair{first, decommissioning}, {second, commissioning}}) {
            const QString group = fleet_.uid();
            store_["oc_template_groups"].put(
                {{"template_group_id", fleet_.uid()},
                 {"template_group_uid", group},
                 {"template_header_uid", uid},
                 {"template_group_description", type == decommissioning ? "Descargo" : "Puesta en servicio"},
                 {"template_group_type_uid", type},
                 {"template_group_order", order++},
                 {"template_status_uid", published},
                 {"enabled", true}});
            // The order starts again at 1 in each phase, while the groups themselves are numbered
            // 1 and 2.
            int step_order = 1;
            for (const Step& step : phase) {
                const QString step_uid = fleet_.uid();
                // Must come before the step is added: the number of rows is then the index that
                // this step will get. For the lock-out of four steps it is 3. The order is raised
                // in the row below, so it is also too late to test it there.
                if (type == decommissioning && step_order == int(phase.size()))
                    last_of_lock_out = qsizetype(rows.size());
                // The members in braces are worked out from left to right, so the order has
                // already gone up when "mandatory_epi_photo" is reached. Comparing it with 2
                // therefore picks the step of order 1, the first of each phase. Moving one of
                // these two members past the other would change which step asks for the photo.
                rows.push_back({{"template_row_uid", step_uid},
                                {"template_row_description", step.description},
                                {"template_row_order", step_order++},
                                {"template_row_img", step.illustrated ? picture(step.description) : QString()},
                                {"is_following_mandatory", false},
                                {"template_row_photo_option", step.photo},
                                {"signature", step.signature},
                                {"template_group_uid", group},
                                {"template_header_uid", uid},
                                {"template_status_uid", published},
                                {"following_row_uid", QString()},
                                {"mandatory_epi_photo", checks_equipment && step_order == 2},
                                {"enabled", true}});
            }
        }
        // For four steps and then three, index 3 gets the uid of index 6. The second test makes
        // sure that some step follows, since otherwise the step would be linked to itself.
        if (last_of_lock_out >= 0 && qsizetype(rows.size()) > last_of_lock_out + 1)
            rows[size_t(last_of_lock_out)]["following_row_uid"] = rows.back()["template_row_uid"];
        // The rows are complete now and are not used again, so they can be moved into the table.
        for (Row& row : rows)
            store_["oc_template_rows"].put(std::move(row));
        // One counter runs through the three kinds. With all the equipment, the four protective
        // items are 1 to 4, the three tools 5 to 7 and the two wear items 8 and 9; with tools
        // only, the tools are 1 to 3.
        int link = 1;
        // A named empty list lets both sides of the choices below be existing lists, so that the
        // loops go over them without building a temporary one.
        const QStringList none;
        for (const QString& epi : equipment == Equipment::all ? epis_ : none)
            store_["oc_template_epis"].put({{"template_header_epi_uid", fleet_.uid()},
                                            {"epi_uid", epi},
                                            {"template_header_uid", uid},
                                            {"template_header_epi_order", link++},
                                            {"enabled", true}});
        for (const QString& tool : equipment == Equipment::none ? none : tools_)
            store_["oc_template_loto_tools"].put({{"template_header_loto_tool_uid", fleet_.uid()},
                                                  {"template_header_uid", uid},
                                                  {"loto_tool_uid", tool},
                                                  {"template_header_loto_tool_order", link++},
                                                  {"enabled", true}});
        for (const QString& item : equipment == Equipment::all ? ppe_ : none)
            store_["oc_template_ppe"].put({{"template_header_personal_protective_equipment_uid", fleet_.uid()},
                                           {"template_header_uid", uid},
                                           {"template_status_uid", published},
                                           {"personal_protective_equipment_uid", item},
                                           {"template_header_personal_protective_equipment_order", link++},
                                           {"enabled", true}});
        // At most two machine designs are tied to a template, and the counter is already raised
        // when the code is chosen: 1 for the first design, 2 for the second. The codes follow the
        // catalogue's tree, where 121 is technology 1, family 2, task 1, and 231 is technology 2,
        // family 3, task 1. Reordering the families there would give them another meaning.
        int technology = 0;
        for (const Row& design : store_["machine_templates"].rows()) {
            if (technology++ == 2)
                break;
            store_["oc_classifications"].put(
                {{"template_header_classification_id", QString::number(store_["oc_classifications"].size() + 1)},
                 {"template_header_classification_uid", fleet_.uid()},
                 {"template_header_uid", uid},
                 // Maximo's own, of each technology's tree: a generator's brushes, a blade's leading edge.
                 {"classification", technology == 1 ? "121" : "231"},
                 {"machine_template_uid", design["machine_template_uid"]},
                 {"enabled", "1"}});
        }
        return uid;
    }

    void add_models() {
        // The content is bytes and travels as a JSON text, hence the base64. Labels and scores are
        // encoded in the same way as the model.
        const auto model = [&](const QString& name, const QByteArray& content) {
            store_["oc_models"].put({{"name", name}, {"data", QString::fromLatin1(content.toBase64())}});
        };
        // A small real detector, which sees a helmet in a red square, a harness in a green one and gloves in a blue
        // one.
        model("model", Test_Model{}.bytes());
        // The labels are the tags of the protective equipment. The scores below have one line for
        // each label, in the same order, so gloves go with 0.70.
        model("labels", "helmet\nharness\ngloves");
        model("scores", "0.60\n0.55\n0.70\n");
    }

    /// One report of Lucía's under way on the server, and one that she has finished.
    void add_reports(const QString& template_uid) {
        const Row* machine = nullptr;
        // Just fetches the first machine. If there is none the pointer stays null, and no report
        // is made.
        for (const Row& row : store_["machines"].rows()) {
            machine = &row;
            break;
        }
        if (!machine)
            return;
        // The one finished on the turbine a week before the one under way.
        for (const auto& [status, done, started] : {std::tuple{in_discharge, 2, 3}, {finished_ok, 7, 10}})
            add_report(template_uid, *machine, status, done, started);
    }

    // `done` counts steps over both groups together. The template has four steps and three, so 2
    // leaves the report in the middle of its lock-out, and 7 completes it.
    void add_report(const QString& template_uid, const Row& machine, const QString& status, int done,
                    int started_days_ago) {
        const QString uid = fleet_.uid();
        // The ids and the work order codes grow with the number of reports stored, read before
        // this one is added: the first report has id 5000. The codes start from 4,100,000, below
        // those of the orders that the uploads make known to Maximo, which start from 4,200,001.
        store_["oc_reports"].put(
            {{"report_header_uid", uid},
             {"template_header_uid", template_uid},
             {"report_header_start_date", fleet_.days_ago(started_days_ago).toString("yyyy-MM-dd HH:mm:ss.zzz")},
             {"report_header_name", "Consignación de media tensión"},
             {"report_header_description", "Procedimiento de consignación"},
             {"report_header_explanation", "Cambio del transformador"},
             {"workorder_code", "00" + padded(4'100'000 + store_["oc_reports"].size(), 8)},
             {"validation_state", "CORRECT"},
             {"user_uid", "lferrer"},
             {"user_name", "Lucía Ferrer"},
             {"machine_uid", machine["machine_uid"]},
             {"deployment_uid", machine["deployment_uid"]},
             {"report_status_uid", status},
             {"technician", "Ferrer, Lucía (LFERRER)"},
             {"supervisor", "Navarro, Elena (ENAVARRO)"},
             {"enabled", true},
             {"wo_validated", 1},
             {"report_header_id", 5000 + store_["oc_reports"].size()},
             {"closed", "0"}});
        int order = 1;
        int step_number = 0;
        // The report is a copy of its template's groups and steps under new uids, with the
        // template's uids kept beside them. The template therefore has to be stored before, or the
        // report comes out empty.
        for (const Row& group : store_["oc_template_groups"].where("template_header_uid", template_uid)) {
            const QString group_uid = fleet_.uid();
            store_["oc_report_groups"].put({{"report_group_uid", group_uid},
                                            {"report_group_description", group["template_group_description"]},
                                            {"report_group_order", order++},
                                            {"template_group_uid", group["template_group_uid"]},
                                            {"report_header_uid", uid},
                                            {"template_group_type_uid", group["template_group_type_uid"]},
                                            {"user_uid", "lferrer"},
                                            {"enabled", true}});
            for (const Row& step :
                 store_["oc_template_rows"].where("template_group_uid", group["template_group_uid"])) {
                // The step number is not reset from one group to the next. With 2 done, the steps
                // 0 and 1 are completed and all that follow are not.
                const bool completed = step_number++ < done;
                const QString step_uid = fleet_.uid();
                QString photo;
                // A photo exists only for a completed step that asks for one. In the report under
                // way that is one photo, for the second step; in the finished one there are five,
                // as neither the first step nor the last asks for any.
                if (completed && step["template_row_photo_option"].toBool()) {
                    photo = picture(step["template_row_description"].toString());
                    // The picture's uid is used three times: for the file, for this record and for
                    // the step's "photo_uid". This record names the step by the uid that its row,
                    // added next, will have.
                    store_["oc_report_photos"].put({{"binary_uid", photo},
                                                    {"report_row_uid", step_uid},
                                                    {"binary_filename", "2026-01-01 10:00:00.000"},
                                                    {"binary_ext", "jpeg"},
                                                    {"binary_mime", "image/jpeg"},
                                                    {"enabled", true}});
                }
                // Text, order, picture and options are copied, not referred to, so a later change
                // of the template leaves the report as it was. Done and accomplished go together
                // here.
                store_["oc_report_rows"].put({{"report_row_uid", step_uid},
                                              {"report_row_description", step["template_row_description"]},
                                              {"report_row_order", step["template_row_order"]},
                                              {"report_row_accomplished", completed},
                                              {"template_row_uid", step["template_row_uid"]},
                                              {"report_group_uid", group_uid},
                                              {"signature", step["signature"]},
                                              {"user_uid", "lferrer"},
                                              {"photo_uid", photo},
                                              {"template_row_img", step["template_row_img"]},
                                              {"template_row_photo_option", step["template_row_photo_option"]},
                                              {"completed", completed},
                                              {"enabled", true}});
            }
        }
    }

    /// 300 templates of 50 steps, one in three illustrated, and 100 reports of 60 steps.
    void add_large() {
        const QList<int> documents = published_documents();
        std::vector<Step> first;
        std::vector<Step> second;
        // The first 25 steps go to the first phase and the rest to the second. Of the 50, the 17
        // whose index is a multiple of 3 are illustrated, and every other one asks for a photo.
        // The texts repeat the four of the lock-out.
        for (int i = 0; i < 50; ++i)
            (i < 25 ? first : second).push_back({lock_out[i % 4].description, i % 3 == 0, i % 2 == 0, false});
        QString last;
        // The two templates made before count, so the first name here is number 3, and the long
        // template below is the 300th. The documents are shared out in turn. The divisor is at
        // least 1, because without documents the remainder would be a division by zero; the id is
        // then 1.
        while (store_["oc_templates"].size() < 299)
            last = add_template(
                "Procedimiento " + padded(store_["oc_templates"].size() + 1, 3),
                documents.value(store_["oc_templates"].size() % std::max<qsizetype>(documents.size(), 1), 1), false,
                Equipment::all, first, second);
        // Thirty equal steps, used for both phases, make the sixty. The step that they repeat asks
        // for no photo, so these reports add no pictures.
        std::vector<Step> sixty(30, lock_out[0]);
        const QString long_one =
            add_template("Gran revisión", documents.value(0, 1), false, Equipment::all, sixty, sixty);
        // One report for each of the first 100 machines, or for all if there are fewer. Twenty
        // steps are done, which is still within the first phase of thirty.
        int machine = 0;
        for (const Row& row : store_["machines"].rows()) {
            if (machine++ == 100)
                break;
            add_report(long_one, row, in_discharge, 20, 3);
        }
        // Starts from the rows that are there, one for each turbine, and so brings the table to
        // 1000 in all. If it already has that many, nothing is added. The locations begin with
        // "EXTRA." and are numbered by the row count.
        for (int i = store_["ds_email"].size(); i < 1000; ++i)
            store_["ds_email"].put({{"location", "EXTRA." + padded(i, 4)},
                                    {"siteid", "EXT"},
                                    {"jpmail", "jefe." + padded(i, 4) + "@torvale.example"},
                                    {"jbmail", QJsonValue()},
                                    {"staffmail", "prevencion@torvale.example"},
                                    {"staff2mail", QJsonValue()},
                                    {"staff3mail", QJsonValue()}});
    }

    Fleet& fleet_;
    // The store of the same fleet, under a shorter name. Both are references, so the fleet must
    // outlive this object.
    Store& store_;
    // The uids of the three kinds of equipment, in the order in which they were added, which is
    // also their order in a template.
    QStringList epis_;
    QStringList tools_;
    QStringList ppe_;
};

// The object is needed for this one call: its lists of uids are gone afterwards, while the rows
// stay in the fleet's store.
void populate(Fleet& fleet) {
    Operations_Fleet(fleet).populate();
}

// Machines, machine designs and documents are read from the store and not made here, so they have
// to be filled in before. Where they are missing, the templates are still made, but without
// classifications, and there are no reports.
const Subject subject("operations", Stage::inspections, serve, populate);

} // namespace
