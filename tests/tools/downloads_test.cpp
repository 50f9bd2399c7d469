#include "backend_fixture.h"

#include <set>

namespace {

const QString machines = "kel/scheme/reader/machine/get";

class Downloads : public Backend_Fixture {
protected:
    json download(const QString& path, json body) {
        // emplace leaves a member alone that is already there, so a body with enabled 0 keeps it
        // and asks for the disabled rows.
        body.emplace("user_uid", Users::lucia.alias);
        body.emplace("enabled", 1);
        return ask(path, body);
    }
};

TEST_F(Downloads, pages_follow_the_change_order_and_end_on_an_empty_one) {
    // A change gives the row the newest mark, so machine 1 moves to the end of the list.
    backend.change("machines", 1, {{"machine_txt", "A-01 bis"}});
    const json whole = download(machines, json::object());
    ASSERT_EQ(whole.size(), 26);
    EXPECT_EQ(whole.back()["machine_txt"], "A-01 bis");
    EXPECT_FALSE(whole.back().contains("_location"));
    // Strictly ascending: if two rows shared a mark, a download continuing after that mark could
    // skip one of them.
    for (size_t row = 1; row < whole.size(); ++row)
        EXPECT_LT(whole[row - 1]["changed_at"], whole[row]["changed_at"]);

    // 26 rows in pages of 13 fill two pages exactly, so the end shows only in an empty third.
    EXPECT_EQ(download(machines, {{"page", 1}, {"page_size", 13}}), json(whole.begin(), whole.begin() + 13));
    EXPECT_EQ(download(machines, {{"page", 2}, {"page_size", 13}}), json(whole.begin() + 13, whole.end()));
    EXPECT_EQ(download(machines, {{"page", 3}, {"page_size", 13}}), json::array());
}

TEST_F(Downloads, a_mark_gets_only_what_changed_after_it) {
    const json mark = download(machines, json::object()).back()["changed_at"];
    EXPECT_EQ(download(machines, {{"changed_at", mark}}), json::array());

    backend.change("machines", 7, {{"machine_txt", "A-07 bis"}});
    const json disabled = backend.disable("machines", 8);

    const json changed = download(machines, {{"changed_at", mark}});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0]["machine_txt"], "A-07 bis");
    // A disabled row comes back as its uid alone, and only when asked for with enabled 0.
    EXPECT_EQ(download(machines, {{"changed_at", mark}, {"enabled", 0}}),
              json::array({{{"uid", disabled["machine_uid"]}}}));
    // This path takes its mark as changed_at and answers a date with an error.
    EXPECT_TRUE(download(machines, {{"date", mark}}).contains("error"));
}

TEST_F(Downloads, the_site_choice_counts_from_its_last_page) {
    const auto choose = [&](const char* page, bool last) {
        return ask("kel/scheme/maximo/person/machine/set", {{"usuario", Users::lucia.personid},
                                                            {"user_uid", Users::lucia.alias},
                                                            {"maquinas", page},
                                                            {"last_package", last}});
    };
    choose("ALV.A-07-NAV-1,ALV.A-08-NAV-0", false);
    // Until the last page arrives the choice has no effect: all 26 machines are still served.
    EXPECT_EQ(download(machines, json::object()).size(), 26);

    // The pages add up: of three entries sent in all, two end in 1, and two machines are served.
    const json answer = choose("PDL.P-01-CYL-1", true);
    EXPECT_EQ(backend.row("users", "_upn", Users::lucia.upn)["schema_signature"], answer["hash"]);
    EXPECT_EQ(download("kel/scheme/reader/deployment/get", json::object()).size(), 2);
    EXPECT_EQ(download(machines, json::object()).size(), 2);
    EXPECT_EQ(download("kel/scheme/reader/subsystem/get", json::object()).size(), 36);
    EXPECT_EQ(choose("PDL.P-01-CYL-1", true)["hash"], answer["hash"]);
}

/// What the catalogues and checklists of a user hold: the values of one member of each row served.
struct Served {
    std::set<std::string> checklists, rows_of, documents, alarms, spare_parts, job_links;
};

