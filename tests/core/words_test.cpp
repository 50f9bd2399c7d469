/*
 * Checks the words of both languages and how the program uses them. Two tests read the sources
 * under SOURCE_FOLDER as plain text: keys_in collects the keys, which need a word in each
 * language, and shown_in collects the arguments of calls that display text, which may not carry
 * words of their own. Both also check that they found something, so a wrong folder cannot pass.
 * The rest covers how Language_File reports faults and how LocalizationManager keeps the chosen
 * language and marks what is missing.
 */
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
    // Removes lines that are wholly a comment, and item names, whether set or compared. A comment
    // behind code on the same line stays in.
    static const QRegularExpression comment_or_name(R"((?m)^\s*//.*$|objectName\s*(:|===?)\s*"\w+")");
    // The (?| group numbers both alternatives alike, so the key is in capture 1 whichever matched.
    // The second one refuses an underscore at the end: "txt_Type_" is taken for the first half of
    // a longer key, "txt_Type" for a key. The Unicode option lets \w match accented letters.
    static const QRegularExpression key(R"re((?|\b(?:word|GetWord)\("(\w+)"\)|"(txt_\w*[^\W_])"))re",
                                        QRegularExpression::UseUnicodePropertiesOption);
    QStringList keys;
    for (const QRegularExpressionMatch& match : key.globalMatch(QString(source).remove(comment_or_name)))
        keys << match.captured(1);
    return keys;
}

/// The arguments of each call in a source text that puts a text before her: a dialog, a toast, a control's text.
/// Lambdas' bodies, which say what a button does, are left out.
QStringList shown_in(const QString& source) {
    static const QRegularExpression comment(R"((?m)^\s*//.*$)");
    // The match includes the opening parenthesis, which is why the count of parentheses below
    // starts at 1.
    static const QRegularExpression call(
        R"((?:Pop_Up_Handler::Create\w*|toasts\(\)\.show|\bset_text|\bset_markup)\s*\()");
    const QString text = QString(source).remove(comment);
    QStringList shown;
    for (const QRegularExpressionMatch& match : call.globalMatch(text)) {
        QString arguments;
        int parentheses = 1, braces = 0;
        // Walks to the parenthesis that closes the call and keeps what lies outside braces. For
        // show(word("a"), [] { f("b"); }) it keeps word("a"), [] and drops the body with its "b".
        for (qsizetype at = match.capturedEnd(); at < text.size() && parentheses > 0; ++at) {
            const QChar c = text[at];
            if (c == '\'') { // a character, which may be a quote or a parenthesis
                // The closing quote is at least two places on, or three after a backslash, so that
                // '\'' does not end at its escaped quote. The loop's own step then passes the
                // closing quote.
                at = text.indexOf('\'', at + (text[at + 1] == '\\' ? 3 : 2));
                continue;
            }
            if (c == '"') { // a literal whole, whatever it holds
                // A backslash skips two characters, so an escaped quote does not end the literal.
                // Parentheses and braces inside it are thus not counted.
                qsizetype end = at + 1;
                while (end < text.size() && text[end] != '"')
                    end += text[end] == '\\' ? 2 : 1;
                if (braces == 0)
                    arguments += text.mid(at, end - at + 1);
                at = end;
                continue;
            }
            parentheses += c == '(' ? 1 : c == ')' ? -1 : 0;
            braces += c == '{' ? 1 : c == '}' ? -1 : 0;
            // The closing brace of a body brings the count back to 0 before this test, so it has
            // to be excluded by itself; likewise the parenthesis that ends the call is no
            // argument.
            if (braces == 0 && c != '}' && parentheses > 0)
                arguments += c;
        }
        shown << arguments;
    }
    return shown;
}

struct Words : testing::Test {
    Test_Device device;
};

} // namespace

