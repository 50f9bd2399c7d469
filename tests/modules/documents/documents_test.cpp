/*
 * Checks which documents and alarms are offered for a place in the plant structure, where a
 * document applies, how downloads are marked and what opening a document yields. The fixture
 * stores a shared test structure, and each test ties ids to templates or places with attach()
 * before it queries. Templates say where a document could apply, and links to actual places narrow
 * that down. Contents live in a database apart from the document records, joined by the id written
 * as text.
 */
#include "core/words.h"
#include "modules/assets/module.h"
#include "modules/documents/module.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "modules/documents/queries/document_content.h"
#include "modules/documents/queries/document_reach.h"
#include "modules/documents/queries/filtered_documents.h"
#include "support/assets/test_structure.h"
#include "support/db/test_database.h"
#include "sync/binaries/dao_binary.h"
#include "sync/module.h"

using enum Structure_Level;

namespace {

struct Documents : Database_Test {
    Documents() : Database_Test({install_sync, install_assets, install_documents}) { store_test_structure(); }
};

// The default content is null and stores no content row, which stands for a document not yet
// downloaded. An empty but non-null array would be stored.
DO_KEL_repository stored_document(int id, const QString& extension = "pdf", const QByteArray& base64 = {}) {
    DO_KEL_repository document;
    document.Repository_id = id;
    document.Repository_name = "Manual";
    document.Repository_ext = extension;
    DAO::Insert_Or_Replace(document, App_Config::DB_KEL);

    DO_Binary content;
    content.Binary_uid = QString::number(id);
    content.Binary = base64;
    if (!base64.isNull())
        DAO_Binary::Insert_Binary(content, App_Config::DB_Document_Binary);
    return document;
}

} // namespace

TEST_F(Documents, one_that_is_tied_to_a_site_is_offered_for_no_other) {
    for (const int id : {1, 2, 3})
        attach("repository", id, "machine_template", 21);
    attach("repository", 2, "machine", 11);
    // Document 3 shares template 21 with the others but names deployment 2, where no turbine uses
    // that template. It therefore turns up only in the unfiltered list, as does document 4, which
    // has a place but no template.
    attach("repository", 3, "deployment", 2);
    attach("repository", 4, "machine", 11);

    // The unfiltered list comes last: the others must not depend on its having been read.
    const std::pair<Structure_Selection, Ids> cases[] = {
        {{{machine, 12}}, {1}},  {{{machine, 11}}, {1, 2}},          {{{deployment, 1}}, {1, 2}},
        {{{deployment, 2}}, {}}, {{{machine_template, 21}}, {1, 2}}, {{}, {1, 2, 3, 4}},
    };
    for (const auto& [chosen, documents] : cases)
        EXPECT_EQ(ids_of(result_of(DAO_KEL::Get_Filtered_Documents(selecting(chosen)))), documents);
}

TEST_F(Documents, alarms_follow_templates_only) {
    attach("alarm", 1, "subsystem_template", 52);
    // A link to machine 11 would exclude a document from machine 12, but alarm 1 is still offered
    // there through its template. Alarm 2 names machine 12 directly and is not offered.
    attach("alarm", 1, "machine", 11);
    attach("alarm", 2, "machine", 12);
    EXPECT_EQ(ids_of(result_of(DAO_KEL::Get_Filtered_Alarms(selecting({{machine, 12}})))), Ids{1});
}

TEST_F(Documents, one_applies_where_its_templates_are_used_unless_it_names_its_places) {
    struct Case {
        std::vector<std::pair<const char*, int>> links;
        Ids turbines;
        Ids wind_farms;
    };
    // Template links add up, while place links narrow the result. Templates 21 and 22 together
    // cover turbines 11 to 14, and the link to machine 11 leaves only 11. The link to deployment 2
    // narrows the wind farms but not the turbines, and system 111 without a template gives
    // nothing.
    const Case cases[] = {
        {{{"machine_template", 22}}, {13, 14}, {2}},
        {{{"system_template", 31}, {"system_template_model", 41}}, {11, 12}, {1}},
        {{{"subsystem_model", 61}, {"system_template_model", 43}}, {11, 13}, {1, 2}},
        {{{"subsystem_template", 52}}, {12}, {1}},
        {{{"machine_template", 21}, {"machine_template", 22}, {"machine", 11}}, {11}, {1}},
        {{{"machine_template", 21}, {"subsystem", 1211}, {"system", 131}}, {12}, {1}},
        {{{"system_template", 31}, {"system_template", 32}, {"deployment", 2}}, {11, 12, 13}, {2}},
        {{{"system", 111}}, {}, {}},
    };
    for (int id = 0; const auto& [links, turbines, wind_farms] : cases) {
        // Each case gets a document id of its own, from 1 on, because the links of earlier cases
        // stay in the database.
        ++id;
        for (const auto& [level, level_id] : links)
            attach("repository", id, level, level_id);
        EXPECT_EQ(ids_of(DAO_KEL::Get_Machines_By_Repository_Id(id)), turbines) << id;
        EXPECT_EQ(ids_of(DAO_KEL_Deployment::Get_Deployments_By_Repository_Id(id)), wind_farms) << id;
    }
}

TEST_F(Documents, are_marked_as_downloaded_by_the_uids_of_their_contents) {
    using namespace DAO_KEL_repository;
    for (const int id : {1, 2, 3})
        stored_document(id);

    // The last uid is a piece of SQL that must be compared as plain text and match nothing. Read
    // as part of the statement it would also mark document 2.
    Set_Document_Downloaded_By_Uids(DO_repository::Repository_Status::DOWNLOADED, {"1", "3", "2) OR (1"});

    EXPECT_EQ(Select_Repository_Downloaded().size(), 2);
    EXPECT_EQ(Select_Repository_Not_Downloaded().at(0).Repository_id, 2);
    // An empty list of ids selects no documents rather than all of them.
    EXPECT_TRUE(Select_Repositorys_By_Ids({}).empty());
}

TEST_F(Documents, opening_one_gives_its_pdf_or_says_why_not) {
    // The extension is accepted in any case, and the line break inside the base64 text is skipped:
    // "JVBE" and "Rg==" together decode to "%PDF".
    const Document_Content content = read_document(stored_document(1, "Pdf", "JVBE\r\nRg=="));
    EXPECT_TRUE(content.can_be_shown());
    EXPECT_EQ(content.pdf, "%PDF");

    EXPECT_EQ(read_document(std::nullopt).failure, word("txt_Documento_Asociado"));
    // Document 2 has a record but no content, so the message names it.
    EXPECT_EQ(read_document(stored_document(2)).failure, word("txt_No_Cargar_Documento") + " Manual.");
    // "AAAA" is valid base64, so the extension alone causes this refusal.
    EXPECT_EQ(read_document(stored_document(3, "docx", "AAAA")).failure, word("txt_Error_Formato_Doc") + "docx");
    // The asterisk is outside the base64 alphabet, so the text must be reported as damaged instead
    // of being decoded without it.
    EXPECT_EQ(read_document(stored_document(4, "pdf", "not*base64")).failure, word("txt_Document_Damaged"));
}
