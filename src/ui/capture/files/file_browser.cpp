#include "ui/capture/files/file_browser.h"

#include "ui/dialogs/pop_up_handler.h"
#include "ui/lists/options/option_cell.h"

namespace {

struct Folder_Entry : IListable2 {
    explicit Folder_Entry(const QFileInfo& entry) : file(entry) {}

    QString Get_UID() const override { return file.filePath(); }
    QString Get_Text() const override { return file.fileName(); }

    QFileInfo file;
};

class Entry_Cell : public Option_Cell {
public:
    explicit Entry_Cell(File_Browser* browser) : browser_(browser) {
        connect(&browser->IF_File_Name, &Input::text_changed, this, &Entry_Cell::mark_if_named);
    }

    void Set_Data(const std::shared_ptr<Folder_Entry>& entry) {
        btn_Item.set_symbol(entry->file.isDir() ? "folder" : "insert_drive_file");
        offer(entry->Get_Text(), [browser = browser_, entry] { browser->choose(entry->file); });
        mark_if_named();
    }

private:
    void mark_if_named() { btn_Item.set_selected(txt_Item.text() == browser_->IF_File_Name.text()); }

    File_Browser* browser_;
};

} // namespace

void File_Browser::open(const File_Request& request, Pickers::Answer answer) {
    auto* browser = Pop_Up_Handler::open<File_Browser>(path);
    browser->answer_ = std::move(answer);
    browser->extensions_ = request.extensions;
    browser->txt_Title.set_text(request.title);
    browser->btn_Load.set_text(request.accept_text);
    browser->btn_Cancel.set_text(request.cancel_text);
    browser->btn_Filtered.set_text(request.filter_name);
    browser->IF_File_Name.set_placeholder(request.name_placeholder);
    browser->IF_Search.set_placeholder(request.search_placeholder);
    browser->choose(QFileInfo(QFileInfo(request.folder).isDir() ? request.folder : QDir::homePath()));
}

File_Browser::File_Browser() {
    slh.add_cell<Entry_Cell>(Option_Cell::qml, this);
    btn_Filtered.set_selected(true);
    btn_Load.set_enabled(false);

    btn_Up.on_click([this] { choose(QFileInfo(folder_, "..")); });
    btn_Filtered.on_click([this] { set_filtered(true); });
    btn_All_Files.on_click([this] { set_filtered(false); });
    btn_Load.on_click([this] { load(); });
    btn_Cancel.on_click([this] { finish({}); });
    connect(&IF_Search, &Input::edited, this, &File_Browser::list_folder);
    connect(&IF_File_Name, &Input::text_changed, this, [this] {
        btn_Load.set_enabled(!IF_File_Name.text().isEmpty() && (named_entry().isFile() || named_entry().isDir()));
    });
}

void File_Browser::choose(const QFileInfo& entry) {
    if (!entry.isDir())
        return IF_File_Name.set_text(entry.fileName());
    folder_.setPath(QDir::cleanPath(entry.absoluteFilePath()));
    txt_Folder.set_text(folder_.path());
    btn_Up.set_enabled(!folder_.isRoot());
    IF_File_Name.set_text({});
    IF_Search.set_text({});
    list_folder();
}

void File_Browser::set_filtered(bool filtered) {
    btn_Filtered.set_selected(filtered);
    btn_All_Files.set_selected(!filtered);
    list_folder();
}

void File_Browser::list_folder() {
    std::vector<Folder_Entry> entries;
    for (const QFileInfo& entry :
         folder_.entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot | QDir::Readable,
                               QDir::DirsFirst | QDir::IgnoreCase | QDir::LocaleAware)) {
        if (offers(entry))
            entries.emplace_back(entry);
    }
    slh.Clear();
    slh.Add(entries);
}

bool File_Browser::offers(const QFileInfo& entry) const {
    return entry.fileName().contains(IF_Search.text(), Qt::CaseInsensitive) &&
           (entry.isDir() || btn_All_Files.selected() || extensions_.contains('.' + entry.suffix().toLower()));
}

/// The name may be a whole path.
QFileInfo File_Browser::named_entry() const {
    return QFileInfo(folder_, IF_File_Name.text());
}

void File_Browser::load() {
    if (const QFileInfo entry = named_entry(); entry.isDir())
        choose(entry);
    else
        finish(entry.absoluteFilePath());
}

void File_Browser::finish(const QString& file) {
    Destroy();
    answer_(file);
}
