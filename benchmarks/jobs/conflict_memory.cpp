/*
 * Measures how much memory it takes to open the list of conflicts when fifty refused attachments
 * of 3 MB each are stored. The fixture stores them before the first memory reading, so the figure
 * covers opening and drawing the list.
 */
#include "modules/pending_jobs/queries/tables.h"
#include "modules/pending_jobs/rows/write_rows.h"
#include "screens/pending_jobs/conflicts/conflict_manager_mediator.h"
#include "support/figures.h"
#include "support/journey/field_journey.h"

namespace {

constexpr int attachments = 50;
constexpr qsizetype content_bytes = 3 * 1024 * 1024;

/// Many large attachments that Maximo refused.
struct Refused_Attachments : Field_Journey {
    Refused_Attachments() {
        reach_home();
        // 3 MB become exactly 4 MB in base64, so the fifty rows hold 200 MB.
        const QByteArray content = QByteArray(content_bytes, 'x').toBase64();
        base64_mb = double(content.size()) / (1024 * 1024);
        write_db().RunInTransaction([&] {
            for (int number = 0; number < attachments; ++number) {
                Attach_Write_Data write;
                write.PK = QString("a%1").arg(number);
                write.Ownertable = "SR";
                write.Ownerid = "U1006";
                write.Docname = QString("informe %1.pdf").arg(number);
                write.Documentdata = content;
                write.conflict = "BMXAA7901E - Demasiado grande";
                write_db().Insert(write);
            }
        });
    }

    double base64_mb = 0;
};

TEST_F(Refused_Attachments, opening_the_conflicts) {
    resize(tablet);
    // Chosen before the screen opens, so that it opens on the attachments.
    Shared::conflict_Page = Shared::Conflict_Page::Attach;
    const double before = resident_mb();
    const double peak = peak_mb_during([this] {
        open(App_Config::Pending_Conflict_List);
        wait_for("txt_doc_name");
        draw();
    });
    EXPECT_EQ(Conflict_Manager_Mediator::Instance()->slh_Attach_Conflicts.GetDataCount(), attachments);
    // Divided by the size of one attachment: a rise of 4 MB gives 1, and holding all fifty at once
    // would give about 50. A peak below the first reading counts as 0.
    report("jobs.conflict_memory_ratio", std::max(0.0, peak - before) / base64_mb);
}

} // namespace
