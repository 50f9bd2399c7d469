/*
 * Lists log files in a pop-up and shows the text of the one tapped in another. The constructor
 * registers the cell class, Open_Logs_File_Pop_Up adds the files, and a tap leads to show_log,
 * which reads the file and passes it through markup_of_log.
 */
#include "ui/lists/logs/gh_debug_handler.h"

#include "core/words.h"
#include "ui/dialogs/pop_up_handler.h"
#include "ui/lists/options/option_cell.h"
#include "ui/theme/markup.h"

#include <QFile>

namespace {

/// The logger's own colour tags open a line; any other tag came with what was logged.
QString markup_of_log(const QString& log) {
    QStringList lines = log.split('\n');
    for (QString& line : lines) {
        qsizetype tags = 0;
        // Each tag is tried once, in this order: a line may open with the closing tag, then the
        // red one. The other way round, the closing tag counts as logged text.
        for (const QLatin1String tag : {QLatin1String("</color>"), QLatin1String("<color=red>")})
            if (QStringView(line).sliced(tags).startsWith(tag))
                tags += tag.size();
        line = line.first(tags) + Markup::literal(line.sliced(tags));
    }
    return lines.join('\n');
}

void show_log(const DO_Debug_Filename& log) {
    // A file that cannot be opened shows no pop-up.
    if (QFile file(log.directory); file.open(QIODevice::ReadOnly | QIODevice::Text))
        Pop_Up_Handler::Create_Filename_Info(log.name, markup_of_log(file.readAll()));
}

class SLCH_Debug_Handler : public Option_Cell {
public:
    void Set_Data(const std::shared_ptr<DO_Debug_Filename>& log) {
        btn_Item.set_symbol("description");
        offer(log->name, [log] { show_log(*log); });
    }
};

} // namespace

void GH_Debug_Handler::Open_Logs_File_Pop_Up(const std::vector<DO_Debug_Filename>& lst_Filename) {
    Pop_Up_Handler::open<GH_Debug_Handler>(path)->slh.Add(lst_Filename);
}

GH_Debug_Handler::GH_Debug_Handler() {
    title_Txt.set_text(word("txt_Debug_File_List"));
    slh.add_cell<SLCH_Debug_Handler>(Option_Cell::qml);
}
