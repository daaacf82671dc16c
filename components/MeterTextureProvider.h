#pragma once

#include "components/EnumHolders.h"

#include <QMap>
#include <QObject>

class QSGTexture;

namespace Tervane {

// The meter textures of every style, made once when the first window's scene graph exists.
class MeterTextureProvider : public QObject
{
    Q_OBJECT
public:
    static MeterTextureProvider *instance();

    bool isReady() const { return m_ready; }
    QSGTexture *texture(int orientation, int style, bool enabled) const;

signals:
    void texturesCreationReady();

public slots:
    void createTextures();

private:
    MeterTextureProvider();

    QMap<int, QSGTexture *> m_verticalEnabled;
    QMap<int, QSGTexture *> m_verticalDisabled;
    QMap<int, QSGTexture *> m_horizontalEnabled;
    QMap<int, QSGTexture *> m_horizontalDisabled;
    bool m_ready = false;
};

} // namespace Tervane
