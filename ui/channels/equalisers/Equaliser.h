#pragma once

#include <QObject>

namespace OrvennaCore {
class IEqualiser;
}

namespace UserInterface {

class AudioSource;
class EqualiserBands;
class Passband;

// A channel's parametric equaliser with its pass filters, bands and output sockets.
class Equaliser : public QObject
{
    Q_OBJECT
    Q_PROPERTY(UserInterface::Passband *passBand READ passBand CONSTANT)
    Q_PROPERTY(UserInterface::EqualiserBands *bands READ bands CONSTANT)
    Q_PROPERTY(UserInterface::AudioSource *outputSignals READ outputSignals CONSTANT)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)

public:
    Equaliser(OrvennaCore::IEqualiser *equaliser, Passband *passBand, EqualiserBands *bands,
              AudioSource *outputSignals, QObject *parent);

    Passband *passBand() const { return m_passBand; }
    EqualiserBands *bands() const { return m_bands; }
    AudioSource *outputSignals() const { return m_outputSignals; }
    bool enabled() const;
    void setEnabled(bool enabled);
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);

    // Flattens every band; shapes and band dynamics stay.
    Q_INVOKABLE void reset();

signals:
    void enabledChanged();
    void safeEnabledChanged();
    // Declared for QML; the band list's own signal is the one that fires.
    void dynamicsEnabledChanged();

private:
    OrvennaCore::IEqualiser *const m_equaliser;
    Passband *const m_passBand;
    EqualiserBands *const m_bands;
    AudioSource *const m_outputSignals;
};

} // namespace UserInterface
