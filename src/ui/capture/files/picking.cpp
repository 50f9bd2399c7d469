#include "ui/capture/files/picking.h"

#include "core/deployment.h"
#include "core/words.h"
#include "platform/device.h"
#include "ui/capture/files/file_browser.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

File_Request request_for(const QString& title, const QString& filter, const QStringList& extensions,
                         const QString& folder) {
    return {.title = title,
            .accept_text = word("add_attach_button"),
            .cancel_text = word("cancel_add_attach_button"),
            .name_placeholder = word("placeholder_name_add_attach_button"),
            .search_placeholder = word("placeholder_search_add_attach_button"),
            .filter_name = filter,
            .extensions = extensions,
            .folder = folder};
}

/// Where the last picture was picked, for as long as the application runs.
QString last_picture_folder;

QString first_picture_folder() {
    if (!last_picture_folder.isEmpty())
        return last_picture_folder;
    if (!deployment().pictures_folder.isEmpty())
        return deployment().pictures_folder;
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
}

} // namespace

void pick_picture(Pickers::Answer answer) {
    if (Pickers* pickers = device().pickers())
        return pickers->pick_picture(std::move(answer));
    File_Browser::open(request_for(word("txt_Choose_Picture"), word("txt_Files_Pictures"), {".jpg", ".jpeg", ".png"},
                                   first_picture_folder()),
                       [answer = std::move(answer)](const QString& path) {
                           if (!path.isEmpty())
                               last_picture_folder = QFileInfo(path).absolutePath();
                           answer(path);
                       });
}

void Android_Native_FileBrowser::Search_File(Pickers::Answer answer) {
    const File_Request request = request_for(word("add_attach_title"), word("txt_Files_Documents"),
                                             {".docx", ".pdf", ".txt"}, "/storage/emulated/0");
    if (Pickers* pickers = device().pickers())
        pickers->pick_file(request, std::move(answer));
    else
        File_Browser::open(request, std::move(answer));
}
