#include "core/words.h"

#include "core/app_config.h"
#include "core/language_file.h"
#include "core/log.h"
#include "platform/device.h"

#include <QCoreApplication>
#include <QLocale>
#include <QThread>

namespace {

const QString language_preference = "LanguageBV";

} // namespace

LocalizationManager::LocalizationManager()
    : lang_(device().preferences().text(language_preference, App_Config::Language_es_ES)) {
    if (!device().preferences().has(language_preference))
        device().preferences().set(language_preference, lang_);
    Data_Tools::Set_Language(lang_);
}

QString LocalizationManager::GetWord(const QString& key) {
    const QString language = GetLang();
    const Language_File::Words* words = Language_File::packaged().words_of(language);
    if (!words)
        return "Languaje not found";
    if (const auto found = words->constFind(key); found != words->cend())
        return *found;
    report_error(QString("No word for \"%1\" in %2").arg(key, language));
    return "Translation not found";
}

bool LocalizationManager::has_word(const QString& key) {
    const Language_File::Words* words = Language_File::packaged().words_of(GetLang());
    return words && words->contains(key);
}

QString LocalizationManager::GetLang() {
    // Only the main thread may make a service, and it has made this one by the end of the start-up.
    if (!existing() && QThread::currentThread() != qApp->thread())
        return App_Config::Language_es_ES;
    LocalizationManager& self = Instance();
    const std::scoped_lock lock(self.mutex_);
    return self.lang_;
}

void LocalizationManager::SetLang(const QString& lan) {
    if (lan == GetLang())
        return;
    LocalizationManager& self = Instance();
    device().preferences().set(language_preference, lan);
    {
        const std::scoped_lock lock(self.mutex_);
        self.lang_ = lan;
    }
    Data_Tools::Set_Language(lan);
    emit self.language_changed();
}

bool LocalizationManager::is_spanish() {
    return GetLang() == App_Config::Language_es_ES;
}

void Data_Tools::Set_Language(const QString& lng) {
    QLocale::setDefault(QLocale(lng == App_Config::Language_es_ES ? lng : App_Config::Language_en_US));
}
