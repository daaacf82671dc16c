#pragma once

#include <QObject>

class QSGTexture;

namespace UserInterface {

// The pan handle textures, enabled and disabled, built through the first top-level window.
class PannerTextureProvider : public QObject
{
    Q_OBJECT
public:
    static PannerTextureProvider *instance();
    ~PannerTextureProvider() override;

    bool isReady() const { return m_ready; }
    QSGTexture *texture(bool enabled) const { return enabled ? m_enabled : m_disabled; }

public slots:
    void createTextures();

signals:
    void texturesCreationReady();

private:
    PannerTextureProvider();

    QSGTexture *m_enabled = nullptr;
    QSGTexture *m_disabled = nullptr;
    bool m_ready = false;
};

} // namespace UserInterface
