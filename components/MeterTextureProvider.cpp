/*
 * Makes the textures that the meters share and hands them out by orientation, style and enabled
 * state. Creation needs the first top-level window to be a QQuickWindow with an initialised scene
 * graph, so it is tried on that window's sceneGraphInitialized signal and from each QuickMeter
 * constructor. Once it succeeds, m_ready turns further calls into no-ops and texturesCreationReady
 * reaches the meters that were made too early.
 */
#include "components/MeterTextureProvider.h"

#include <QGuiApplication>
#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>

namespace Tervane {

namespace {

QQuickWindow *firstQuickWindow()
{
    const auto windows = QGuiApplication::topLevelWindows();
    return windows.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(windows.first());
}

QSGTexture *textureFrom(QQuickWindow *window, const QImage &image)
{
    return window->createTextureFromImage(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
                                          QQuickWindow::TextureCanUseAtlas);
}

QImage solid(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

MeterTextureProvider::MeterTextureProvider()
{
    // Without a window at this moment nothing is connected, and a createTextures call from a later
    // QuickMeter constructor has to do the work.
    if (QQuickWindow *window = firstQuickWindow())
        connect(window, &QQuickWindow::sceneGraphInitialized, this, &MeterTextureProvider::createTextures);
}

MeterTextureProvider *MeterTextureProvider::instance()
{
    // Lives until the process ends, so the textures stay valid for every meter.
    static auto *provider = new MeterTextureProvider;
    return provider;
}

QSGTexture *MeterTextureProvider::texture(int orientation, int style, bool enabled) const
{
    const bool vertical =
        orientation == MeterOrientation::Vertical || orientation == MeterOrientation::InvertedVertical;
    const auto &map = vertical ? (enabled ? m_verticalEnabled : m_verticalDisabled)
                               : (enabled ? m_horizontalEnabled : m_horizontalDisabled);
    // Null before createTextures has succeeded, and for a style that has no entry.
    return map.value(style, nullptr);
}

void MeterTextureProvider::createTextures()
{
    if (m_ready)
        return;
    QQuickWindow *window = firstQuickWindow();
    // m_ready stays false here, so a later call tries again; the window cannot make textures
    // before its scene graph exists.
    if (!window || !window->isSceneGraphInitialized())
        return;
    const QString folder = QStringLiteral(":/Tervane/components/textures/");
    for (int style : {int(MeterStyle::Orvenna), int(MeterStyle::Moskel)}) {
        m_verticalEnabled[style] = textureFrom(window, QImage(folder + QStringLiteral("meter.png")));
        m_verticalDisabled[style] =
            textureFrom(window, QImage(folder + QStringLiteral("meter_disabled.png")));
        m_horizontalEnabled[style] =
            textureFrom(window, QImage(folder + QStringLiteral("meter_horizontal.png")));
        m_horizontalDisabled[style] =
            textureFrom(window, QImage(folder + QStringLiteral("meter_horizontal_disabled.png")));
    }
    const QColor share(254, 252, 137);
    // A plain colour needs no picture file; the meter stretches the texture to its own size when
    // it paints.
    m_verticalEnabled[MeterStyle::Share] = textureFrom(window, solid(5, 112, share));
    m_verticalDisabled[MeterStyle::Share] = textureFrom(window, solid(5, 112, QColor(88, 89, 91)));
    m_horizontalEnabled[MeterStyle::Share] = textureFrom(window, solid(112, 5, share));
    m_horizontalDisabled[MeterStyle::Share] = textureFrom(window, solid(112, 5, share));
    m_ready = true;
    emit texturesCreationReady();
}

} // namespace Tervane
