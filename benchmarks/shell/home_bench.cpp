#include "core/app_config.h"
#include "core/deployment.h"
#include "db/dao.h"
#include "net/server_config.h"
#include "net/users/dao_user_auth.h"
#include "platform/files.h"
#include "platform/linux/linux_device.h"
#include "support/figures.h"
#include "support/journey/field_journey.h"
#include "ui/scenes/navigation.h"

#include <QProcess>
#include <QQuickWindow>
#include <QSettings>

#include <ctime>

namespace {

constexpr char settings_variable[] = "TORVALE_TIMED_START";
constexpr char home_is_drawn[] = "home is drawn";

/// A technician at home, with a fleet downloaded.
class Downloaded : public Field_Journey {
public:
    explicit Downloaded(const QString& fleet) : Field_Journey({.fleet = fleet}) {
        // The process that is timed lives by the real clock.
        device.clock().set_now(QDateTime::currentDateTimeUtc());
        backend.set_time(device.clock().now_utc());
        reach_home();
        turbines = database(App_Config::DB_KEL).Scalar<int>("SELECT COUNT(*) FROM DO_KEL_machine");
    }

    /// In processor time: the two fleets cannot take turns, and the load of the machine changes between them.
    double opening_home() {
        return median_of(31, [this] {
            const std::clock_t before = std::clock();
            open(App_Config::BV_Home);
            return double(std::clock() - before);
        });
    }

    int turbines = 0;

private:
    void TestBody() override {}
};

/// Turns this program into the application, as its `main` starts it, when the variable names a settings file.
class Timed_Start : public testing::Environment {
    void SetUp() override {
        const auto settings = Deployment::read(qEnvironmentVariable(settings_variable));
        if (!settings)
            return;
        deployment() = *settings;
        Linux_Device linux_device(settings->folders);
        const Application application({});
        QObject::connect(&application.window(), &QQuickWindow::frameSwapped, [] {
            if (Navigation::Get_Actual_Scene() == App_Config::BV_Home) {
                std::puts(home_is_drawn);
                std::fflush(stdout);
                std::_Exit(EXIT_SUCCESS);
            }
        });
        Application::begin();
        application.window().show();
        std::_Exit(QCoreApplication::exec());
    }
};
const auto* const timed_start = testing::AddGlobalTestEnvironment(new Timed_Start);

QString write_settings(const Folders& folders) {
    QSettings settings(folders.in_data("torvale.ini"), QSettings::IniFormat);
    settings.setValue("bundle", deployment().bundle);
    settings.setValue("launcher_key", deployment().launcher_key);
    settings.setValue("data_folder", folders.data);
    settings.setValue(Server_Config::Server() + "/server", Server_Config::servidor());
    return settings.fileName();
}

TEST(Home, from_the_start_of_the_process) {
    Downloaded fleet("large");
    ASSERT_EQ(fleet.turbines, 500);
    // The fleet's passwords expire half a year after the tests' own date.
    DAO_User_Auth::Instance().User()->FechaExpiracionPass =
        Date_Time::now_utc().add_months(1).to_string("dd/MM/yyyy H:mm:ss");
    DAO_User_Auth::Instance().Save_User();
    fleet.stop();
    const Folders& folders = fleet.device.folders();
    ASSERT_TRUE(make_private_folder(folders.in_data("device")));
    ASSERT_TRUE(write_atomically(folders.in_data("device/flight_mode"), {}));

    auto variables = QProcessEnvironment::systemEnvironment();
    variables.insert(settings_variable, write_settings(folders));
    variables.insert("TORVALE_USER", fleet.backend.hand_off());
    report("shell.start_ms", median_of(7, [&] {
               QProcess application;
               application.setProcessEnvironment(variables);
               QByteArray output;
               const double time = milliseconds_of([&] {
                   application.start(QCoreApplication::applicationFilePath(), {});
                   while (!output.contains(home_is_drawn) && application.waitForReadyRead(10'000))
                       output += application.readAll();
               });
               EXPECT_TRUE(output.contains(home_is_drawn)) << application.readAllStandardError().toStdString();
               application.waitForFinished(1000);
               return time;
           }));
}

TEST(Home, with_the_large_fleet_over_the_demo) {
    const double demo = Downloaded("demo").opening_home();
    Downloaded large("large");
    ASSERT_EQ(large.turbines, 500);
    report("shell.home_growth", large.opening_home() / demo);
}

} // namespace
