// The stand-in launcher: signs anybody in without asking, and hands them to the application.

#include "launcher/hand_off.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalSocket>
#include <QSettings>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QUrl>

#include <cstdio>

#include <unistd.h>

namespace {

constexpr auto description = R"(Stands in for the launcher of the Torvale suite.

  set-up SERVER CERTIFICATE  Write the settings file. Its launcher key is made once, and then kept. The picture
                             picker opens in pictures/, beside it.
  start PROGRAM [-- ARG...]  Start the application for the user, with those arguments.
  resume                     Bring the running application back, for the user.
  signed-in                  Print who was signed in last.
  offline, online            Take the device's connection away, or give it back.
  maximo-refuses [REASON]    Have Maximo, on the stand-in back end, refuse the next change to a job that reaches
                             it, with that reason.)";

/// What Maximo answers to a job that the office changed after the device downloaded it.
constexpr auto changed_meanwhile = "BMXAA4129E - El trabajo ha cambiado en Maximo desde que se descargó";

// Returns the exit code, so that a command can report and leave in one statement.
int fail(const QString& reason) {
    qCritical("%s", qPrintable(reason));
    return EXIT_FAILURE;
}

// Each public method but is_set_up() carries out one command and returns the program's exit code.
// What has to last between runs is in the settings file and in files found from its folder.
class Suite {
public:
    explicit Suite(const QCommandLineParser& options)
        : options_(options), settings_(options.value("settings"), QSettings::IniFormat) {}

    // May be run again, for instance for another server: everything is overwritten except the key.
    int set_up(const QString& server, const QString& certificate) {
        // A new key would make an application that still uses the old one unable to read the
        // hand-over.
        if (!settings_.contains("launcher_key"))
            settings_.setValue("launcher_key", launcher::new_key());
        settings_.setValue("bundle", "com.torvale.field");
        settings_.setValue("data_folder", "data");
        settings_.setValue("pictures_folder", "pictures");
        // Made absolute because later runs may start in another folder.
        settings_.setValue("trusted_certificate", QFileInfo(certificate).absoluteFilePath());
        // The three environments share one server; refuse_next_change() reads the address under
        // "DEV".
        for (const QString environment : {"DEV", "PRE", "PRO"}) {
            settings_.setValue(environment + "/server", server);
            settings_.setValue(environment + "/web", "https://portal.torvale.example");
            settings_.setValue(environment + "/launcher_package", QCoreApplication::applicationFilePath());
        }
        // Writes the file now, so that status() tells of a failure and there is a file whose
        // permissions can be set. Only the owner may read it, as it holds the key.
        settings_.sync();
        if (settings_.status() != QSettings::NoError ||
            !QFile::setPermissions(settings_.fileName(), QFile::ReadOwner | QFile::WriteOwner))
            return fail("Cannot write " + settings_.fileName());
        return EXIT_SUCCESS;
    }

    // The application takes the place of this process and inherits the two variables, so they are
    // set first. execv() returns only when it has failed, and it does not search PATH for the
    // program.
    int start(const QString& program, const QStringList& arguments) const {
        qputenv("TORVALE_SETTINGS", QFile::encodeName(settings_.fileName()));
        qputenv("TORVALE_USER", hand_off());
        std::vector<QByteArray> words{QFile::encodeName(program)};
        for (const QString& argument : arguments)
            words.push_back(argument.toLocal8Bit());
        // These pointers lead into `words`, which must stay unchanged until the call. The list has
        // to end with a null pointer.
        std::vector<char*> argv;
        for (QByteArray& word : words)
            argv.push_back(word.data());
        argv.push_back(nullptr);
        execv(argv.front(), argv.data());
        return fail("Cannot start " + program + ": " + qt_error_string());
    }

    // Reaches the running application by a local socket in the device's folder. The newline ends
    // the message, and the Base64 text before it contains none.
    int resume() const {
        QLocalSocket socket;
        socket.connectToServer(device_folder().filePath("intent"));
        if (!socket.waitForConnected())
            return fail("The application is not running");
        socket.write(hand_off() + '\n');
        return socket.waitForBytesWritten() ? EXIT_SUCCESS : fail(socket.errorString());
    }

    // The device is offline as long as the file "flight_mode" exists; its content does not matter.
    // Asking for the state that already holds succeeds.
    int set_online(bool online) const {
        QFile flight_mode(device_folder().filePath("flight_mode"));
        const bool done = online ? !flight_mode.exists() || flight_mode.remove()
                                 : device_folder().mkpath(".") && flight_mode.open(QIODevice::WriteOnly);
        return done ? EXIT_SUCCESS : fail("Cannot change " + flight_mode.fileName());
    }

