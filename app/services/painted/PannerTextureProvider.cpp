/*
 * Loads the pan handle's two images into scene graph textures shared through one instance.
 * Creation runs from the window's sceneGraphInitialized signal or from a direct call, whichever
 * first finds a window ready; calls made once both textures exist return early.
 */
#include "app/services/painted/PannerTextureProvider.h"

#include "app/services/FirstQuickWindow.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>

// Stays outside the namespace because Q_INIT_RESOURCE declares the resource function where it is
// used and would otherwise look for it inside UserInterface.
static void initialiseHandleImages()
{
    Q_INIT_RESOURCE(services);
}

namespace UserInterface {

namespace {

QSGTexture *handleTexture(QQuickWindow *window, const char *path)
{
    const QImage image =
        QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
}

} // namespace

PannerTextureProvider *PannerTextureProvider::instance()
{
    static PannerTextureProvider provider;
    return &provider;
}

PannerTextureProvider::PannerTextureProvider()
{
    initialiseHandleImages();
    if (QQuickWindow *window = firstQuickWindow())
        connect(window, &QQuickWindow::sceneGraphInitialized, this, &PannerTextureProvider::createTextures);
}

PannerTextureProvider::~PannerTextureProvider()
{
    if (m_enabled)
        m_enabled->deleteLater();
    if (m_disabled)
        m_disabled->deleteLater();
}

void PannerTextureProvider::createTextures()
{
    QQuickWindow *window = textureReadyWindow();
    if (m_ready || !window)
        return;
    m_enabled = handleTexture(window, ":/img/gainindicatorhandle.png");
    m_disabled = handleTexture(window, ":/img/gainindicatorhandle_disabled.png");
    m_ready = m_enabled && m_disabled;
    emit texturesCreationReady();
}

} // namespace UserInterface
