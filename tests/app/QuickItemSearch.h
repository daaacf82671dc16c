#pragma once

#include <QObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRectF>
#include <QString>
#include <QTest>

namespace AppTest {

// The first item below root, root included, whose object name is name.
inline QQuickItem *itemNamed(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = itemNamed(child, name))
            return found;
    return nullptr;
}

// The console window (Window.qml) below root, root included.
inline QQuickItem *consoleWindow(QQuickItem *root)
{
    if (QString::fromLatin1(root->metaObject()->className()).startsWith(QLatin1String("Window_QMLTYPE")))
        return root;
    for (QQuickItem *child : root->childItems())
        if (QQuickItem *found = consoleWindow(child))
            return found;
    return nullptr;
}

// The first menu entry below root whose text is text.
inline QObject *menuItem(QObject *root, const QString &text)
{
    for (QObject *child : root->findChildren<QObject *>())
        if (child->property("text").toString() == text &&
            child->metaObject()->indexOfMethod("trigger()") >= 0)
            return child;
    return nullptr;
}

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
