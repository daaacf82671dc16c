#include "app/ConsoleApplication.h"

#include <QStandardPaths>

#include "PrivateHome.h"

#include <gmock/gmock.h>

// Leak reports wholly inside Qt and the libraries below it are not ours.
extern "C" const char *__lsan_default_options()
{
    return "suppressions=" PELMORA_LEAK_SUPPRESSIONS;
}

// The program's own application object, so that its filter and font are tested where they live.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    usePrivateHome();
    UserInterface::ConsoleApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
