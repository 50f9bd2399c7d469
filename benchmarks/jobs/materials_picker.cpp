/*
 * Compares a fruitless search in the materials picker with the bare database query behind it, and
 * records how long the event loop stands still during the search. The fixture signs in, stores the
 * materials, opens the picker and switches to the master tab, waiting for each search to end
 * before it goes on. Each picker search then types a new text, commits it and waits for the
 * emptied list, while the bare query runs directly on the calling thread.
 */
#include "core/shared.h"
#include "db/dao.h"
#include "modules/pending_jobs/queries/material_search.h"
#include "screens/pending_jobs/materials/ih_add_pending_material.h"
#include "support/figures.h"
#include "support/journey/field_journey.h"

#include <QElapsedTimer>
#include <QTimer>

using namespace std::chrono_literals;

namespace {

constexpr int materials = 200'000;
const QString nowhere = "tornillería de titanio";

/// A search of the whole master that finds nothing, so that every material is looked at.
struct Materials_Figures : Field_Journey {
    Materials_Figures() {
        add_scene("Job_Form");
        stop_after_login();
        sign_in();
        open("Job_Form");

        std::vector<DO_Material> rows(materials);
        for (int number = 0; DO_Material & row : rows) {
            row.Itemnum = QString::number(100'000 + number);
            row.Desitem_es = QString("Válvula de retención, ref. %1").arg(number);
            row.Desitem_en = QString("Check valve, ref. %1").arg(number);
            row.Issueunit = "UD";
            // Every fiftieth material, 4,000 in all, gets the status 03. The number moves on here,
            // after its last use in the row.
            row.Status = number++ % 50 ? "ACTIVE" : "03";
        }
        database(Shared::READ_DB_NAME).InsertAll(rows);

        resize(tablet);
        picker = IH_Add_Pending_Material::Show_Select_Materials({}, [](const auto&) {});
        draw();
        wait_until([this] { return !picker->searching(); });
        // The bare query also searches the master tab; on another tab the two times would not be
        // comparable.
        tap("btn_Master");
        wait_until([this] { return !picker->searching(); });
    }

    /// From the end of the edit to the emptied list drawn; `stall` gets the longest turn of the event loop meanwhile.
    double search_ms(double& stall) {
        // Upper and lower case alternate, so the text differs from the previous edit while the
        // words searched for stay the same.
        type("IF_Filter_Material_Description", ++edits % 2 ? nowhere : nowhere.toUpper());
        QElapsedTimer since_tick;
        qint64 longest = 0;
        QTimer ticker;
        // restart() returns the milliseconds since the last tick, so a blocked event loop shows up
        // as one long gap.
        ticker.callOnTimeout([&] { longest = std::max(longest, since_tick.restart()); });
        ticker.start(1ms);
        since_tick.start();
        const double taken = milliseconds_of([this] {
            picker->IF_Filter_Material_Description.commit();
            wait_until([this] { return !picker->searching(); });
            draw();
        });
        // The gap after the last tick is closed by no further tick, so it is compared separately.
        stall = double(std::max(longest, since_tick.elapsed()));
        EXPECT_EQ(picker->SL_Materials.GetItemCount(), 0);
        return taken;
    }

    /// The same statement, run at once on the caller's thread.
    static double bare_ms() {
        // The statement is built before the clock starts, leaving only the query and its check in
        // the time.
        const auto statement = Material_Search::statement(Material_Search::Tab::master, "", nowhere);
        return milliseconds_of([&] {
            EXPECT_TRUE(database(Shared::READ_DB_NAME).Query<DO_Material>(statement.sql, statement.values).empty());
        });
    }

    QPointer<IH_Add_Pending_Material> picker;
    int edits = 0;
};

TEST_F(Materials_Figures, a_search_that_finds_nothing) {
    std::vector<double> stalls;
    report("jobs.materials_ratio", median_ratio(
                                       7,
                                       [&] {
                                           double stall = 0;
                                           const double taken = search_ms(stall);
                                           stalls.push_back(stall);
                                           return taken;
                                       },
                                       [] { return bare_ms(); }));
    std::ranges::sort(stalls);
    // The middle of the sorted stalls: seven values give index 3.
    report("jobs.materials_stall_ms", stalls[stalls.size() / 2]);
}

} // namespace
