/*
 * Publishes nine reverb settings to Qt's property system, each as a getter, a setter and a change
 * signal. The object sits between the user interface and an IReverbFx, which it reaches through
 * one pointer given at construction. A binding reads a property through its READ function and
 * reads it again once the NOTIFY signal has been emitted.
 */
#pragma once

#include "ui/channels/effects/AbstractFx.h"

namespace OrvennaCore {
// A forward declaration is enough here, because the header only takes and stores a pointer; code
// that calls members of the interface needs its full definition.
class IReverbFx;
}

namespace UserInterface {

// The parameters of the reverb programmes.
class ReverbFx : public AbstractFx
{
    Q_OBJECT
    Q_PROPERTY(float dryWetMix READ dryWetMix WRITE setDryWetMix NOTIFY dryWetMixChanged)
    Q_PROPERTY(float decay READ decay WRITE setDecay NOTIFY decayChanged)
    Q_PROPERTY(float preDelay READ preDelay WRITE setPreDelay NOTIFY preDelayChanged)
    Q_PROPERTY(int highPassFrequency READ highPassFrequency WRITE setHighPassFrequency NOTIFY
                   highPassFrequencyChanged)
    Q_PROPERTY(
        int lowPassFrequency READ lowPassFrequency WRITE setLowPassFrequency NOTIFY lowPassFrequencyChanged)
    Q_PROPERTY(float modulationRate READ modulationRate WRITE setModulationRate NOTIFY modulationRateChanged)
    Q_PROPERTY(
        float modulationDepth READ modulationDepth WRITE setModulationDepth NOTIFY modulationDepthChanged)
    Q_PROPERTY(
        float earlyReflections READ earlyReflections WRITE setEarlyReflections NOTIFY earlyReflectionsChanged)
    Q_PROPERTY(float damping READ damping WRITE setDamping NOTIFY dampingChanged)

public:
    ReverbFx(OrvennaCore::IReverbFx *fx, QObject *parent);

    // The accessor types have to agree with the Q_PROPERTY entries, since moc generates the
    // property calls from them: int for the two filter frequencies, float for the rest.
    float dryWetMix() const;
    void setDryWetMix(float value);
    float decay() const;
    void setDecay(float value);
    float preDelay() const;
    void setPreDelay(float value);
    int highPassFrequency() const;
    void setHighPassFrequency(int value);
    int lowPassFrequency() const;
    void setLowPassFrequency(int value);
    float modulationRate() const;
    void setModulationRate(float value);
    float modulationDepth() const;
    void setModulationDepth(float value);
    float earlyReflections() const;
    void setEarlyReflections(float value);
    float damping() const;
    void setDamping(float value);

    Q_INVOKABLE void reset() override;

signals:
    void dryWetMixChanged();
    void decayChanged();
    void preDelayChanged();
    void highPassFrequencyChanged();
    void lowPassFrequencyChanged();
    void modulationRateChanged();
    void modulationDepthChanged();
    void earlyReflectionsChanged();
    void dampingChanged();
    void safeEnabledChanged();

private:
    // The pointer itself is const, so one object stays tied to one effect for life.
    OrvennaCore::IReverbFx *const m_fx;
};

} // namespace UserInterface
