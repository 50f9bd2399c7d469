/*
 * Checks the text that names a write in the notices. Two helpers build a write with just the
 * fields the text needs, and Get_Data_Info joins its mode, its kind and its job; the spaces at the
 * joins are part of what is checked.
 */
#include "core/app_config.h"
#include "core/words.h"
#include "modules/pending_jobs/rows/attachment_rows.h"
#include "modules/pending_jobs/write_back_fixture.h"
#include "screens/pending_jobs/notices/write_notices.h"

namespace {

struct Write_Subjects : Write_Back_Fixture {
    // The expected texts are in English. SetLang is static, so the destructor puts Spanish back
    // for later tests.
    Write_Subjects() { LocalizationManager::SetLang(App_Config::Language_en_US); }
    ~Write_Subjects() override { LocalizationManager::SetLang(App_Config::Language_es_ES); }
};

std::shared_ptr<Maximo_Write_Data> job_write(Write_Mode mode, const QString& ticket) {
    auto write = std::make_shared<Pending_Write_Data>();
    write->mode = mode;
    write->Ticketid = ticket;
    return write;
}

std::shared_ptr<Maximo_Write_Data> attachment_write(Write_Mode mode, const QString& table, const QString& owner) {
    auto write = std::make_shared<Attach_Write_Data>();
    write->mode = mode;
    write->Ownertable = table;
    write->Ownerid = owner;
    return write;
}

TEST_F(Write_Subjects, join_their_pieces_as_they_stand) {
    const DO_Pending existing = existing_job();
    // Mode 7 has no name and gives no prefix. An SR owner is shown by the ticket of its stored
    // job, or by its own id when no job is found, as with 701999. For WORKORDER the id 4711 is
    // left out, and in a conflict just the mode remains.
    const std::tuple<std::shared_ptr<Maximo_Write_Data>, bool, QString> cases[] = {
        {job_write(Write_Mode::Modify, "1234"), false, "(Modify)  Pending Work 1234"},
        {job_write(Write_Mode::Create, ""), true, "(Create)  Pending Work "},
        {job_write(Write_Mode(7), "1234"), false, " Pending Work 1234"},
        {attachment_write(Write_Mode::Create, "SR", existing.Ticketuid), true,
         "(Create)  Attach on pending work " + existing.Ticketid},
        {attachment_write(Write_Mode::Create, "SR", "701999"), false, "(Create)  Attach on pending work 701999"},
        {attachment_write(Write_Mode::Delete, "WORKORDER", "4711"), false, "(Delete)  Attach on WO "},
        {attachment_write(Write_Mode::Delete, "WORKORDER", "4711"), true, "(Delete) "},
    };
    for (const auto& [write, in_conflict, expected] : cases)
        EXPECT_EQ(Data_Write_OK_Manager::Get_Data_Info(*write, in_conflict), expected) << expected.toStdString();
}

} // namespace
