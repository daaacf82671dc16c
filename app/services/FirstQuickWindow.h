#pragma once

class QQuickWindow;

namespace UserInterface {

// The application's first top-level window when it is a Qt Quick window, else none.
QQuickWindow *firstQuickWindow();

// The first window when its scene graph can make textures now, else none.
QQuickWindow *textureReadyWindow();

} // namespace UserInterface
