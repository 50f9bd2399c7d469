#include "backend_fixture.h"

namespace {

const QString machines = "kel/scheme/reader/machine/get";

class Downloads : public Backend_Fixture {
protected:
    json download(const QString& path, json body) {
        body.emplace("user_uid", Users::lucia.alias);
        body.emplace("enabled", 1);
        return ask(path, body);
    }
};

TEST_F(Downloads, pages_follow_the_change_order_and_end_on_an_empty_one) {
    backend.change("machines", 1, {{"machine_txt", "A-01 bis"}});
    const json whole = download(machines, json::object());
    ASSERT_EQ(whole.size(), 24);
    EXPECT_EQ(whole.back()["machine_txt"], "A-01 bis");
    EXPECT_FALSE(whole.back().contains("_location"));
    for (size_t row = 1; row < whole.size(); ++row)
        EXPECT_LT(whole[row - 1]["changed_at"], whole[row]["changed_at"]);

    EXPECT_EQ(download(machines, {{"page", 1}, {"page_size", 12}}), json(whole.begin(), whole.begin() + 12));
    EXPECT_EQ(download(machines, {{"page", 2}, {"page_size", 12}}), json(whole.begin() + 12, whole.end()));
    EXPECT_EQ(download(machines, {{"page", 3}, {"page_size", 12}}), json::array());
}

TEST_F(Downloads, a_mark_gets_only_what_changed_after_it) {
    const json mark = download(machines, json::object()).back()["changed_at"];
    EXPECT_EQ(download(machines, {{"changed_at", mark}}), json::array());

    backend.change("machines", 7, {{"machine_txt", "A-07 bis"}});
    const json disabled = backend.disable("machines", 8);

    const json changed = download(machines, {{"changed_at", mark}});
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0]["machine_txt"], "A-07 bis");
    EXPECT_EQ(download(machines, {{"changed_at", mark}, {"enabled", 0}}),
              json::array({{{"uid", disabled["machine_uid"]}}}));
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
    EXPECT_EQ(download(machines, json::object()).size(), 24);

    const json answer = choose("PDL.P-01-CYL-1", true);
    EXPECT_EQ(backend.row("users", "_upn", Users::lucia.upn)["schema_signature"], answer["hash"]);
    EXPECT_EQ(download("kel/scheme/reader/deployment/get", json::object()).size(), 2);
    EXPECT_EQ(download(machines, json::object()).size(), 2);
    EXPECT_EQ(download("kel/scheme/reader/subsystem/get", json::object()).size(), 36);
    EXPECT_EQ(choose("PDL.P-01-CYL-1", true)["hash"], answer["hash"]);
}

TEST_F(Downloads, a_changed_job_comes_with_all_its_materials) {
    const json since_yesterday{{"user_uid", Users::lucia.alias},
                               {"item", Users::lucia.personid},
                               {"date", "09/03/2026 09:00:00"},
                               {"timezone", "Europe/Madrid"},
                               {"pagesize", "3000"},
                               {"page", "1"}};
    const QString materials = "kel/common/maximo/pending_jobs/materials_update/";
    EXPECT_EQ(ask(materials, since_yesterday)["items"], json::array());

    backend.change("pending_jobs", "1007", {{"status", "CHECKED"}});
    EXPECT_EQ(ask(materials, since_yesterday)["items"].size(), 2);
}

TEST_F(Downloads, files_are_real_documents_and_pictures) {
    const json document = ask("kel/repository/sync/raw/", {{"id", "4"}});
    EXPECT_EQ(document["binary_uid"], "4");
    EXPECT_TRUE(QByteArray::fromBase64(document["binary"].get<QString>().toLatin1()).startsWith("%PDF"));
    EXPECT_TRUE(backend.file("attachment-9001").startsWith("\xFF\xD8"));
    EXPECT_TRUE(ask("kel/repository/sync/raw/", {{"id", "999"}}).contains("Detail"));
}

TEST(Fleet, has_as_many_turbines_as_asked_for) {
    const Test_Device device;
    Test_Backend backend({.turbines = 450});
    EXPECT_EQ(backend.rows("machines").size(), 450);
}

} // namespace