TEST_F(Downloads, a_choice_of_turbines_is_served_its_checklists_documents_alarms_and_parts_alone) {
    // One job link to a question of each checklist; a link is served only together with its
    // checklist, as the choices below show.
    for (const auto& [link, checklist] : {std::pair{"on A-03", "CL-4102"}, {"on A-07", "CL-4101"}})
        backend.put("checklist_job_links",
                    {{"row_pending_jobs_uid", link},
                     {"row_Uid", backend.row("checklist_rows", "answer_header_uid", checklist)["answer_row_uid"]},
                     {"enabled", 1}});
    const json open{{"user_uid", Users::lucia.alias},
                    {"date", "2017-01-01 00:00:00.000"},
                    {"answer_header_status_uid", "B069D4BF-DFBB-E811-80D5-005056BE6D92"},
                    {"enabled", true}};
    // Asks the path and collects the distinct values of one member; a value that is not a string
    // is kept as its JSON text.
    const auto values = [&](const QString& path, json body, const char* member) {
        std::set<std::string> found;
        for (const json& row : ask(path, body))
            found.insert(row[member].is_string() ? row[member].get<std::string>() : row[member].dump());
        return found;
    };
    const auto served = [&] {
        std::set<std::string> owners;
        // The first seven characters of a row's uid are its checklist, such as CL-4101, so the
        // rows can be compared with the checklists.
        for (const std::string& row : values("kel/checklist/answer/row/sync", open, "answer_row_uid"))
            owners.insert(row.substr(0, 7));
        json links = open;
        links.erase("date");
        // The values are positional, so their order must be that of Served's members.
        return Served{
            values("kel/checklist/answer/header/sync", {{"user_uid", Users::lucia.alias}, {"enabled", true}},
                   "answer_header_uid"),
            owners,
            values("kel/repository/sync/list",
                   {{"user_uid", Users::lucia.alias}, {"outsource_id", "T"}, {"enabled", true}}, "repository_code"),
            values("kel/alarm/sync/list", {{"user", Users::lucia.alias}, {"enabled", true}}, "alarm_code"),
            values("kel/sparepart/sync/list", {{"user", Users::lucia.alias}, {"enabled", true}}, "sparepart_model"),
            values("kel/checklist/answer/row/pending_jobs/sync", links, "row_pending_jobs_uid")};
    };

    const Served everything = served();
    EXPECT_EQ(everything.checklists, (std::set<std::string>{"CL-4101", "CL-4102", "CL-4103", "CL-4104"}));
    EXPECT_EQ(everything.documents.size(), 11);
    EXPECT_EQ(everything.alarms.size(), 8);
    EXPECT_EQ(everything.spare_parts.size(), 8);
    EXPECT_EQ(everything.job_links.size(), 2);

    struct Choice {
        QString turbines;
        std::set<std::string> checklists;
        std::set<std::string> documents_left_out;
        std::set<std::string> alarms_left_out;
        std::set<std::string> spare_parts_left_out;
        std::set<std::string> job_links;
    };
    // For the catalogues only the codes left out are listed: the first choice leaves 8 of 11
    // documents and 7 of 8 alarms, the second 6 documents, 7 alarms and 7 of 8 spare parts.
    const Choice choices[] = {
        {"NAV.ALV.A-07 NAV.ALV.A-08 NAV.ALV.A-09 NAV.ALV.A-10",
         {"CL-4101", "CL-4103"},
         {"MAN-002", "MAN-003", "SEG-011"},
         {"604-GIR"},
         {},
         {"on A-07"}},
        {"CYL.PDL.P-01 CYL.PDL.P-02 CYL.PDL.P-03 CYL.PDL.P-04",
         {},
         {"MAN-001", "MAN-002", "SEG-010", "SEG-011", "INF-207"},
         {"207-MUL"},
         {"6330-C3"},
         {}},
    };
    for (const Choice& choice : choices) {
        SCOPED_TRACE(choice.turbines.toStdString());
        // Takes the place of the previous round's choice, so the rounds do not add up.
        backend.put("site_choices",
                    {{"personid", Users::lucia.personid}, {"machine_codes", choice.turbines.split(' ')}});
        // Works on a copy of the full set. Each erasure must hit exactly one code, or a misspelt
        // one would go unnoticed.
        const auto less = [](std::set<std::string> all, const std::set<std::string>& left_out) {
            for (const std::string& one : left_out)
                EXPECT_EQ(all.erase(one), 1u) << one;
            return all;
        };
        const Served chosen = served();
        EXPECT_EQ(chosen.checklists, choice.checklists);
        EXPECT_EQ(chosen.rows_of, choice.checklists) << "their questions, and no others";
        EXPECT_EQ(chosen.documents, less(everything.documents, choice.documents_left_out));
        EXPECT_EQ(chosen.alarms, less(everything.alarms, choice.alarms_left_out));
        EXPECT_EQ(chosen.spare_parts, less(everything.spare_parts, choice.spare_parts_left_out));
        EXPECT_EQ(chosen.job_links, choice.job_links);
    }

    backend.choose_turbines(Users::lucia, "");
    // The full set returns, so narrowing a choice loses nothing on the server.
    const Served all_chosen = served();
    EXPECT_EQ(all_chosen.checklists, everything.checklists);
    EXPECT_EQ(all_chosen.documents, everything.documents);
    EXPECT_EQ(all_chosen.alarms, everything.alarms);
}

TEST_F(Downloads, a_changed_job_comes_with_all_its_materials) {
    const json since_yesterday{{"user_uid", Users::lucia.alias},
                               {"item", Users::lucia.personid},
                               {"date", "09/03/2026 09:00:00"},
                               {"timezone", "Europe/Madrid"},
                               {"pagesize", "3000"},
                               {"page", "1"}};
    const QString materials = "kel/common/maximo/pending_jobs/materials_update/";
    // Nothing has changed since that date, so the list is empty; a change to the job alone then
    // brings both its materials.
    EXPECT_EQ(ask(materials, since_yesterday)["items"], json::array());

    backend.change("pending_jobs", "1007", {{"status", "CHECKED"}});
    EXPECT_EQ(ask(materials, since_yesterday)["items"].size(), 2);
}

TEST_F(Downloads, files_are_real_documents_and_pictures) {
    const json document = ask("kel/repository/sync/raw/", {{"id", "4"}});
    EXPECT_EQ(document["binary_uid"], "4");
    // A PDF file opens with %PDF and a JPEG with the bytes FF D8, so the first bytes are enough to
    // tell them.
    EXPECT_TRUE(QByteArray::fromBase64(document["binary"].get<QString>().toLatin1()).startsWith("%PDF"));
    EXPECT_TRUE(backend.file("attachment-9001").startsWith("\xFF\xD8"));
    EXPECT_TRUE(ask("kel/repository/sync/raw/", {{"id", "999"}}).contains("Detail"));
}

TEST(Fleet, has_as_many_turbines_as_asked_for) {
    // No fixture here, because the backend needs a fleet size of its own; the device still comes
    // before it, as in the fixture.
    const Test_Device device;
    Test_Backend backend({.turbines = 450});
    EXPECT_EQ(backend.rows("machines").size(), 450);
}

} // namespace
