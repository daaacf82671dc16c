#pragma once

#include <QPoint>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QTest>

namespace AppTest {

// The part of the window the scroll view shows of the console window: the scroll view's own view
// port, which ends above its scroll bars, cut to the console window.
inline QRectF shownPart(const QQuickItem *console)
{
    const QRectF consoleRect = console->mapRectToScene(QRectF(0, 0, console->width(), console->height()));
    for (const QQuickItem *up = console->parentItem(); up; up = up->parentItem())
        if (up->inherits("QQuickFlickable"))
            return up->mapRectToScene(QRectF(0, 0, up->width(), up->height())).intersected(consoleRect);
    return consoleRect;
}

// Scrolls the console as a user does, with clicks on the scroll bar's track beside its thumb, until
// the item's centre is in sight; whether it is.
inline bool scrollIntoSight(QQuickWindow *window, const QQuickItem *console, const QQuickItem *item)
{
    for (int page = 0;; ++page) {
        const QRectF shown = shownPart(console);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        if (shown.contains(centre))
            return true;
        if (page == 8)
            return false;
        const int x = int(centre.x() > shown.right() ? shown.right() - 40 : shown.left() + 40);
        const int y = int((shown.bottom() + window->height()) / 2);
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(x, y));
        QTest::qWait(100);
    }
}

} // namespace AppTest
