/*
 * Handles an insert point, which sends a channel's signal out through an audio source and takes it
 * back through a receiver. Setters and copies write the enabled state and both trims, and stereo
 * changes are passed on to the two ends. A recording insert also watches the routing of its
 * return's first socket and turns itself off when nothing is routed there. The receiver may
 * disappear during the insert's life, so it is checked before each call on it.
 */
#include "model/blocks/Insert.h"

#include "model/channels/IAudioReceiver.h"
#include "model/channels/IAudioSource.h"
#include "model/io/IReceiverSocket.h"
#include "model/io/ISenderSocket.h"

namespace OrvennaCore {

namespace {

constexpr Orvenna::Common::ValueChangeOrigin EditOrigin = 0;
constexpr Orvenna::Common::ValueChangeOrigin CopyOrigin = 1;

} // namespace

Insert::Insert(IConsoleState *consoleState, const QString &address, quint16 addressNumber,
               quint16 channelNumber, ChannelType channelType, int insertType, quint8 insertId, int dataScope,
               IAudioReceiver *returnReceiver, std::unique_ptr<Orvenna::Core::IAudioSource> sendSource,
               QObject *parent)
    : IInsert(consoleState, dataScope, parent), m_address(address), m_addressNumber(addressNumber),
      m_channelNumber(channelNumber), m_channelType(channelType), m_insertType(insertType),
      m_insertId(insertId), m_returnReceiver(returnReceiver), m_sendSource(std::move(sendSource))
{
    // Other insert types do not watch their return, so losing its source leaves them enabled.
    if (m_insertType != RecordingInsert || !returnReceiver)
        return;
    // The socket is looked up once, here; without one, no routing change is followed. The direct
    // connection runs the handler in the emitting thread, before the emit returns.
    if (const std::shared_ptr<IReceiverSocket> socket = returnReceiver->firstSocket())
        connect(socket.get(), &IReceiverSocket::socketRoutingChanged, this, &Insert::onReturnRoutingChanged,
                Qt::DirectConnection);
}

// Defined here because unique_ptr needs the full IAudioSource type to delete it.
Insert::~Insert() = default;

QString Insert::address() const
{
    return m_address;
}

quint16 Insert::addressNumber() const
{
    return m_addressNumber;
}

quint8 Insert::insertId() const
{
    return m_insertId;
}

quint16 Insert::channelNumber() const
{
    return m_channelNumber;
}

ChannelType Insert::channelType() const
{
    return m_channelType;
}

int Insert::insertType() const
{
    return m_insertType;
}

// Either end may be missing, in which case the other still follows the mode.
void Insert::setStereoMode(Orvenna::Core::ChannelMode mode)
{
    if (IAudioReceiver *receiver = m_returnReceiver.data())
        receiver->setStereoMode(mode);
    if (m_sendSource)
        m_sendSource->setStereoMode(mode);
}

void Insert::setEnabled(bool enabled)
{
    enabledProperty.set(enabled, consoleApplyingInitialDefaults(), EditOrigin);
}

void Insert::setSendTrim(float trim)
{
    sendTrimProperty.set(trim, consoleApplyingInitialDefaults(), EditOrigin);
}

void Insert::setReturnTrim(float trim)
{
    returnTrimProperty.set(trim, consoleApplyingInitialDefaults(), EditOrigin);
}

IAudioReceiver *Insert::returnReceiver() const
{
    return m_returnReceiver.data();
}

Orvenna::Core::IAudioSource *Insert::sendSource() const
{
    return m_sendSource.get();
}

void Insert::copyFrom(const Orvenna::Core::ICopyableInsert *other, const Orvenna::Core::CopyFlag &properties)
{
    // One flag covers the whole insert, so the three values are copied together or not at all. The
    // send source and return receiver are left alone.
    if (!other || other == static_cast<const ICopyableInsert *>(this) || !properties.at(0))
        return;
    enabledProperty.set(other->enabled(), false, CopyOrigin);
    sendTrimProperty.set(other->sendTrim(), false, CopyOrigin);
    returnTrimProperty.set(other->returnTrim(), false, CopyOrigin);
}

bool Insert::enabled() const
{
    return enabledProperty.value();
}

float Insert::sendTrim() const
{
    return sendTrimProperty.value();
}

float Insert::returnTrim() const
{
    return returnTrimProperty.value();
}

void Insert::setDefaults()
{
    CoreObject::setDefaults();
    setSendTrim(0.0f);
    setReturnTrim(0.0f);
    setEnabled(false);
}

void Insert::onReturnRoutingChanged()
{
    IAudioReceiver *receiver = m_returnReceiver.data();
    if (!receiver)
        return;
    const std::shared_ptr<IReceiverSocket> socket = receiver->firstSocket();
    if (!socket)
        return;
    // lock() gives null both for a socket that was never routed and for one already destroyed.
    // Regaining a source does not switch the insert back on.
    if (!socket->routedSocket().lock())
        setEnabled(false);
}

} // namespace OrvennaCore