TEST_F(Words, every_fragment_is_well_formed_and_no_key_is_defined_twice) {
    // Joined into one text so that a failure prints all the faults.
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
    // A key known to be in the sources. Without this stop, a wrong folder would leave nothing from
    // the code to check and the test would pass.
    ASSERT_TRUE(origins.contains("txt_Old_User")) << "The sources were not found";

    for (const char* language : {"es_ES", "en_US"}) {
        // Adds the defined keys of both languages, so a key that only one of them has is missed in
        // the other. A key already found in a source keeps that file as its origin.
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

TEST_F(Words, no_screen_shows_an_exceptions_message_or_a_text_of_its_own) {
    const Language_File::Words& keys = *Language_File::packaged().words_of("es_ES");
    // Texts that the system shows as they are in both languages.
    const QStringList same_in_both{"ERROR", "AUTO", "MANUAL"};
    // Capture 1 holds what stands right before the literal: a comparison, the prefix u, or the end
    // of a function's name with its parenthesis. Capture 2 is the text without its quotes.
    static const QRegularExpression literal(R"re((== |!= |u|\w\()?"((?:[^"\\]|\\.)*)")re");
    // Three letters in a row count as words, so "%1" or "mm" passes.
    static const QRegularExpression letters(R"(\p{L}{3})", QRegularExpression::UseUnicodePropertiesOption);
    int calls = 0;
    for (const char* folder : {"/screens", "/ui"})
        for (QDirIterator found(SOURCE_FOLDER + QString(folder), {"*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
             found.hasNext();) {
            const QString file = found.next();
            for (const QString& arguments : shown_in(*read_file(file))) {
                ++calls;
                EXPECT_FALSE(arguments.contains(".what()")) << file.toStdString() << ": " << arguments.toStdString();
                for (const QRegularExpressionMatch& match : literal.globalMatch(arguments)) {
                    // set_text("Guardar") would be reported, since nothing stands before the
                    // literal. In set_text(word("txt_Accept")) capture 1 is "d(", so the text is
                    // accepted.
                    const QString text = match.captured(2);
                    // A key, a value compared, a symbol's or a format's name, or no words at all.
                    const bool own = match.captured(1).isEmpty() && !keys.contains(text) &&
                                     !same_in_both.contains(text) && text.contains(letters);
                    EXPECT_FALSE(own) << file.toStdString() << ": \"" << text.toStdString() << "\" in "
                                      << arguments.toStdString();
                }
            }
        }
    // A floor for the scan: if the pattern stopped matching the calls, the loops above would find
    // nothing to object to.
    EXPECT_GT(calls, 300) << "The calls were not found";
}

TEST_F(Words, the_answers_yes_and_no_are_written_as_words) {
    const Language_File& file = Language_File::packaged();
    for (const auto& [language, yes, no] : {std::tuple{"es_ES", "Sí", "No"}, {"en_US", "Yes", "No"}}) {
        EXPECT_EQ(file.words_of(language)->value("txt_Si"), yes) << language;
        EXPECT_EQ(file.words_of(language)->value("txt_No"), no) << language;
    }
}

TEST_F(Words, the_first_definition_of_a_key_stays_and_faults_are_listed) {
    Language_File file;
    // Words may sit inside a group or directly under Data, and the same key in two languages is no
    // clash.
    file.add(R"(<Data><Group><es_ES Key="a" Word="uno"/></Group><en_US Key="a" Word="one"/></Data>)", "first");
    file.add(R"(<Data><es_ES Key="a" Word="otro"/></Data>)", "second");
    file.add("<Data>", "third");

    EXPECT_EQ(file.words_of("es_ES")->value("a"), "uno");
    // Faults come in the order of the files added. The second is the XML parser's complaint about
    // the unclosed element, whose wording is left open.
    EXPECT_THAT(file.faults(), ElementsAre("second: a is already defined for es_ES", testing::_));
}

TEST_F(Words, the_language_starts_as_spanish_and_is_kept_between_runs) {
    EXPECT_EQ(word("txt_Accept"), "Aceptar");
    // The starting language can be read from the preferences after the first look-up, before any
    // call of SetLang.
    EXPECT_EQ(device.preferences().text("LanguageBV"), "es_ES");

    LocalizationManager::SetLang("en_US");
    EXPECT_EQ(word("txt_Accept"), "Accept");

    // Drops what is held in memory, so the next look-up has to take the language from the
    // preferences.
    Services::shut_down();
    EXPECT_EQ(word("txt_Accept"), "Accept");
}

TEST_F(Words, a_marker_stands_in_for_a_missing_word_or_language) {
    const Captured_Errors errors;
    // has_word only asks and reports no error; word() returns the marker and reports the key as
    // well.
    EXPECT_FALSE(LocalizationManager::has_word("txt_Nothing"));
    EXPECT_THAT(errors.messages(), IsEmpty());
    EXPECT_EQ(word("txt_Nothing"), "Translation not found");
    EXPECT_TRUE(errors.contains("txt_Nothing"));

    LocalizationManager::SetLang("en_GB");
    EXPECT_EQ(word("txt_Accept"), "Languaje not found");
    // An unknown language still leaves a usable locale for numbers and dates.
    EXPECT_EQ(QLocale().name(), "en_US");
}
