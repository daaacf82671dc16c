/*
 * Declares the concrete keyed dynamics block, which combines a processor, key filters and a shared
 * key input. It owns the first two as Qt children and exposes all three, both for direct use and
 * as read-only views for copying. The private onModeChanged keeps the processor type and the
 * filter mode in step with the stored mode.
 */
#pragma once

#include "model/blocks/IKeyedDynamics.h"

#include <QString>

namespace OrvennaCore {

class IControllableDynamicsProcessor;

class KeyedDynamics : public IKeyedDynamics
{
    Q_OBJECT
public:
    // Takes ownership of the processor and the key filters; shares the key input.
    KeyedDynamics(IConsoleState *consoleState, const QString &address, quint16 addressNumber,
                  quint16 channelNumber, ChannelType channelType, IControllableDynamicsProcessor *processor,
                  IPassband *passband, std::shared_ptr<IReceiverSocket> keyInput, QObject *parent = nullptr);
    ~KeyedDynamics() override;

    QString address() const override;
    quint16 addressNumber() const override;
    quint16 channelNumber() const override;
    ChannelType channelType() const override;

    void setEnabled(bool enabled) override;
    void setMode(int mode) override;
    void setSideChainEnabled(bool enabled) override;
    // Still owned by the block; null if it was built without one.
    IDynamicsProcessor *processor() const override;
    IPassband *passband() const override;
    std::weak_ptr<IReceiverSocket> keyInput() const override;
    void copyFrom(const Orvenna::Core::ICopyableKeyedDynamics *other,
                  const Orvenna::Core::CopyFlag &flags) override;

    bool enabled() const override;
    KeyedDynamicsMode mode() const override;
    bool sideChainEnabled() const override;
    const Orvenna::Core::ICopyablePassband *copyablePassband() const override;
    const Orvenna::Core::ICopyableDynamicsProcessor *copyableProcessor() const override;
    const Orvenna::Core::ICopyableReceiverSocket *copyableKeyInput() const override;

    void setSafeEnabled(bool safe) override;

public slots:
    void setDefaults() override;

private:
    // Reached through an observer of modeProperty, so setMode, copyFrom and setDefaults need not
    // call it.
    void onModeChanged(KeyedDynamicsMode mode);

    const quint16 m_addressNumber;
    const quint16 m_channelNumber;
    const ChannelType m_channelType;
    const QString m_address;
    // Raw pointers are enough because Qt parenting, set in the constructor, handles deletion.
    IControllableDynamicsProcessor *m_processor;
    IPassband *m_passband;
    // Shared ownership keeps the socket alive as long as this block, even if its other holders let
    // go.
    std::shared_ptr<IReceiverSocket> m_keyInput;
};

} // namespace OrvennaCore
