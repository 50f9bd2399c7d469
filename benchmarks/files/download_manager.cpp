/*
 * Measures the download window: how the time to open it and select everything grows with the
 * number of documents, and how much memory one download of 50 MB takes. Both tests replace the
 * stored documents, then open the window and select all, and close it again so that the next run
 * can open it.
 */
#include "db/dao.h"
#include "modules/documents/queries/dao_kel_repository.h"
#include "screens/sync/manager/gh_popup_descarga.h"
#include "support/figures.h"
#include "support/journey/field_journey.h"

#include <QRandomGenerator>

namespace {

struct Download_Figures : Field_Journey {
    Download_Figures() {
        stop_after_login();
        sign_in();
        open(App_Config::BV_Home);
        close_pop_ups();
    }

    /// Their names come in no order.
    static void store_documents(int count) {
        // The fixed seed gives the same names in every run, so runs with the same count sort the
        // same list.
        QRandomGenerator random(1);
        std::vector<DO_KEL_repository> documents(count);
        for (int id = 0; DO_KEL_repository & document : documents) {
            // Ids run from 1 to the count, so they stay distinct even when two random numbers
            // agree.
            document.Repository_id = ++id;
            document.Repository_description = "Sustitución de escobillas del generador";
            document.Repository_name =
                QString("DOC-%1 %2.pdf").arg(random.bounded(100'000)).arg(document.Repository_description);
        }
        DAO_KEL_repository::replace_list(documents);
    }

    void open_and_select_all() {
        GH_PopUp_Descarga::Open_PopUp_Descarga(DO_repository::Module::DOC);
        draw();
        tap("btn_Descargar");
        draw();
    }

    double select_all_ms(int documents) {
        store_documents(documents);
        const double time = milliseconds_of([this] { open_and_select_all(); });
        // The count on the button shows that every document was selected, as in "Descargar
        // (1000)".
        EXPECT_EQ(read("btn_Descargar_Seleccion"), QString("Descargar (%1)").arg(documents));
        tap("btn_Close");
        return time;
    }
};

TEST_F(Download_Figures, select_growth) {
    select_all_ms(1'000); // compiles the templates
    report("files.select_growth",
           median_ratio(7, [this] { return select_all_ms(10'000); }, [this] { return select_all_ms(1'000); }));
}

TEST_F(Download_Figures, memory_ratio) {
    constexpr qint64 bytes = 50 * 1024 * 1024;
    // Base64 turns each started group of three bytes into four characters: 52,428,800 bytes make
    // 17,476,267 groups, so 69,905,068 characters.
    constexpr qint64 base64_size = (bytes + 2) / 3 * 4;
    // "1" is the id that store_documents(1) gives to its only document.
    backend.set_file_size("1", bytes);
    report("files.memory_ratio", median_of(3, [this] {
               auto& contents = database(App_Config::DB_Document_Binary);
               // Emptied for each run, so the length read below can only belong to the file just
               // downloaded.
               contents.DeleteAll<DO_Binary>();
               store_documents(1);
               open_and_select_all();

               // Taken with the window already open, so its own memory is left out.
               const double before = resident_mb();
               const double peak = peak_mb_during([this] {
                   tap("btn_Descargar_Seleccion");
                   wait_until([this] { return read("txt_Complete") == "1/1"; });
               });
               EXPECT_EQ(contents.Scalar<qint64>("SELECT length(Binary) FROM DO_Binary"), base64_size);
               tap("btn_Close");
               // A rise of 200 MB gives about 3, that is, three times the encoded file.
               return (peak - before) * 1024 * 1024 / base64_size;
           }));
}

} // namespace
