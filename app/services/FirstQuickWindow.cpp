#include "FirstQuickWindow.h"

#include <QGuiApplication>
#include <QQuickWindow>

namespace UserInterface {

QQuickWindow *firstQuickWindow()
{
    const auto windows = QGuiApplication::topLevelWindows();
    return windows.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(windows.first());
}

QQuickWindow *textureReadyWindow()
{
    QQuickWindow *window = firstQuickWindow();
    return window && window->isSceneGraphInitialized() ? window : nullptr;
}

} // namespace UserInterface
