/*
 * Declares the interface's view of the keyed dynamics section. Mode and switches are read from the
 * core object on each call, while the processor, side-chain socket and filter are wrappers
 * supplied at construction that stay the same for the object's life. Changing the mode therefore
 * swaps none of them.
 */
#pragma once

#include <QObject>

namespace OrvennaCore {
class IKeyedDynamics;
}

namespace UserInterface {

class DynamicsProcessor;
class Passband;
class ReceiverSocket;

// The keyed section: compressor, gate or ducker with its side-chain input and filter.
class KeyedDynamics : public QObject
{
    Q_OBJECT
    Q_PROPERTY(KeyedDynamicsMode mode READ mode WRITE setMode NOTIFY modeChanged)
    Q_PROPERTY(QString modeName READ modeName NOTIFY modeNameChanged)
    Q_PROPERTY(UserInterface::DynamicsProcessor *processor READ processor CONSTANT)
    Q_PROPERTY(UserInterface::ReceiverSocket *sideChain READ sideChain CONSTANT)
    Q_PROPERTY(UserInterface::Passband *passBand READ passBand CONSTANT)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)
    Q_PROPERTY(
        bool sideChainEnabled READ sideChainEnabled WRITE setSideChainEnabled NOTIFY sideChainEnabledChanged)

public:
    // setMode() checks its range against the first and last entries and passes the number on as it
    // is, so order and values both matter.
    enum KeyedDynamicsMode
    {
        KeyedCompressor = 0,
        Gate = 1,
        Ducker = 2,
    };
    Q_ENUM(KeyedDynamicsMode)

    KeyedDynamics(OrvennaCore::IKeyedDynamics *dynamics, DynamicsProcessor *processor,
                  ReceiverSocket *sideChain, Passband *passBand, QObject *parent);

    KeyedDynamicsMode mode() const;
    // Takes an int, so a number outside the enum can arrive; it is ignored.
    void setMode(int mode);
    QString modeName() const;
    DynamicsProcessor *processor() const { return m_processor; }
    ReceiverSocket *sideChain() const { return m_sideChain; }
    Passband *passBand() const { return m_passBand; }
    bool enabled() const;
    void setEnabled(bool enabled);
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);
    bool sideChainEnabled() const;
    void setSideChainEnabled(bool enabled);

    // Back to the section's defaults, processor and filter included.
    Q_INVOKABLE void clear();

signals:
    void modeChanged();
    // Bindings to modeName listen to this signal and not to modeChanged(), so a mode change has to
    // emit both.
    void modeNameChanged();
    void enabledChanged();
    void safeEnabledChanged();
    void sideChainEnabledChanged();

private:
    // Borrowed, like the three wrappers below; nothing here deletes them.
    OrvennaCore::IKeyedDynamics *const m_dynamics;
    DynamicsProcessor *const m_processor;
    ReceiverSocket *const m_sideChain;
    Passband *const m_passBand;
};

} // namespace UserInterface
