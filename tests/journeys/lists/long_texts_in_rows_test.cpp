/*
 * Lays out one cell for each entry of a table of row kinds and reads the finished geometry back.
 * An entry pairs a QML file with a factory for its handler; the fixture joins the two inside the
 * window, and two helpers inspect the result, one for buttons out of reach sideways and one for
 * texts reported as truncated. The first test fills the labels with very long names at both window
 * sizes, the second with short values that must stay whole. The handler gets its texts before the
 * item is made and must outlive it, because the item holds a pointer to it.
 */
#include "screens/assets/pickers/picker_row.h"
#include "screens/checklists/answers/cells/slch_cld_information.h"
#include "screens/checklists/answers/cells/slch_cld_title.h"
#include "screens/checklists/answers/filters/ih_cld_listables.h"
#include "screens/checklists/editor/classification/gh_cld_question_row_classification.h"
#include "screens/checklists/editor/photos/slch_cld_answer_photo.h"
#include "screens/checklists/editor/references/attachment_cells.h"
#include "screens/checklists/menu/slch_cld_answer_header.h"
#include "screens/documents/cells/slch_alarm.h"
#include "screens/documents/cells/slch_repository_document.h"
#include "screens/documents/cells/slch_sparepart.h"
#include "screens/login/sites/slch_location_element.h"
#include "screens/login/user_change/gh_user_change.h"
#include "screens/notifications/list/slch_notificacion.h"
#include "screens/operations/epis/gh_popup_justification.h"
#include "screens/operations/epis/slch_oc_epi.h"
#include "screens/operations/epis/slch_oc_loto_tool.h"
#include "screens/operations/information/gh_oc_ot_list_search.h"
#include "screens/operations/information/gh_oc_selector_mates.h"
#include "screens/operations/menu/slch_oc_inprogress.h"
#include "screens/operations/menu/slch_oc_master.h"
#include "screens/operations/menu/slch_oc_sent.h"
#include "screens/pending_jobs/conflicts/slch_conflicts.h"
#include "screens/pending_jobs/editor/attachments/slch_report_attach.h"
#include "screens/pending_jobs/editor/ih_general_data_pending.h"
#include "screens/pending_jobs/list/slch_pending.h"
#include "screens/pending_jobs/materials/ih_add_pending_material.h"
#include "screens/pending_jobs/row_pop_up/gh_pending_job_classification.h"
#include "screens/pending_jobs/row_pop_up/gh_pending_job_pop_up.h"
#include "screens/shell/header/gh_ruta.h"
#include "screens/shell/settings/gh_locations.h"
#include "screens/support/form/slch_sat_document.h"
#include "screens/support/list/slch_sat_closed.h"
#include "screens/support/list/slch_sat_open.h"
#include "screens/support/service_now/slch_sn_attachment.h"
#include "screens/sync/manager/gh_celda.h"
#include "screens/sync/outbox/sh_pending_sending_download_manager.h"
#include "support/journey/items.h"
#include "support/journey/journey.h"
#include "ui/theme/theme.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

