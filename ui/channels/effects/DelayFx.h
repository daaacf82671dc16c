/*
 * Exposes one core delay object to QML as bindable properties, including the unit of the delay and
 * the link to the shared tap tempo. Nothing is stored here: getters ask the core, setters write to
 * it, and the signals repeat the core's.
 */
#pragma once

#include "ui/channels/effects/AbstractFx.h"

namespace OrvennaCore {
class IDelayFx;
}

namespace UserInterface {

// The parameters of the delay programmes; the delay may follow the console-wide tap tempo.
class DelayFx : public AbstractFx
{
    Q_OBJECT
    Q_PROPERTY(int highPassFrequency READ highPassFrequency WRITE setHighPassFrequency NOTIFY
                   highPassFrequencyChanged)
    Q_PROPERTY(
        int lowPassFrequency READ lowPassFrequency WRITE setLowPassFrequency NOTIFY lowPassFrequencyChanged)
    Q_PROPERTY(float dryWetMix READ dryWetMix WRITE setDryWetMix NOTIFY dryWetMixChanged)
    Q_PROPERTY(float delay READ delay WRITE setDelay NOTIFY delayChanged)
    Q_PROPERTY(float feedback READ feedback WRITE setFeedback NOTIFY feedbackChanged)
    Q_PROPERTY(float modulationRate READ modulationRate WRITE setModulationRate NOTIFY modulationRateChanged)
    Q_PROPERTY(
        float modulationDepth READ modulationDepth WRITE setModulationDepth NOTIFY modulationDepthChanged)
    Q_PROPERTY(DelayUnit unit READ unit WRITE setUnit NOTIFY unitChanged)
    Q_PROPERTY(bool globalTapTempoEnabled READ globalTapTempoEnabled WRITE setGlobalTapTempoEnabled NOTIFY
                   globalTapTempoEnabledChanged)
    Q_PROPERTY(int globalTapTempo READ globalTapTempo WRITE setGlobalTapTempo NOTIFY globalTapTempoChanged)

public:
    // The core delay unit's numbers.
    enum DelayUnit
    {
        // Written out because the values are cast straight to and from the core's enum; changing
        // or reordering one here alone would select a different unit.
        Unit_Ms = 0,
        Unit_BPM = 1,
        Unit_Metres = 2,
        Unit_Feet = 3,
        Unit_Samples = 4,
    };
    // Lets QML use the names and makes the enum known to Qt's meta-object system, which the unit
    // property relies on.
    Q_ENUM(DelayUnit)

    DelayFx(OrvennaCore::IDelayFx *fx, QObject *parent);

    int highPassFrequency() const;
    void setHighPassFrequency(int value);
    int lowPassFrequency() const;
    void setLowPassFrequency(int value);
    float dryWetMix() const;
    void setDryWetMix(float value);
    // A bare number whose meaning depends on unit(), so the two should be read together.
    float delay() const;
    void setDelay(float value);
    float feedback() const;
    void setFeedback(float value);
    float modulationRate() const;
    void setModulationRate(float value);
    float modulationDepth() const;
    void setModulationDepth(float value);
    DelayUnit unit() const;
    void setUnit(DelayUnit value);
    // The switch and the tempo are separate core values; setting one does not touch the other in
    // this class.
    bool globalTapTempoEnabled() const;
    void setGlobalTapTempoEnabled(bool value);
    int globalTapTempo() const;
    void setGlobalTapTempo(int value);

    Q_INVOKABLE void reset() override;

signals:
    void highPassFrequencyChanged();
    void lowPassFrequencyChanged();
    void dryWetMixChanged();
    void delayChanged();
    void feedbackChanged();
    void modulationRateChanged();
    void modulationDepthChanged();
    void unitChanged();
    void globalTapTempoEnabledChanged();
    void globalTapTempoChanged();

private:
    // Not owned and never exchanged, so one wrapper stands for the same core delay throughout.
    OrvennaCore::IDelayFx *const m_fx;
};

} // namespace UserInterface
