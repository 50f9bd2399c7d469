/*
 * Drives three search pop-ups, for classifications, locations and job plans, from a small host
 * scene over rows written to the local database. Each test shows a picker, narrows or descends by
 * typing and tapping, and compares the listed codes in order. A choice travels back through a
 * mediator callback, which stores it in the scene and hides the pop-up. The fixture signs in and
 * opens the scene before it inserts the classification tree; job plans and locations are added by
 * the tests that need them.
 */
#include "core/shared.h"
#include "db/dao.h"
#include "screens/assets/pickers/ih_search_clasification.h"
#include "screens/assets/pickers/ih_search_jobplan.h"
#include "screens/assets/pickers/ih_search_system.h"
#include "support/journey/field_journey.h"

using testing::ElementsAre;

namespace {

class Job_Form : public Handler {
    Q_OBJECT

public:
    CONTROL(IH_Search_Clasification, classifications)
    CONTROL(IH_Search_System, locations)
    CONTROL(IH_Search_Jobplan, plans)

    QString chosen;

private:
    // Each callback hides its own picker after storing the choice; the check that no pop-up
    // remains after a selection rests on that.
    void Start() override {
        classifications.Mediator_Register([this](const DO_Clasification& row, auto&) {
            chosen = row.Clasificacion;
            classifications.Hide_Search_Clasification();
        });
        locations.Mediator_Register([this](const DO_Location& row, auto&) {
            chosen = row.Location;
            locations.Hide_Search_System();
        });
        plans.Mediator_Register([this](const QString& jpnum, auto&) {
            chosen = jpnum;
            plans.Hide_Search_Jobplan();
        });
    }
};

struct Pickers : Field_Journey {
    Pickers() {
        add_scene<Job_Form>("Job_Form");
        stop_after_login();
        sign_in();
        open("Job_Form");

        // The tree is 100 > 110 > (111, 11-B) and 100 > 120 > 121. 11-B has only an English
        // description, so finding it as "Yaw brake" shows that text standing in for the empty
        // Spanish one.
        classification("100", "", "Eólica");
        classification("110", "100", "Góndola");
        classification("111", "110", "Revisión de la multiplicadora");
        classification("11-B", "110", "", "Yaw brake");
        classification("120", "100", "Torre");
        classification("121", "120", "Escalera");
    }

    static SQLiteConnection& db() { return database(Shared::READ_DB_NAME); }
    static Job_Form& form() { return *find_in_scene<Job_Form>(); }

    // Static, as is plan(), so that the captureless lambdas given to RunInTransaction can call it.
    static void classification(const QString& code, const QString& parent, const QString& es, const QString& en = "") {
        db().Execute("INSERT INTO DO_Clasification (Clasificacion, Parent, Description_es, Description_en) "
                     "VALUES (?, ?, ?, ?)",
                     code, parent, es, en);
    }
    static void plan(const QString& jpnum, const QString& technology, const QString& description) {
        db().Execute("INSERT INTO DO_Jobplan (Jobplanid, Jpnum, Tecnologia, Desjobplan_es) VALUES (?, ?, ?, ?)", jpnum,
                     jpnum, technology, description);
    }

