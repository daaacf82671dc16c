#pragma once

class QQuickItem;
class QQuickWindow;

namespace UserInterface {

// The application's first top-level window when it is a Qt Quick window, else none.
QQuickWindow *firstQuickWindow();

// The first window when its scene graph can make textures now, else none.
QQuickWindow *textureReadyWindow();

// True when the item's window draws with Qt Quick's software renderer, which skips geometry nodes.
bool rendersInSoftware(const QQuickItem &item);

} // namespace UserInterface
