/*
 * Declares the phaser's six properties, all floats in the core's own units. The object is a view
 * and not a store: two reads can differ if the core changed in between, and the signals say when
 * to read again.
 */
#pragma once

#include "ui/channels/effects/AbstractFx.h"

namespace OrvennaCore {
class IPhaserFx;
}

namespace UserInterface {

// The parameters of the phaser programme.
class PhaserFx : public AbstractFx
{
    Q_OBJECT
    Q_PROPERTY(float dryWetMix READ dryWetMix WRITE setDryWetMix NOTIFY dryWetMixChanged)
    Q_PROPERTY(float modulationRate READ modulationRate WRITE setModulationRate NOTIFY modulationRateChanged)
    Q_PROPERTY(
        float modulationDepth READ modulationDepth WRITE setModulationDepth NOTIFY modulationDepthChanged)
    Q_PROPERTY(float offset READ offset WRITE setOffset NOTIFY offsetChanged)
    Q_PROPERTY(float feedback READ feedback WRITE setFeedback NOTIFY feedbackChanged)
    Q_PROPERTY(float stages READ stages WRITE setStages NOTIFY stagesChanged)

public:
    // The core object must exist already, since the constructor connects to it; the parent owns
    // this wrapper, not the core object.
    PhaserFx(OrvennaCore::IPhaserFx *fx, QObject *parent);

    float dryWetMix() const;
    void setDryWetMix(float value);
    float modulationRate() const;
    void setModulationRate(float value);
    float modulationDepth() const;
    void setModulationDepth(float value);
    float offset() const;
    void setOffset(float value);
    float feedback() const;
    void setFeedback(float value);
    // A float even though it is a number of stages, so QML may hand in a fraction.
    float stages() const;
    void setStages(float value);

    // The same entry point as for the other effect kinds, reached through AbstractFx.
    Q_INVOKABLE void reset() override;

signals:
    void dryWetMixChanged();
    void modulationRateChanged();
    void modulationDepthChanged();
    void offsetChanged();
    void feedbackChanged();
    void stagesChanged();

private:
    // Never null in working use, as no accessor tests it before calling through.
    OrvennaCore::IPhaserFx *const m_fx;
};

} // namespace UserInterface
