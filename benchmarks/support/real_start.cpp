/*
 * Lets a benchmark run the application in a second process, started from the benchmark's own
 * executable. Downloaded_Fleet reaches home in this process, and hand_over then writes the
 * settings and stops the run. Real_Start starts the executable again with a variable that names
 * those settings, which makes Application_Mode run the application in place of the tests.
 * hand_over therefore has to come before a Real_Start on the same fleet.
 */
#include "support/real_start.h"

#include "core/app_config.h"
#include "core/deployment.h"
#include "db/dao.h"
#include "net/server_config.h"
#include "net/users/dao_user_auth.h"
#include "platform/files.h"
#include "platform/linux/linux_device.h"
#include "ui/scenes/navigation.h"

#include <QQuickWindow>
#include <QSettings>

#include <ctime>

namespace {

constexpr char settings_variable[] = "TORVALE_REAL_START";
constexpr char settings_file[] = "torvale.ini";
// The child prints this text and the parent searches its output for it.
constexpr char home_is_drawn[] = "home is drawn";

/// Turns this program into the application when the variable names a settings file.
class Application_Mode : public testing::Environment {
    void SetUp() override {
        const auto settings = Deployment::read(qEnvironmentVariable(settings_variable));
        // Without readable settings this is an ordinary run, and the tests go on.
        if (!settings)
            return;
        deployment() = *settings;
        Linux_Device linux_device(settings->folders);
        const Application application({});
        QObject::connect(&application.window(), &QQuickWindow::frameSwapped, [] {
            if (Navigation::Get_Actual_Scene() == App_Config::BV_Home) {
                std::puts(home_is_drawn);
                // Output to a pipe is held in a buffer, so without the flush the parent could wait
                // in vain.
                std::fflush(stdout);
            }
        });
        Application::begin();
        application.window().show();
        // Leaves at once with the event loop's exit code. A plain return would let googletest go
        // on to the tests.
        std::_Exit(QCoreApplication::exec());
    }
};
// Set before main runs, so the environment is known by the time the tests start. Googletest owns
// the object.
const auto* const application_mode = testing::AddGlobalTestEnvironment(new Application_Mode);

void write_settings(const Folders& folders) {
    QSettings settings(folders.in_data(settings_file), QSettings::IniFormat);
    settings.setValue("bundle", deployment().bundle);
    settings.setValue("launcher_key", deployment().launcher_key);
    settings.setValue("trusted_certificate", deployment().trusted_certificate);
    settings.setValue("data_folder", folders.data);
    settings.setValue(Server_Config::Server() + "/server", Server_Config::servidor());
}

} // namespace

Downloaded_Fleet::Downloaded_Fleet(const QString& fleet) : Field_Journey({.fleet = fleet}) {
    device.clock().set_now(QDateTime::currentDateTimeUtc());
    backend.set_time(device.clock().now_utc());
    reach_home();
}

int Downloaded_Fleet::turbines() const {
    return database(App_Config::DB_KEL).Scalar<int>("SELECT COUNT(*) FROM DO_KEL_machine");
}

void Downloaded_Fleet::hand_over(bool online) {
    // The fleet's passwords expire half a year after the tests' own date.
    DAO_User_Auth::Instance().User()->FechaExpiracionPass =
        Date_Time::now_utc().add_months(1).to_string("dd/MM/yyyy H:mm:ss");
    DAO_User_Auth::Instance().Save_User();
    stop();

    const Folders& folders = device.folders();
    write_settings(folders);
    ASSERT_TRUE(make_private_folder(folders.in_data("device")));
    ASSERT_TRUE(online || write_atomically(folders.in_data("device/flight_mode"), {}));
}

Real_Start::Real_Start(Downloaded_Fleet& fleet) {
    auto variables = QProcessEnvironment::systemEnvironment();
    variables.insert(settings_variable, fleet.device.folders().in_data(settings_file));
    variables.insert("TORVALE_USER", fleet.backend.hand_off());
    process_.setProcessEnvironment(variables);
    process_.start(QCoreApplication::applicationFilePath(), {});

    QByteArray output;
    // The limit of 20 seconds holds for each wait, not for the whole start. The output is gathered
    // because the text may arrive in pieces.
    while (!output.contains(home_is_drawn) && process_.waitForReadyRead(20'000))
        output += process_.readAll();
    EXPECT_TRUE(output.contains(home_is_drawn)) << process_.readAllStandardError().toStdString();
}

Real_Start::~Real_Start() {
    process_.kill();
    process_.waitForFinished();
}

double Real_Start::processor_ms() const {
    clockid_t clock{};
    timespec used{};
    EXPECT_EQ(clock_getcpuclockid(pid_t(process_.processId()), &clock), 0);
    EXPECT_EQ(clock_gettime(clock, &used), 0);
    // 2 s and 500,000,000 ns give 2000 + 500 = 2500 ms.
    return double(used.tv_sec) * 1e3 + double(used.tv_nsec) / 1e6;
}