    /// Orders the stand-in back end, on its control path, to refuse the next change to a job. The request goes from
    /// this thread, on a socket of its own, so that nothing of it outlives the program.
    int refuse_next_change(const QString& reason) const {
        const QUrl server(settings_.value("DEV/server").toString());
        const QByteArray order =
            QJsonDocument(QJsonObject{{"table", "maximo_next_refusals"}, {"row", QJsonObject{{"message", reason}}}})
                .toJson(QJsonDocument::Compact);
        QSslSocket socket;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        // Adds the certificate to the usual authorities, so the back end's own one is accepted
        // while the checks stay on.
        tls.addCaCertificates(settings_.value("trusted_certificate").toString());
        socket.setSslConfiguration(tls);
        socket.connectToHostEncrypted(server.host(), static_cast<quint16>(server.port(443)));
        const QString not_taken = "The back end did not take the order: %1 (is ./run running?)";
        if (!socket.waitForEncrypted(10'000))
            return fail(not_taken.arg(socket.errorString()));
        socket.write("POST " + server.resolved(QUrl("control/put")).path(QUrl::FullyEncoded).toLatin1() +
                     " HTTP/1.1\r\nHost: " + server.authority().toLatin1() +
                     "\r\nContent-Type: application/json\r\nConnection: close\r\nContent-Length: " +
                     QByteArray::number(order.size()) + "\r\n\r\n" + order);
        QByteArray answer;
        // Reads until the server closes or is silent for ten seconds.
        while (socket.state() == QAbstractSocket::ConnectedState && socket.waitForReadyRead(10'000))
            answer += socket.readAll();
        // Bytes that came together with the close are still in the buffer when the loop ends.
        answer += socket.readAll();
        const qsizetype body = answer.indexOf("\r\n\r\n");
        // Status 200 is not enough: the body, four bytes after the start of the blank line, must
        // also be a JSON object with "result".
        const bool taken = answer.startsWith("HTTP/1.1 200") && body >= 0 &&
                           QJsonDocument::fromJson(answer.mid(body + 4)).object().contains("result");
        // Without an answer the socket's error is the reason; otherwise the first 80 bytes of the
        // answer are shown.
        if (!taken)
            return fail(not_taken.arg(answer.isEmpty() ? socket.errorString() : QString::fromUtf8(answer.left(80))));
        qInfo("Maximo refuses the next change to a job: %s", qPrintable(reason));
        return EXIT_SUCCESS;
    }

    // Falls back on the option, "lucia.ferrer" by default, when the file is missing or empty.
    int print_signed_in() const {
        QFile last(signed_in_file());
        const QString user = last.open(QIODevice::ReadOnly) ? QString::fromUtf8(last.readAll()) : QString();
        std::printf("%s\n", qPrintable(user.isEmpty() ? options_.value("user") : user));
        return EXIT_SUCCESS;
    }

    bool is_set_up() const { return settings_.contains("launcher_key"); }

private:
    // Used by both start() and resume(), so either one changes who was signed in last. The name is
    // recorded as it was given, before the domain is added.
    QByteArray hand_off() const {
        const QString user = options_.value("user");
        if (QFile last(signed_in_file()); last.open(QIODevice::WriteOnly))
            last.write(user.toUtf8());
        const QString upn = user.contains('@') ? user : user + "@torvale.example";
        // 720 minutes make 43,200 seconds from now, in UTC. Text that is not a number counts as 0,
        // and the sign-in expires at once.
        const QDateTime expiry = QDateTime::currentDateTimeUtc().addSecs(60 * options_.value("minutes").toLongLong());
        return launcher::hand_off(launcher::suite_user(upn, expiry), settings_.value("launcher_key").toString())
            .toLatin1();
    }

    /// Who was handed over last, beside the settings.
    QString signed_in_file() const { return QFileInfo(settings_.fileName()).absoluteDir().filePath("signed-in"); }

    // With the settings in ".local/torvale.ini" and the data folder "data" this is
    // ".local/data/device". An absolute data folder is taken as it is.
    QDir device_folder() const {
        const QDir beside_settings = QFileInfo(settings_.fileName()).absoluteDir();
        return beside_settings.absoluteFilePath(settings_.value("data_folder").toString() + "/device");
    }

    // Only a reference, so the parser in main() has to outlive the suite.
    const QCommandLineParser& options_;
    QSettings settings_;
};

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    QCommandLineParser options;
    options.setApplicationDescription(description);
    options.addHelpOption();
    options.addPositionalArgument("command", "One of the above.");
    options.addOptions({
        {"settings", "The deployment's settings file.", "file", ".local/torvale.ini"},
        {"user", "Who signs in.", "name", "lucia.ferrer"},
        {"minutes", "How long the sign-in lasts.", "number", "720"},
    });
    options.process(application);

    const QStringList words = options.positionalArguments();
    // True for the command with exactly that number of words after it; a wrong number ends at the
    // help below.
    const auto is = [&](const char* command, int arguments) {
        return words.size() == arguments + 1 && words.first() == command;
    };
    if (words.isEmpty()) {
        qInfo("Back at the launcher: ./run opens the application again when asked.");
        return EXIT_SUCCESS;
    }

    Suite suite(options);
    // Comes before the check for a key, since this command makes it. All the later ones are
    // refused without one.
    if (is("set-up", 2))
        return suite.set_up(words[1], words[2]);
    if (!suite.is_set_up())
        return fail("There is no launcher key in " + options.value("settings"));
    // The number of arguments is free here. Options meant for the program have to follow "--", or
    // the parser would take them for its own.
    if (words.size() >= 2 && words.first() == "start")
        return suite.start(words[1], words.mid(2));
    if (is("resume", 0))
        return suite.resume();
    if (is("signed-in", 0))
        return suite.print_signed_in();
    if (is("online", 0) || is("offline", 0))
        return suite.set_online(is("online", 0));
    if (is("maximo-refuses", 0) || is("maximo-refuses", 1))
        return suite.refuse_next_change(words.size() == 2 ? words[1] : changed_meanwhile);
    // Ends the process itself, with the failure code, so nothing needs to be returned after it.
    options.showHelp(EXIT_FAILURE);
}
