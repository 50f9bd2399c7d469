/*
 * Compiles the QML files found in the application's resources and checks that the file named by
 * each registered scene or template is among them.
 */
#include "core/modules.h"
#include "support/journey/journey.h"

#include <QDirIterator>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>

using Templates = Journey;

TEST_F(Templates, every_qml_file_compiles_and_every_entry_names_one) {
    start();
    QStringList files;
    for (QDirIterator found(":/qt/qml/Torvale", {"*.qml"}, QDir::Files, QDirIterator::Subdirectories);
         found.hasNext();) {
        const QQmlComponent component(qmlEngine(&window()), QUrl("qrc" + found.next()));
        EXPECT_TRUE(component.isReady()) << component.errorString();
        // Keeps the last folder and the file name, as in Ui/AppWindow.qml, because the entries
        // name their files in that form.
        files << found.fileInfo().dir().dirName() + '/' + found.fileName();
    }
    // With a wrong search path the loop would find nothing and pass; this stops the test in that
    // case.
    ASSERT_TRUE(files.contains("Ui/AppWindow.qml"));

    for (const Blueprint& scene : Modules::all<Scene_Entry>())
        EXPECT_TRUE(files.contains(scene.qml)) << scene.name;
    for (const Blueprint& entry : Modules::all<Template_Entry>())
        EXPECT_TRUE(files.contains(entry.qml)) << entry.name;
}
