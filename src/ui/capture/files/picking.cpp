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

/// Where the last picture, and the last other file, was picked, for as long as the application runs.
QString last_picture_folder;
QString last_file_folder;

/// Where the application's own picker opens: where the last one of its kind came from, else the deployment's folder,
/// else the system's own for that kind.
QString first_folder(const QString& last, QStandardPaths::StandardLocation otherwise) {
    if (!last.isEmpty())
        return last;
    if (!deployment().pictures_folder.isEmpty())
        return deployment().pictures_folder;
    return QStandardPaths::writableLocation(otherwise);
}

/// Opens the application's own picker, which then opens where this one's file came from.
void browse(const File_Request& request, QString& last_folder, Pickers::Answer answer) {
    File_Browser::open(request, [&last_folder, answer = std::move(answer)](const QString& path) {
        if (!path.isEmpty())
            last_folder = QFileInfo(path).absolutePath();
        answer(path);
    });
}

} // namespace

void pick_picture(Pickers::Answer answer) {
    if (Pickers* pickers = device().pickers())
        return pickers->pick_picture(std::move(answer));
    browse(request_for(word("txt_Choose_Picture"), word("txt_Files_Pictures"), {".jpg", ".jpeg", ".png"},
                       first_folder(last_picture_folder, QStandardPaths::PicturesLocation)),
           last_picture_folder, std::move(answer));
}

void Android_Native_FileBrowser::Search_File(Pickers::Answer answer) {
    const auto request = [](const QString& folder) {
        return request_for(word("add_attach_title"), word("txt_Files_Documents"), {".docx", ".pdf", ".txt"}, folder);
    };
    if (Pickers* pickers = device().pickers())
        pickers->pick_file(request("/storage/emulated/0"), std::move(answer));
    else
        browse(request(first_folder(last_file_folder, QStandardPaths::DocumentsLocation)), last_file_folder,
               std::move(answer));
}
