#include "app/ConsoleApplication.h"

#include <QStandardPaths>

#include <gmock/gmock.h>

// The program's own application object, so that its filter and font are tested where they live.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    UserInterface::ConsoleApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