namespace {

/// A kind of row or header, and how to make a handler for it. Every part of the row is shown, but for those that only
/// ever show `instead` of the others; every text is long, but for those `made_here` from the row's numbers and dates.
/// A row lies within the margins of its page, and a header from one side of the window to the other.
struct Row_Kind {
    QString qml;
    // Called anew for each case, so that no text or visibility set for one case carries over to
    // the next.
    std::function<std::unique_ptr<Handler>()> make;
    // Object names of labels. These get a fixed date and time in place of the text under test.
    QStringList made_here = {};
    // Object names of the parts to hide. They are compared exactly, and a name that matches no
    // part has no effect.
    QStringList instead = {};
    // Taken off both sides: with an inset of 16 in a window 400 wide, a row would run from 16 to
    // 384 and be 368 wide.
    double inset = Theme::margin;
};

// For handlers whose constructor takes an argument, given as null here; `plain_kind` is for those
// made without one. The cell's type is fixed by the template, so the factory captures nothing. The
// braces leave out `inset`, which then keeps its default.
template <class Cell>
Row_Kind kind(const QString& qml, const QStringList& made_here = {}, const QStringList& instead = {}) {
    return {qml, [] { return std::make_unique<Guarded<Cell>>(nullptr); }, made_here, instead};
}
template <class Cell>
Row_Kind plain_kind(const QString& qml, const QStringList& made_here = {}, const QStringList& instead = {}) {
    return {qml, [] { return std::make_unique<Guarded<Cell>>(); }, made_here, instead};
}

// Both tests walk the whole table, so one more line here puts a new kind of row under both checks.
const Row_Kind row_kinds[] = {
    kind<SLCH_CLD_Filter_Option>("Checklists/FilterChoiceCell.qml"),
    kind<SLCH_CLD_Title>("Checklists/TitleCell.qml"),
    kind<SLCH_CLD_Answer_Photo>("Checklists/AnswerPhotoCell.qml"),
    kind<SLCH_CLD_Answer_Header>("Checklists/ChecklistCell.qml", {"txt_Checklist_Percentage"}),
    kind<SLCH_Row_Pending_Job>("PendingJobs/RowJobCell.qml", {}, {"btn_Delete_Pending_Job", "btn_Cancel_Pending_Job"}),
    plain_kind<SLCH_Material>(SLCH_Material::qml),
    plain_kind<SLCH_Pending>("PendingJobs/JobCell.qml"),
    plain_kind<SLCH_Write_Pending>("PendingJobs/JobConflictCell.qml"),
    plain_kind<SLCH_User_Info_Location>("Shell/WindFarmCell.qml"),
    kind<SLCH_SAT_Closed>("Support/SatSentCell.qml"),
    kind<SLCH_SAT_Open>("Support/SatOpenCell.qml"),
    kind<SLCH_OC_Master>("Operations/MasterCell.qml"),
    kind<SLCH_OC_InProgress>("Operations/InProgressCell.qml"),
    kind<SLCH_OC_Sent>("Operations/SentCell.qml"),
    kind<SLCH_Mates>("Operations/MateCell.qml"),
    kind<SLCH_OC_OT_Search>("Operations/WorkOrderCell.qml"),
    plain_kind<SLCH_Alarm>("Documents/AlarmCell.qml"),
    plain_kind<SLCH_CLD_Information>("Checklists/InformationCell.qml"),
    plain_kind<SLCH_CLD_SubTitle>("Checklists/SubtitleCell.qml"),
    plain_kind<SLCH_Celda_Documento>("Checklists/ReferenceDocumentCell.qml"),
    plain_kind<SLCH_Celda_Imagen>("Checklists/ReferenceImageCell.qml"),
    plain_kind<Proposed_Classification_Cell>("Checklists/ProposedClassificationCell.qml"),
    plain_kind<SLCH_Repository_Document>("Documents/DocumentCell.qml"),
    plain_kind<SLCH_Sparepart>("Documents/SparePartCell.qml"),
    kind<SLCH_Location_Element>("Login/LocationCell.qml", {"txt_children"}),
    plain_kind<SLCH_Notificacion>("Notifications/CommunicationCell.qml"),
    plain_kind<SLCH_Missing_EPI>(SLCH_Missing_EPI::qml),
    plain_kind<SLCH_OC_Loto_Tool>(SLCH_OC_Loto_Tool::qml),
    plain_kind<SLCH_Report_Attach>("PendingJobs/AttachmentCell.qml"),
    kind<SLCH_Pending_Material>("PendingJobs/MaterialLine.qml"),
    plain_kind<SLCH_Attach_Conflict>("PendingJobs/AttachmentConflictCell.qml"),
    plain_kind<SLCH_Pending_Jobs_Master>(SLCH_Pending_Jobs_Master::qml),
    plain_kind<SLCH_Picker_Row>(SLCH_Picker_Row::qml),
    kind<SLCH_SAT_Document>("Support/SatDocumentCell.qml"),
    plain_kind<SLCH_SN_Attachment>("Support/AttachmentCell.qml"),
    plain_kind<GH_Celda_Fichero>("Sync/FileCell.qml"),
    plain_kind<GH_Celda_Fichero_Group>("Sync/FileGroupCell.qml"),
    kind<SLCH_Sending_Pending>("Sync/OutboxModuleCell.qml"),
    plain_kind<SLCH_Sending_Pending_Feedback>("Sync/OutboxKindCell.qml"),
    plain_kind<SLCH_User_Change_Module>("Login/UserChangeCell.qml"),
    kind<SLCH_OC_Epi>(SLCH_OC_Epi::qml),
    [] {
        // The helper has no parameter for the inset, so the header is made with the page's margin
        // and loses it before it enters the table.
        Row_Kind header = plain_kind<GH_Ruta>("Shell/SceneHeader.qml", {"txt_Download_Alert"});
        header.inset = 0;
        return header;
    }(),
};

/// What the server may send as a name: long, in one word or in many.
const QString long_texts[] = {"WTG-" + QString(300, 'W'), QString("Parque eólico de la sierra ").repeated(12)};

// A scene is open before the body of a test runs. `lay_out` takes the QML engine from the window's
// content item and hangs each row on that same item.
struct Long_Texts : Journey {
    Long_Texts() {
        add_scene("Blank");
        open("Blank");
    }

