#include "app/ConsoleApplication.h"

#include <QStandardPaths>

#include "tests/support/PrivateHome.h"

#include <gmock/gmock.h>

// Leak reports wholly inside Qt and the libraries below it are not ours.
extern "C" const char *__lsan_default_options()
{
    return "suppressions=" PELMORA_LEAK_SUPPRESSIONS;
}

// The program's own application object, so that its filter and font are tested where they live.
int main(int argc, char **argv)
{
    // Offscreen unless the run asks for a real display (the end-to-end cases under Xvfb).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The program's window imports the two QML plug-ins, which the build puts beside the program.
    qputenv("QML2_IMPORT_PATH", PELMORA_QML_IMPORT_DIR);
    QStandardPaths::setTestModeEnabled(true);
    usePrivateHome();
    UserInterface::ConsoleApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
