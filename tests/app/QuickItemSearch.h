#pragma once

#include <QObject>
#include <QQuickItem>
#include <QString>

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

} // namespace AppTest
