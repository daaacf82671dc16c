#include <QGuiApplication>
#include <QStandardPaths>
#include <QThread>

#include "tests/support/PrivateHome.h"

#include <gmock/gmock.h>

// Leak reports wholly inside Qt and the libraries below it are not ours.
extern "C" const char *__lsan_default_options()
{
    return "suppressions=" PELMORA_LEAK_SUPPRESSIONS;
}

// A GUI application, so that the views load in a real QQmlEngine.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_QUICK_BACKEND", "software");
    QStandardPaths::setTestModeEnabled(true);
    usePrivateHome();
    QGuiApplication application(argc, argv);
    QThread::currentThread()->setObjectName(QStringLiteral("GuiThread"));
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
