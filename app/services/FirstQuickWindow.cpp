/*
 * Finds the window that other code draws in, and asks what its renderer can do.
 */
#include "app/services/FirstQuickWindow.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>

namespace UserInterface {

QQuickWindow *firstQuickWindow()
{
    const auto windows = QGuiApplication::topLevelWindows();
    // Only the first window is considered: if it is no QQuickWindow the cast gives null, even when
    // a later one would match.
    return windows.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(windows.first());
}

QQuickWindow *textureReadyWindow()
{
    QQuickWindow *window = firstQuickWindow();
    return window && window->isSceneGraphInitialized() ? window : nullptr;
}

bool rendersInSoftware(const QQuickItem &item)
{
    return item.window() &&
           item.window()->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
}

} // namespace UserInterface
