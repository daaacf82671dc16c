#include <QGuiApplication>
#include <QStandardPaths>

#include "tests/support/PrivateHome.h"

#include <gmock/gmock.h>

// The offscreen platform never frees its screen; the full unwinder lets the suppression see it.
extern "C" const char *__asan_default_options()
{
    return "fast_unwind_on_malloc=0";
}

extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n";
}

// The models are tested without views, but QML engines and colours need a GUI application.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    usePrivateHome();
    QGuiApplication application(argc, argv);
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