    /// The row laid out as its page lays it out.
    std::unique_ptr<QQuickItem> lay_out(const Row_Kind& kind, Handler& handler) {
        // The table's paths are relative to the module: "Checklists/TitleCell.qml" becomes
        // "qrc:/qt/qml/Torvale/Checklists/TitleCell.qml".
        QQmlComponent component(qmlEngine(window().contentItem()), QUrl("qrc:/qt/qml/Torvale/").resolved(kind.qml));
        // Both are handed over as initial properties, so that the cell is not completed without
        // its handler. `parent` is the visual parent, which puts the row in the window;
        // `out_of_reach` needs that for its scene coordinates and for `row.window()`.
        QObject* made =
            component.createWithInitialProperties({{"handler", QVariant::fromValue<QObject*>(&handler)},
                                                   {"parent", QVariant::fromValue<QObject*>(window().contentItem())}});
        // A cell that cannot be created is recorded as a failure without ending the test. The
        // caller gets null, must check for it, and goes on with the next case.
        if (!made)
            ADD_FAILURE() << kind.qml.toStdString() << ": " << component.errorString().toStdString();
        // A visual parent does not own its children, so the caller does: when the pointer goes,
        // the row leaves the window and the next case starts without it.
        std::unique_ptr<QQuickItem> row(static_cast<QQuickItem*>(made));
        if (row) {
            row->setZ(1000);
            row->setX(kind.inset);
            row->setWidth(window().width() - 2 * kind.inset);
            // Read after the width is set, since the height of wrapped text depends on it. The
            // value is stored as a number.
            row->setHeight(row->implicitHeight());
            // Qt Quick layouts place their children when the scene is polished for a frame, so
            // positions mean nothing until then.
            draw();
        }
        return row;
    }
};

/// The controls of the row that lie beyond its sides or the window's.
QStringList out_of_reach(QQuickItem& row) {
    // Half a pixel of slack on each side, for edges that fall between whole pixels.
    constexpr double rounding = 0.5;
    // The part of the row that is inside the window. Were a row wider than the window, its own
    // sides would prove nothing, so the window's edge counts there.
    const QRectF bounds = row.mapRectToScene(row.boundingRect()) & QRectF({}, row.window()->size());
    QStringList out;
    // The class is matched by name because it belongs to Qt's private API; buttons derived from
    // it, in C++ or in QML, match too. The row is left out, as a cell may itself be a button.
    for (const QQuickItem* control : Items::matching(
             row, [&](const QQuickItem& item) { return &item != &row && item.inherits("QQuickAbstractButton"); })) {
        const QRectF place = control->mapRectToScene(control->boundingRect());
        // Only the sides are compared, not top and bottom. With bounds from 16 to 384, a button
        // that ends at 384.4 passes and one that ends at 385 is listed, by its class if it has no
        // object name.
        if (place.left() < bounds.left() - rounding || place.right() > bounds.right() + rounding)
            out << (control->objectName().isEmpty() ? QString(control->metaObject()->className())
                                                    : control->objectName());
    }
    return out;
}

} // namespace

