/*
 * Checks the plain rules behind the report's information form: which colleagues are offered and in
 * what order, how the filters match, which fields are missing and how names and roles are written.
 * The functions take values and return results, so no screen or database is needed. Many cases
 * turn on the difference between a null text, meaning absent, and an empty one.
 */
#include "screens/operations/information/information_rules.h"

using namespace OC_Information_Rules;
using testing::ElementsAre;

namespace {

DO_Mates mate(const QString& code, const QString& group, const QString& orgid = "WIND", const QString& first = "Ana",
              const QString& last = "Ruiz") {
    DO_Mates row;
    row.personid = code;
    row.defaultpersongroup = group;
    // Only a null group leaves the description null, so a colleague without a group cannot match a
    // filter on it.
    row.description = group.isNull() ? QString() : "Zona " + group;
    row.orgid = orgid;
    row.firstname = first;
    row.lastname = last;
    return row;
}

QStringList codes(const std::vector<DO_Mates>& mates) {
    QStringList list;
    for (const DO_Mates& row : mates)
        list << row.personid;
    return list;
}

// Listed out of order on purpose. SOLO has no organisation, GD01 belongs to another one and AMBAS
// to both, parted by a semicolon.
const std::vector<DO_Mates> colleagues{
    mate("ZETA", "NORTE"),          mate("BETA", QString()),     mate("ALFA", "SUR"),
    mate("GAMA", "NORTE"),          mate("DELTA", "ESTE"),       mate("EPSI", QString()),
    mate("SOLO", "SUR", QString()), mate("GD01", "NORTE", "GD"), mate("AMBAS", "SUR", "WIND;GD"),
};

TEST(Colleagues_Offered, own_group_first_by_code_then_the_others_by_group_then_those_of_none) {
    // Only the user's own group is sorted by code, so GAMA comes before ZETA here. In the next
    // call NORTE is one of the others and keeps the order of the list, ZETA before GAMA. SOLO and
    // GD01 drop out.
    EXPECT_THAT(codes(offered_mates(colleagues, "WIND", "NORTE")),
                ElementsAre("GAMA", "ZETA", "DELTA", "ALFA", "AMBAS", "BETA", "EPSI"));
    // Of no group, those of none are the user's own, and come first.
    EXPECT_THAT(codes(offered_mates(colleagues, "WIND", QString())),
                ElementsAre("BETA", "EPSI", "DELTA", "ZETA", "GAMA", "ALFA", "AMBAS"));
    // Nothing chosen: everyone who has an organisation; a group of empty text is a group like any other.
    EXPECT_EQ(offered_mates(colleagues, "", "NORTE").size(), 8);
    // The empty group is not null, so colleagues without a group are not taken as the user's own;
    // NORTE simply comes before SUR.
    EXPECT_THAT(codes(offered_mates(colleagues, "GD", "")), ElementsAre("GD01", "AMBAS"));
}

TEST(Colleagues_Offered, the_filters_combine_and_a_name_filter_hides_who_has_no_full_name) {
    const DO_Mates diego = mate("DSANZ", QString(), "WIND", "Diego", QString());
    const DO_Mates irene = mate("IMORENO", "SUR", "WIND", "Irene", "Moreno");
    struct Case {
        Mate_Filter filter;
        bool diego;
        bool irene;
    };
    // Filters match any part of the text, ignoring case, and all those given must hold. "irene
    // mor" runs across first and last name, and "zona" is found in the description of the group.
    const Case cases[] = {
        {{}, true, true},
        {{.code = "sanz"}, true, false},
        {{.code = "o", .group = "sur"}, false, true},
        {{.group = "sur", .user = "diego"}, false, false},
        {{.user = "e"}, false, true}, // Diego has a first name only
        {{.user = "irene mor"}, false, true},
        {{.group = "zona"}, false, true}, // no group, no description
    };
    for (const Case& c : cases) {
        EXPECT_EQ(matches(diego, c.filter), c.diego) << c.filter.code.toStdString() << c.filter.user.toStdString();
        EXPECT_EQ(matches(irene, c.filter), c.irene) << c.filter.code.toStdString() << c.filter.user.toStdString();
    }
    DO_OT_Search order;
    order.WORKORDER_CODE = "0004200002";
    order.DESCRIPTION = "Revisión del seccionador";
    // The code is found inside the stored one with its leading zeros.
    EXPECT_TRUE(matches(order, {.code = "4200002", .description = "SECCIONADOR"}));
    EXPECT_FALSE(matches(order, {.code = "4200001"}));
    order.DESCRIPTION = QString();
    // A null description does no harm while no description is asked for, but matches no filter on
    // it.
    EXPECT_TRUE(matches(order, {.code = "42"}));
    EXPECT_FALSE(matches(order, {.description = "a"}));
}

TEST(Report_Form, a_withdrawn_level_is_marked_an_absent_one_is_not_but_neither_makes_a_report) {
    const Form complete{.deployment_uid = "D1",
                        .machine_uid = "M1",
                        .technician = "LFERRER",
                        .supervisor = "ENAVARRO",
                        .work_order = "4200001"};
    EXPECT_FALSE(missing(complete).any());

    Form form = complete;
    // An empty deployment is marked as missing. A null one is not marked, yet any() still reports
    // the form as incomplete.
    form.deployment_uid = "";
    EXPECT_TRUE(missing(form).deployment);
    form.deployment_uid = QString();
    EXPECT_FALSE(missing(form).deployment);
    EXPECT_TRUE(missing(form).any());

    form = complete;
    // Blanks alone do not count as a work order.
    form.work_order = "  ";
    EXPECT_TRUE(missing(form).work_order);
    form.full_service = true;
    EXPECT_FALSE(missing(form).any()) << "a full-service user needs no work order";

    // Technician, supervisor and work order are left out here and are reported as missing all the
    // same.
    const Missing empty = missing({.deployment_uid = "", .machine_uid = "", .date_readable = false});
    EXPECT_TRUE(empty.deployment && empty.machine && empty.technician && empty.supervisor && empty.work_order &&
                empty.date);
}

TEST(Report_Form, a_colleague_is_written_last_name_first_and_the_role_is_the_full_service_one_when_named) {
    EXPECT_EQ(colleague_text(mate("LFERRER", "NORTE", "WIND", "Lucía", "Ferrer")), "Ferrer, Lucía (LFERRER)");
    // Without a last name, whether empty or null, the comma goes too.
    EXPECT_EQ(colleague_text(mate("DSANZ", "NORTE", "WIND", "Diego", "")), "Diego (DSANZ)");
    EXPECT_EQ(full_name(mate("DSANZ", "NORTE", "WIND", "Diego", QString())), "Diego");

    const auto module = [](const QString& code, const QString& role, const QString& name) {
        DO_User_Auth::Modulo entry;
        entry.CodigoModulo = code;
        entry.CodigoRol = role;
        entry.NombreRol = name;
        return entry;
    };
    DO_User_Auth user;
    // Only entries of module 2 count, and among them role 5 wins although it comes last. Once its
    // name is emptied the other role of the module is used, and with module 4 alone the result is
    // empty.
    user.Modulos = {module("4", "5", "Otro"), module("2", "3", "Técnico"), module("2", "5", "Servicio completo")};
    EXPECT_EQ(role_name(user), "Servicio completo");
    user.Modulos[2].NombreRol = "";
    EXPECT_EQ(role_name(user), "Técnico");
    user.Modulos = {module("4", "3", "Técnico")};
    EXPECT_EQ(role_name(user), "");
}

} // namespace
