#include "core/words.h"

#include "core/language_file.h"
#include "platform/files.h"
#include "support/device/test_device.h"

#include <QDirIterator>

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// The keys in a source text: whatever is handed to a look-up, and every other quoted "txt_..." that is
/// neither the name of an item nor the first half of a longer key.
QStringList keys_in(const QString& source) {
    static const QRegularExpression comment_or_name(R"((?m)^\s*//.*$|objectName\s*(:|===?)\s*"\w+")");
    static const QRegularExpression key(R"re((?|\b(?:word|GetWord)\("(\w+)"\)|"(txt_\w*[^\W_])"))re",
                                        QRegularExpression::UseUnicodePropertiesOption);
    QStringList keys;
    for (const QRegularExpressionMatch& match : key.globalMatch(QString(source).remove(comment_or_name)))
        keys << match.captured(1);
    return keys;
}

struct Words : testing::Test {
    Test_Device device;
};

} // namespace

TEST_F(Words, every_fragment_is_well_formed_and_no_key_is_defined_twice) {
    EXPECT_EQ(Language_File::packaged().faults().join('\n'), "");
}

TEST_F(Words, every_key_that_is_used_or_defined_has_a_word_in_both_languages) {
    const Language_File& file = Language_File::packaged();
    QMap<QString, QString> origins;
    for (QDirIterator found(SOURCE_FOLDER, {"*.cpp", "*.h", "*.qml", "*.js"}, QDir::Files,
                            QDirIterator::Subdirectories);
         found.hasNext();) {
        for (const QString& key : keys_in(*read_file(found.next())))
            origins[key] = found.fileName();
    }
    ASSERT_TRUE(origins.contains("txt_Old_User")) << "The sources were not found";

    for (const char* language : {"es_ES", "en_US"}) {
        for (const QString& key : file.words_of(language)->keys())
            origins.insert(key, origins.value(key, "a words.xml"));
    }
    for (const char* language : {"es_ES", "en_US"}) {
        for (const auto& [key, origin] : origins.asKeyValueRange()) {
            if (file.words_of(language)->value(key).isEmpty())
                ADD_FAILURE() << language << " lacks " << key << ", which is in " << origin;
        }
    }
}

TEST_F(Words, the_first_definition_of_a_key_stays_and_faults_are_listed) {
    Language_File file;
    file.add(R"(<Data><Group><es_ES Key="a" Word="uno"/></Group><en_US Key="a" Word="one"/></Data>)", "first");
    file.add(R"(<Data><es_ES Key="a" Word="otro"/></Data>)", "second");
    file.add("<Data>", "third");

    EXPECT_EQ(file.words_of("es_ES")->value("a"), "uno");
    EXPECT_THAT(file.faults(), ElementsAre("second: a is already defined for es_ES", testing::_));
}

TEST_F(Words, the_language_starts_as_spanish_and_is_kept_between_runs) {
    EXPECT_EQ(word("txt_Accept"), "Aceptar");
    EXPECT_EQ(device.preferences().text("LanguageBV"), "es_ES");

    LocalizationManager::SetLang("en_US");
    EXPECT_EQ(word("txt_Accept"), "Accept");

    Services::shut_down();
    EXPECT_EQ(word("txt_Accept"), "Accept");
}

TEST_F(Words, a_marker_stands_in_for_a_missing_word_or_language) {
    const Captured_Errors errors;
    EXPECT_FALSE(LocalizationManager::has_word("txt_Nothing"));
    EXPECT_THAT(errors.messages(), IsEmpty());
    EXPECT_EQ(word("txt_Nothing"), "Translation not found");
    EXPECT_TRUE(errors.contains("txt_Nothing"));

    LocalizationManager::SetLang("en_GB");
    EXPECT_EQ(word("txt_Accept"), "Languaje not found");
    EXPECT_EQ(QLocale().name(), "en_US");
}
