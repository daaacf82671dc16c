/*
 * Checks the application object's font, organisation name and developer mode, and how it tracks a
 * drag. The tests share the one application instance, so a test that starts a drag has to end it,
 * or the next one begins with the flag set. The filter is first called directly with prepared
 * events and then reached through Qt's own event delivery.
 */
#include "app/ConsoleApplication.h"

#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFont>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>

#include <gmock/gmock.h>

namespace {

using UserInterface::ConsoleApplication;

// The cast is unchecked: the running application must already be a ConsoleApplication, not a plain
// QApplication.
ConsoleApplication &application()
{
    return *static_cast<ConsoleApplication *>(QCoreApplication::instance());
}

TEST(ConsoleApplication, UsesTheUbuntuFontAndTheTervaneOrganisation)
{
    EXPECT_EQ(QApplication::font().family(), "Ubuntu");
    EXPECT_EQ(QApplication::font().weight(), QFont::Normal);
    EXPECT_EQ(QCoreApplication::organizationName(), "Tervane");
    EXPECT_FALSE(application().developerMode());
}

TEST(ConsoleApplication, DragFilterFollowsTheDragAndNeverConsumesAnEvent)
{
    ConsoleApplication &app = application();
    QObject target;
    QMimeData data;
    QDragMoveEvent move(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QDropEvent drop(QPointF(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QSignalSpy changed(&app, &ConsoleApplication::globalDragActiveChanged);

    const struct
    {
        QEvent *event;
        bool active;
        int emitted;
    } steps[] = {
        {&drop, false, 0}, {&release, false, 0}, {&move, true, 1},     {&move, true, 1},
        {&drop, false, 2}, {&move, true, 3},     {&release, false, 4},
    };
    // The spy counts changes of state, not events: the second move in a row leaves the count at 1,
    // and the drop after it makes it 2. A release ends a drag just as a drop does, taking the
    // count from 3 to 4.
    for (const auto &step : steps) {
        EXPECT_FALSE(app.eventFilter(&target, step.event));
        EXPECT_EQ(app.globalDragActive(), step.active);
        EXPECT_EQ(changed.count(), step.emitted);
    }
    // The move comes with no target object here, so it must not start a drag.
    EXPECT_FALSE(app.eventFilter(nullptr, &move));
    EXPECT_FALSE(app.eventFilter(&target, nullptr));
    EXPECT_FALSE(app.globalDragActive());
}

TEST(ConsoleApplication, SeesTheEventsOfEveryObjectAsItsOwnFilter)
{
    QObject target;
    QMimeData data;
    QDragMoveEvent move(QPoint(1, 1), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Nothing here calls the filter or installs it, so the flag follows only if the application
    // already watches the events sent to other objects.
    QCoreApplication::sendEvent(&target, &move);
    EXPECT_TRUE(application().globalDragActive());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &release);
    EXPECT_FALSE(application().globalDragActive());
}

} // namespace
