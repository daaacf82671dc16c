/*
 * Declares the insert point that joins a send source and a return receiver to a channel. The
 * insert owns the send source but merely observes the receiver, and both may be null. Enabled
 * state and trims live in properties inherited from IInsert, reached through the setters and the
 * copy getters.
 */
#pragma once

#include "model/blocks/IInsert.h"
#include "model/channels/IAudioReceiver.h"

#include <QPointer>

#include <memory>

namespace OrvennaCore {

class Insert : public IInsert
{
    Q_OBJECT
public:
    Insert(IConsoleState *consoleState, const QString &address, quint16 addressNumber, quint16 channelNumber,
           ChannelType channelType, int insertType, quint8 insertId, int dataScope,
           IAudioReceiver *returnReceiver, std::unique_ptr<Orvenna::Core::IAudioSource> sendSource,
           QObject *parent = nullptr);
    ~Insert() override;

    QString address() const override;

    quint16 addressNumber() const override;
    quint8 insertId() const override;
    quint16 channelNumber() const override;
    ChannelType channelType() const override;
    int insertType() const override;
    void setStereoMode(Orvenna::Core::ChannelMode mode) override;
    void setEnabled(bool enabled) override;
    void setSendTrim(float trim) override;
    void setReturnTrim(float trim) override;
    // Null once the receiver has been destroyed, so fetch it anew for each use instead of keeping
    // the pointer.
    IAudioReceiver *returnReceiver() const override;
    // Still owned by the insert; the pointer must not outlive it.
    Orvenna::Core::IAudioSource *sendSource() const override;
    void copyFrom(const Orvenna::Core::ICopyableInsert *other,
                  const Orvenna::Core::CopyFlag &properties) override;

    bool enabled() const override;
    float sendTrim() const override;
    float returnTrim() const override;

public slots:
    void setDefaults() override;

private:
    // A recording insert switches off once its return loses its source.
    void onReturnRoutingChanged();

    const QString m_address;
    const quint16 m_addressNumber;
    const quint16 m_channelNumber;
    const ChannelType m_channelType;
    // Compared with RecordingInsert in the constructor to decide whether the return routing is
    // watched.
    const int m_insertType;
    const quint8 m_insertId;
    // Owned by its Qt parent, which may go first.
    const QPointer<IAudioReceiver> m_returnReceiver;
    const std::unique_ptr<Orvenna::Core::IAudioSource> m_sendSource;
};

} // namespace OrvennaCore
