/*
 * Fills a cell by name: a direct child called txt_nombre gets the text of the row's member nombre.
 */
#include "ui/lists/slch2.h"

#include "core/rows/do.h"
#include "core/rows/field_text.h"
#include "core/shared.h"

void SLCH2::Set_Data(const DO& row) {
    const QString prefix = "txt_";
    const QString date_format = Shared::time_Format();
    for (Control* control : findChildren<Control*>(Qt::FindDirectChildrenOnly)) {
        if (!control->objectName().startsWith(prefix))
            continue;
        const std::string member = control->objectName().mid(prefix.size()).toStdString();
        // A control whose member yields no text keeps what it shows.
        if (const auto text = field_text(row.described(), member, date_format))
            control->set_text(*text);
    }
}
