#pragma once

#include "ui/channels/equalisers/IGraphicEqBand.h"

namespace Orvenna::Core {
class IGraphicEqualiserBand;
}

namespace UserInterface {

class GraphicEqBand : public IGraphicEqBand
{
    Q_OBJECT

public:
    GraphicEqBand(Orvenna::Core::IGraphicEqualiserBand *band, QObject *parent);

    float frequency() const override;
    float gain() const override;
    // The core clamps to -12 .. +12 dB.
    void setGain(float gain) override;

    // Touches of a band's fader need no handling.
    Q_INVOKABLE void onFaderTouched(bool touched);
    // While excluded, this band's gain changes stay out of the gang.
    Q_INVOKABLE void setExcludeFromGang(bool exclude);

private:
    Orvenna::Core::IGraphicEqualiserBand *const m_band;
};

} // namespace UserInterface
