#include "core/log.h"

#include "core/app_config.h"
#include "core/modules.h"
#include "core/shared.h"
#include "core/words.h"
#include "platform/device.h"

#include <QDateTime>
#include <QDirIterator>
#include <QLoggingCategory>

#include <algorithm>
#include <mutex>
#include <set>

namespace {

using enum Shared::modules;

Q_LOGGING_CATEGORY(console, "torvale.log")

constexpr Shared::modules on_by_default[] = {OC, CLD, OTHER, SINCR, PJ, SPR, ERROR};
constexpr Shared::modules off_by_default[] = {SAT, NOT, STR, REP, ALM, QOD, COM};
constexpr qsizetype most_files = 5;

void append(const QString& path, const QString& text) {
    QFile file(path);
    if (file.open(QIODevice::Append | QIODevice::Text | QIODevice::Unbuffered))
        file.write(text.toUtf8());
}

/// The day's file and its switches. Workers and Qt's message hook reach it at any moment, so it outlives
/// the service, which only opens and closes it.
class Day_Log {
public:
    static Day_Log& instance() {
        static Day_Log log;
        return log;
    }

    void open(const QString& path) {
        const std::scoped_lock lock(mutex_);
        path_ = path;
    }

    void close() {
        const std::scoped_lock lock(mutex_);
        path_.clear();
        channels_on_.clear();
    }

    void set_on(Shared::modules channel, bool on) {
        const std::scoped_lock lock(mutex_);
        if (on)
            channels_on_.insert(channel);
        else
            channels_on_.erase(channel);
    }

    bool is_on(Shared::modules channel) {
        const std::scoped_lock lock(mutex_);
        return !path_.isEmpty() && channels_on_.contains(channel);
    }

    void write(const QString& line) {
        const std::scoped_lock lock(mutex_);
        if (!path_.isEmpty())
            append(path_, line);
    }

private:
    std::mutex mutex_;
    QString path_;
    std::set<Shared::modules> channels_on_;
};

QString utc_stamp(const QString& format = App_Config::DB_DATETIME_SERVER_FORMAT) {
    return Date_Time::now_utc().to_string(format);
}

QString line_of(const QString& message, Shared::modules channel) {
    switch (channel) {
    case OC: return "<color=red>" + utc_stamp(App_Config::DB_DATETIME_SERVER_FORMAT_2) + " - " + message + "\n</color>";
    case COM: return utc_stamp(App_Config::DB_DATETIME_FORMAT) + "-" + message + "\n";
    default: return utc_stamp() + "-" + message + "\n";
    }
}

QString todays_file(const QString& prefix) {
    const QString today = Date_Time::now_local().to_string(App_Config::DB_DATETIME_SERVER_FORMAT_ONLY_DATE);
    return device().folders().in_data(prefix + today + ".txt");
}

void remove_old_files() {
    QFileInfoList files;
    for (QDirIterator found(device().folders().data, {"Debug_File*.txt"}, QDir::Files, QDirIterator::Subdirectories);
         found.hasNext();)
        files << found.nextFileInfo();

    if (Shared::update_Instalation) {
        for (const QFileInfo& file : files)
            QFile::remove(file.filePath());
    } else if (files.size() == most_files) {
        // The name holds the date, and decides where the file system keeps no creation time.
        const auto age = [](const QFileInfo& file) { return std::pair(file.birthTime(), file.fileName()); };
        QFile::remove(std::ranges::min(files, {}, age).filePath());
    }
}

int switch_of(Shared::modules channel, int otherwise) {
    for (const Log_Switch_Source& source : Modules::all<Log_Switch_Source>()) {
        if (const std::optional<int> stored = source.read(Shared::to_string(channel)))
            return *stored;
    }
    return otherwise;
}

void HandleLog(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if ((type != QtCriticalMsg && type != QtFatalMsg) || !Day_Log::instance().is_on(ERROR))
        return;
    const QString origin =
        context.file ? QString("%1:%2").arg(QFileInfo(context.file).fileName()).arg(context.line) : QString();
    Day_Log::instance().write(utc_stamp() + "-ERROR-" + message + "-" + origin + "\n");
}

/// Hooks into Qt's messages, once for the process, in front of whatever handled them until now.
void Enable_Log() {
    static const QtMessageHandler earlier =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            HandleLog(type, context, message);
            earlier(type, context, message);
        });
}

} // namespace

void report_error(const QString& message, std::source_location where) {
    QMessageLogger(where.file_name(), int(where.line()), where.function_name()).critical().noquote() << message;
}

Debug_Handler::~Debug_Handler() {
    Day_Log::instance().close();
}

void Debug_Handler::Init_Debug() {
    Day_Log::instance().open(todays_file("Debug_File_"));
    remove_old_files();
    for (const Shared::modules channel : on_by_default)
        set_switch(channel, switch_of(channel, 1));
    for (const Shared::modules channel : off_by_default)
        set_switch(channel, switch_of(channel, 0));
    Enable_Log();
}

void Debug_Handler::set_switch(Shared::modules channel, int value) {
    Day_Log::instance().set_on(channel, value == 1);
}

void Debug_Handler::Debug_Message_Show(const QString& message, Shared::modules module) {
    if (module == ERROR || module == SN || module == EMAIL || !Day_Log::instance().is_on(module))
        return;
    qCInfo(console).noquote() << message;
    Day_Log::instance().write(line_of(message, module));
}

void Debug_Handler::Init_Debug_Change_User(const QString& new_user, const std::vector<Unsent_Item>& send_Pending) {
    QString record = QString("%1 %2 - %3 %4 %5:%6\n")
                         .arg(word("txt_Old_User"), Shared::old_User, word("txt_New_User"), new_user,
                              word("txt_Fecha_OC"), utc_stamp());
    for (const Unsent_Item& item : send_Pending)
        record += item.alerta + " - " + item.description + "\n";
    append(todays_file("User_Change_Pending_Files_Debug_File_"), record);
}