    // The order counts: ElementsAre compares the codes in the sequence in which they are listed.
    QStringList codes() {
        draw();
        return read_all("txt_code");
    }
};

TEST_F(Pickers, a_classification_is_picked_two_levels_down) {
    form().classifications.Show_Search_Clasification("100");
    EXPECT_THAT(codes(), ElementsAre("110", "120"));
    // Both listed nodes have children, so neither offers a selection; only leaves do.
    EXPECT_FALSE(shows("btn_Select"));
    with_text("Torre").tap("btn_leafs");
    EXPECT_THAT(codes(), ElementsAre("121"));

    // Back at the root, neither the search nor the rows of the node that was left come back.
    type("IF_Search_Desc", "esc");
    tap_text("(100) Eólica");
    EXPECT_EQ(read("IF_Search_Desc"), "");
    // 121 also begins with 12, but it lies a level below the root's children and must not appear.
    type("IF_Search_Code", "12");
    EXPECT_THAT(codes(), ElementsAre("120"));

    // Leaves 110 as the only row, so the tap that follows needs no text to pick one.
    type("IF_Search_Code", "11");
    tap("btn_leafs");
    EXPECT_THAT(read_all("crumb"), ElementsAre("(100) Eólica", "(110) Góndola"));
    picture("classification-tree");
    with_text("Yaw brake").tap("btn_Select");
    EXPECT_EQ(form().chosen, "11-B");
    EXPECT_EQ(pop_up_count(), 0);
}

TEST_F(Pickers, a_classification_is_found_without_accents) {
    form().classifications.Show_Search_Clasification("100");
    tap("btn_General_Tab");
    wait_for_text("Escalera");
    picture("classification-list");
    // The route covers the ancestors: both leaves match through their parent Góndola, typed here
    // without its accent.
    type("IF_Search_Route", "gondola");
    EXPECT_THAT(codes(), ElementsAre("111", "11-B"));
    // The route filter still holds, so a row must satisfy both fields.
    type("IF_Search_Desc", "REVISION");
    EXPECT_THAT(codes(), ElementsAre("111"));
    tap("btn_Select");
    EXPECT_EQ(form().chosen, "111");

    form().classifications.Show_Search_Clasification("not stored");
    EXPECT_THAT(codes(), ElementsAre());
}

TEST_F(Pickers, the_pages_of_a_node_that_was_left_are_dropped) {
    db().RunInTransaction([] {
        for (int child = 0; child < 95; ++child)
            classification(QString::number(1000 + child), "120", "Tramo");
    });
    // The second call comes before anything is drawn or awaited, while 120 has 96 children to
    // load; none of them may end up among the two of 110.
    form().classifications.Show_Search_Clasification("120");
    form().classifications.Show_Search_Clasification("110");
    EXPECT_THAT(codes(), ElementsAre("11-B", "111"));
}

TEST_F(Pickers, a_job_plan_beyond_the_first_200_is_found_with_or_without_accents) {
    db().RunInTransaction([] {
        for (int number = 1000; number < 1250; ++number)
            plan(QString::number(number), "WIND", "Engrase de rodamientos");
        // Only 2000 can match: 2001 has another technology, and the plan numbered 0 is expected to
        // be left out although its technology and description fit.
        plan("2000", "WIND", "Revisión del freno");
        plan("2001", "PV", "Revisión del inversor");
        plan("0", "WIND", "Revisión sin número");
    });
    form().plans.Show_Search_Jobplan("WIND");
    wait_for_text("Engrase");
    EXPECT_EQ(form().plans.SLH_Jobplans.Cells_Count(), 200);
    picture("job-plans");

    for (const char* typed : {"revisión", "REVISION"}) {
        type("IF_Search_Desc", typed);
        EXPECT_THAT(codes(), ElementsAre("2000")) << typed;
    }
    // The description typed last still applies, so the 1000 to 1249 plans match by number but not
    // by text.
    type("IF_Search_Jpnum", "1");
    EXPECT_THAT(codes(), ElementsAre());
    type("IF_Search_Jpnum", "20");
    tap("btn_Select");
    EXPECT_EQ(form().chosen, "2000");
}

TEST_F(Pickers, a_location_with_children_can_be_opened_or_chosen) {
    db().Execute("INSERT INTO DO_Location (Location_id, Parentid, Location, Parent, Description, Orgid, Siteid) VALUES "
                 "(1, '0', 'ALV.A07', 'ALV', 'Aerogenerador', 'WIND', 'NAV'), "
                 "(2, '1', 'ALV.A07.GO', 'ALV.A07', 'Góndola', 'WIND', 'NAV'), "
                 "(3, '1', 'ALV.A07.TO', 'ALV.A07', 'Torre', 'WIND', 'NAV'), "
                 "(4, '2', 'ALV.A07.GO.MU', 'ALV.A07.GO', 'Multiplicadora', 'WIND', 'NAV')");
    form().locations.Show_Search_System("ALV.A07", true);
    with_text("Góndola").tap("btn_leafs");
    EXPECT_THAT(codes(), ElementsAre("ALV.A07.GO.MU"));
    tap_text("(ALV.A07) Aerogenerador");
    picture("locations");
    // Góndola has a child and can still be chosen, unlike a classification with children.
    with_text("Góndola").tap("btn_Select");
    EXPECT_EQ(form().chosen, "ALV.A07.GO");

    form().locations.Show_Search_Machines();
    EXPECT_THAT(codes(), ElementsAre("ALV.A07"));
    EXPECT_FALSE(shows("btn_General_Tab"));
}

} // namespace

#include "pickers_test.moc"
