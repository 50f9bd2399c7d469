/*
 * Runs the launcher program as a separate process against the fixture's back end and checks what
 * it prints and what it stores there. Set-up runs in the constructor, so the later calls find a
 * settings file that already knows the back end. Each call is a new process, so whatever one call
 * remembers for the next must be kept outside the process.
 */
#include "backend_fixture.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

/// The stand-in launcher as ./run uses it, with a settings file of the test's own that points at the test's back end.
class Launcher : public Backend_Fixture {
protected:
    // The member `folder` is already built when this body runs, so the settings path is valid
    // here.
    Launcher() { run({"set-up", backend.address(), backend.where().certificate_file}); }

    /// What it prints; the test fails when it fails.
    QString run(const QStringList& words) {
        QProcess launcher;
        launcher.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // The launcher is looked for beside the running test program, through /proc/self/exe, so
        // the working directory does not matter.
        launcher.start(QFileInfo(QFile::symLinkTarget("/proc/self/exe")).dir().filePath("torvale-launcher"),
                       QStringList{"--settings", folder.filePath("torvale.ini")} + words);
        EXPECT_TRUE(launcher.waitForFinished(30'000));
        EXPECT_EQ(launcher.exitCode(), 0) << words.join(' ').toStdString();
        return QString::fromUtf8(launcher.readAllStandardOutput()).trimmed();
    }

    QTemporaryDir folder;
};

TEST_F(Launcher, remembers_whom_it_signed_in_last_so_that_run_opens_the_application_again_for_them) {
    EXPECT_EQ(run({"signed-in"}), "lucia.ferrer") << "nobody yet: the one it signs in by default";
    run({"start", "/bin/true", "--user", "marcos.iglesias"});
    EXPECT_EQ(run({"signed-in"}), "marcos.iglesias");
    // A start without --user is remembered too: the answer goes back to the default and does not
    // stay at marcos.iglesias.
    run({"start", "/bin/true"});
    EXPECT_EQ(run({"signed-in"}), "lucia.ferrer");
}

TEST_F(Launcher, orders_the_back_end_to_refuse_the_next_change_to_a_job_with_maximos_reason) {
    run({"maximo-refuses"});
    run({"maximo-refuses", "BMXAA0001E - Otro motivo"});
    const json refusals = backend.rows("maximo_next_refusals");
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_EQ(refusals[0]["message"], "BMXAA4129E - El trabajo ha cambiado en Maximo desde que se descargó");
    EXPECT_EQ(refusals[1]["message"], "BMXAA0001E - Otro motivo");
}

} // namespace
