// The stand-in back end. When it is ready it prints its base address, and nothing else, on standard output.

#include "backend/fleet/drawing.h"
#include "backend/fleet/inspections/questionnaires.h"
#include "backend/server/certificate.h"
#include "backend/server/https_server.h"
#include "backend/server/service.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include <iostream>
#include <thread>

namespace {

// The log's default is read from the environment here, so a "--log" on the command line wins over
// the variable. The options without a value name are mere flags, to be asked for with isSet().
void declare_options(QCommandLineParser& parser) {
    parser.setApplicationDescription("Stands in for the Torvale back end, on the loopback address.");
    parser.addHelpOption();
    parser.addOptions({
        {"folder", "Where certificate.pem and the kept state go.", "folder", "."},
        {"keep", "Keep the tables between runs."},
        {"port", "The port to listen on; any free one by default.", "number", "0"},
        {"fleet", "demo or large.", "name", "demo"},
        {"turbines", "How many turbines, in place of the fleet's usual number.", "number", "0"},
        {"seed", "What the fleet is generated from.", "number", "1"},
        {"now", "The server's time at the start, in ISO 8601.", "time"},
        {"log", "Append the path of every request to this file; TORVALE_BACKEND_LOG names it too.", "file",
         qEnvironmentVariable("TORVALE_BACKEND_LOG")},
        {"pictures",
         "Write a photo, a photo of protective equipment, the QR code that the demo's scan question expects and a "
         "document into this folder.",
         "folder"},
        {"attached", "End when standard input does, and so never outlive the starting process."},
    });
}

// Without "--now" the text is empty and the time invalid, and without "--keep" the state file's
// name is empty. Any fleet but "large" counts as the demo, so main() checks the name first.
Service::Options service_options(const QCommandLineParser& parser, const QDir& folder) {
    return {.fleet = {.large = parser.value("fleet") == "large",
                      .turbines = parser.value("turbines").toInt(),
                      .seed = parser.value("seed").toUInt()},
            .now = QDateTime::fromString(parser.value("now"), Qt::ISODateWithMs),
            .state_file = parser.isSet("keep") ? folder.filePath("state.json") : QString(),
            .log_file = parser.value("log")};
}

// The folder is made before the file is opened, which would fail without it. The file closes on
// return, so the certificate is complete before the address is printed.
bool publish(const Certificate& certificate, const QDir& folder) {
    QFile file(folder.filePath("certificate.pem"));
    return folder.mkpath(".") && file.open(QIODevice::WriteOnly) && file.write(certificate.pem()) > 0;
}

/// For a device without a camera, whose picker then offers them in place of a photo and of a scanned label, and a
/// document to attach where a file is asked for.
bool write_pictures(const QDir& folder) {
    // A short write counts as a failure, just as a file that does not open.
    const auto write = [&](const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
    };
    // Stops at the first failure and leaves the files already written.
    return folder.mkpath(".") && write("photo.jpg", draw_photo()) && write("equipment.jpg", draw_equipment_photo()) &&
           write("pump-serial-number.png", draw_qr_code(lubrication_pump_serial, lubrication_pump_serial)) &&
           write("report.pdf", draw_pdf("Informe de la incidencia", {"La tableta no sincroniza"}));
}

// The thread blocks until standard input ends, discarding what arrives, so an input that is empty
// from the start ends the process at once. main() is usually inside server.run() by then, hence
// _Exit, which runs no destructors and waits for no thread.
void end_with_standard_input() {
    std::thread([] {
        std::cin.ignore(std::numeric_limits<std::streamsize>::max());
        std::_Exit(EXIT_SUCCESS);
    }).detach();
}

// The reason goes in as an argument, so a percent sign in it is not read as a format.
int fail(const QString& reason) {
    qCritical("%s", qPrintable(reason));
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) try {
    // It draws documents, but shows nothing.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform is chosen as this object is made, so the variable must be set before it.
    const QGuiApplication application(argc, argv);
    QCommandLineParser parser;
    declare_options(parser);
    // Ends the process itself after "--help" or an unknown option.
    parser.process(application);
    if (!QStringList{"demo", "large"}.contains(parser.value("fleet")))
        return fail("There is no fleet " + parser.value("fleet"));
    if (parser.isSet("attached"))
        end_with_standard_input();

    const QDir folder(QDir(parser.value("folder")).absolutePath());
    // Made anew on each run; the server must get the very one that is published, or clients that
    // trust the file would reject it.
    const Certificate certificate;
    if (!publish(certificate, folder))
        return fail("Cannot write to " + folder.path());

    if (parser.isSet("pictures") && !write_pictures(QDir(parser.value("pictures"))))
        return fail("Cannot write the pictures to " + parser.value("pictures"));

    // Declared before the server, whose handler holds a reference to it, and therefore destroyed
    // after it.
    Service service(service_options(parser, folder));
    Https_Server server(certificate, [&](const Request& request) { return service.answer(request); });
    const int port = server.bind(parser.value("port").toInt());
    if (port == 0)
        return fail("Cannot listen on port " + parser.value("port"));

    // The port is already listening, so a client that connects at once waits in the backlog until
    // run(). std::endl flushes, without which a parent reading a pipe might never see the address.
    std::cout << "https://127.0.0.1:" << port << "/" << std::endl;
    server.run();
} catch (const Refusal& refusal) {
    return fail("Cannot make the fleet: " + refusal.message);
}
