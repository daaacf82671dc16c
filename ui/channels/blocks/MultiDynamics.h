/*
 * Declares the interface's view of the multiband section. The three processor properties are
 * different views of one list fixed at construction, so they are CONSTANT and do not depend on the
 * mode. The mode tells the interface which view applies, and it is read from the core each time.
 */
#pragma once

#include <QObject>

namespace OrvennaCore {
class IMultiBandDynamics;
}

namespace UserInterface {

class DynamicsProcessor;
class Passband;
class StereoMeter;

// The multiband section: single-band compressor, three-band compressor or de-esser.
class MultiDynamics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(MultiDynamicsType mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString modeName READ modeName NOTIFY modeNameChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(UserInterface::Passband *passBand READ passBand CONSTANT)
    Q_PROPERTY(UserInterface::StereoMeter *inputMeter READ inputMeter CONSTANT)
    Q_PROPERTY(QList<QObject *> multiBandProcessors READ multiBandProcessors CONSTANT)
    Q_PROPERTY(UserInterface::DynamicsProcessor *singleBandProcessor READ singleBandProcessor CONSTANT)
    Q_PROPERTY(UserInterface::DynamicsProcessor *deEsserProcessor READ deEsserProcessor CONSTANT)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)

public:
    // The core numbers 0 single-band and 1 three-band: the first two swap.
    enum MultiDynamicsType
    {
        MultiBandCompressor = 0,
        SingleBandCompressor = 1,
        DeEsser = 2,
    };
    Q_ENUM(MultiDynamicsType)

    MultiDynamics(OrvennaCore::IMultiBandDynamics *dynamics, QList<DynamicsProcessor *> processors,
                  Passband *passBand, StereoMeter *inputMeter, QObject *parent);

    MultiDynamicsType mode() const;
    // Takes one of this class's numbers, not the core's; 0 selects the multiband compressor.
    void setMode(int mode);
    QString modeName() const;
    bool enabled() const;
    void setEnabled(bool enabled);
    Passband *passBand() const { return m_passBand; }
    StereoMeter *inputMeter() const { return m_inputMeter; }
    // Returns a new list on each call; changing it does not affect the section, though the
    // processors in it are the shared ones.
    QList<QObject *> multiBandProcessors() const;
    DynamicsProcessor *singleBandProcessor() const;
    DynamicsProcessor *deEsserProcessor() const;
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);

    // Hands the reset to the core's setDefaults(); no wrapper is written to directly.
    Q_INVOKABLE void clear();
    // Moves the thresholds the current mode uses by delta dB.
    Q_INVOKABLE void updateThreshold(float delta);

signals:
    void modeChanged();
    // Needed besides modeChanged(), since bindings to modeName refresh on this signal alone.
    void modeNameChanged();
    void enabledChanged();
    void safeEnabledChanged();

private:
    OrvennaCore::IMultiBandDynamics *const m_dynamics;
    // The order carries meaning: index 0 is also the single band and index 2 also the de-esser.
    const QList<DynamicsProcessor *> m_processors;
    Passband *const m_passBand;
    StereoMeter *const m_inputMeter;
};

} // namespace UserInterface
