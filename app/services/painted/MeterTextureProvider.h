#pragma once

#include "app/services/painted/MeterOrientation.h"

#include <QObject>

#include <array>

class QSGTexture;

namespace UserInterface {

// The eight meter textures every meter shares, built through the first top-level window once
// its scene graph is initialised.
class MeterTextureProvider : public QObject
{
    Q_OBJECT
public:
    enum MeterType
    {
        DefaultMeter = 0,
        ShareMeter = 1,
        DynEqMeter = 2
    };

    static MeterTextureProvider *instance();
    ~MeterTextureProvider() override;

    bool isReady() const { return m_ready; }
    QSGTexture *texture(MeterOrientation::Orientation orientation, int meterType, bool enabled) const;

public slots:
    void createTextures();

signals:
    void texturesCreationReady();

private:
    MeterTextureProvider();

    std::array<QSGTexture *, 8> m_textures{};
    bool m_ready = false;
};

} // namespace UserInterface
