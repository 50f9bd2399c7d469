#include <QGuiApplication>

#include <gmock/gmock.h>

// The lock-out label is drawn with fonts, which need an application with a screen; it draws in memory.
int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
