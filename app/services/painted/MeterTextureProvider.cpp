/*
 * Creates eight meter textures once and hands them out by orientation, meter type and enabled
 * state. The constructor ties createTextures() to the first window's scene graph start, and
 * texture() then picks from the array by an index that mirrors the order of creation.
 */
#include "app/services/painted/MeterTextureProvider.h"

#include "app/services/FirstQuickWindow.h"

#include <QImage>
#include <QQuickWindow>
#include <QSGTexture>

// Kept outside the namespace because Q_INIT_RESOURCE does not work inside one.
static void initialiseImages()
{
    Q_INIT_RESOURCE(services);
}

namespace UserInterface {

namespace {

QImage loaded(const char *path)
{
    // The conversion gives 32-bit pixels, which isOpaque() needs to read a scan line as QRgb.
    return QImage(QString::fromLatin1(path)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// An image without a translucent pixel makes an opaque texture, which hides what lies beneath it.
bool isOpaque(const QImage &image)
{
    if (!image.hasAlphaChannel())
        return true;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) != 255)
                return false;
        }
    }
    return true;
}

// This format has no alpha channel, so isOpaque() accepts the image without scanning it.
QImage flat(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

// The provider is built on the first call, and only then connects to a window, so a window should
// exist by that time.
MeterTextureProvider *MeterTextureProvider::instance()
{
    static MeterTextureProvider provider;
    return &provider;
}

MeterTextureProvider::MeterTextureProvider()
{
    initialiseImages();
    if (QQuickWindow *window = firstQuickWindow())
        connect(window, &QQuickWindow::sceneGraphInitialized, this, &MeterTextureProvider::createTextures);
}

MeterTextureProvider::~MeterTextureProvider()
{
    // deleteLater() leaves the deletion to the event loop of the thread the texture lives in.
    for (QSGTexture *texture : m_textures) {
        if (texture)
            texture->deleteLater();
    }
}

void MeterTextureProvider::createTextures()
{
    QQuickWindow *window = textureReadyWindow();
    if (m_ready || !window)
        return;
    const QRgb yellow = qRgb(254, 252, 137);
    const QRgb grey = qRgb(88, 89, 91);
    // The order is fixed by texture(): enabled before disabled, vertical before horizontal, and
    // the flat images from index 4.
    const std::array<QImage, 8> images{loaded(":/img/meter.png"),
                                       loaded(":/img/meter_disabled.png"),
                                       loaded(":/img/meter_horizontal.png"),
                                       loaded(":/img/meter_horizontal_disabled.png"),
                                       flat(5, 112, yellow),
                                       flat(5, 112, grey),
                                       flat(112, 5, yellow),
                                       flat(112, 5, grey)};
    m_ready = true;
    for (std::size_t i = 0; i < images.size(); ++i) {
        QQuickWindow::CreateTextureOptions options = QQuickWindow::TextureCanUseAtlas;
        if (isOpaque(images[i]))
            options |= QQuickWindow::TextureIsOpaque;
        m_textures[i] = window->createTextureFromImage(images[i], options);
        // One failed texture is enough to leave m_ready false.
        m_ready = m_ready && m_textures[i];
    }
    emit texturesCreationReady();
}

QSGTexture *MeterTextureProvider::texture(MeterOrientation::Orientation orientation, int meterType,
                                          bool enabled) const
{
    // A disabled horizontal ShareMeter gives 4 + 2 + 1 = 7, the grey 112 by 5 image. Inverted
    // orientations share the texture of their plain counterparts.
    const std::size_t index = (meterType == ShareMeter ? 4 : 0) +
                              (MeterOrientation::isHorizontal(orientation) ? 2 : 0) + (enabled ? 0 : 1);
    return m_textures[index];
}

} // namespace UserInterface