TEST_F(Long_Texts, a_long_text_in_any_field_of_a_row_leaves_its_controls_in_reach) {
    for (const QSize size : {phone, tablet}) {
        resize(size);
        for (const Row_Kind& kind : row_kinds) {
            for (const QString& text : long_texts) {
                // Declared before the row and so destroyed after it: the row never holds a handler
                // that is gone.
                const std::unique_ptr<Handler> handler = kind.make();
                // The search goes through all levels below the handler, so parts nested in other
                // parts are set as well.
                for (Control* part : handler->findChildren<Control*>()) {
                    part->set_visible(!kind.instead.contains(part->objectName()));
                    if (auto* label = qobject_cast<Label*>(part))
                        label->set_text(kind.made_here.contains(label->objectName()) ? "30/12/2026 09:30" : text);
                }
                const std::unique_ptr<QQuickItem> row = lay_out(kind, *handler);
                // Null has already been reported by `lay_out`. The message quotes 30 characters of
                // the text, enough to tell the single word from the many.
                if (row)
                    EXPECT_THAT(out_of_reach(*row), testing::IsEmpty())
                        << kind.qml.toStdString() << " at " << size.width() << " with " << text.left(30).toStdString();
            }
        }
    }
}

namespace {

/// The texts of the row that are cut.
QStringList cut_texts(QQuickItem& row) {
    QStringList cut;
    // An item without a `truncated` property gives an invalid variant, which reads as false, so
    // other items need no filter of their own.
    for (const QQuickItem* text :
         Items::matching(row, [](const QQuickItem& item) { return item.property("truncated").toBool(); }))
        cut << text->property("text").toString();
    return cut;
}

} // namespace

// Each kind goes through three histories with five texts, fifteen layouts in all. They end alike,
// with the short text at the tablet's width, so a text that is still cut was left so by what came
// before.
TEST_F(Long_Texts, a_short_text_stays_whole_in_a_row_with_room) {
    // Their widths fall between whole pixels, on which a layout places them.
    const QString short_texts[] = {"A-01", "1000", "29/01/2026 14:29", "31/01/2026 11:40", "Marta Ibarra"};
    // The row is made with its texts short; or long and then short, as when a list gives one row's cell to another; or
    // on the phone, and then the window grows.
    enum class Before { nothing, long_text, phone };
    for (const Row_Kind& kind : row_kinds) {
        for (const Before before : {Before::nothing, Before::long_text, Before::phone}) {
            for (const QString& short_text : short_texts) {
                // The size must be set before the row is made, as `lay_out` takes the width from
                // the window at that moment.
                resize(before == Before::phone ? phone : tablet);
                const std::unique_ptr<Handler> handler = kind.make();
                // Used before the row exists and again while it is shown, so the second call also
                // tests how the cell follows a change.
                const auto set_texts = [&](const QString& text) {
                    for (Control* part : handler->findChildren<Control*>()) {
                        part->set_visible(!kind.instead.contains(part->objectName()));
                        if (auto* label = qobject_cast<Label*>(part))
                            label->set_text(kind.made_here.contains(label->objectName()) ? "30/12/2026 09:30" : text);
                    }
                };
                // The text of many words, which can wrap as well as be cut.
                set_texts(before == Before::long_text ? long_texts[1] : short_text);
                const std::unique_ptr<QQuickItem> row = lay_out(kind, *handler);
                if (!row)
                    continue;
                set_texts(short_text);
                resize(tablet);
                // `lay_out` set the width as a plain number, which does not follow the window;
                // without this line the row would keep the phone's width.
                row->setWidth(window().width() - 2 * kind.inset);
                draw();
                // The history is printed as its number: 0 for nothing, 1 for the long text, 2 for
                // the phone.
                EXPECT_THAT(cut_texts(*row), testing::IsEmpty())
                    << kind.qml.toStdString() << " with " << short_text.toStdString() << " after "
                    << static_cast<int>(before);
            }
        }
    }
}
