/*
 * Describes an insert point whose switch and trims are observable properties, with signals raised
 * by observers from the constructor. Audio leaves through the send source and comes back through
 * the return receiver, each with its own trim.
 */
#pragma once

#include "model/CoreObject.h"
#include "model/ModelTypes.h"
#include "model/addresses/IOscEntity.h"
#include "model/copy/ChannelCopyProperties.h"
#include "model/copy/ICopyableInsert.h"
#include "model/property/Property.h"

namespace Orvenna::Core {
class IAudioSource;
}

namespace Orvenna::Core::Limits::Insert {

// One range serves both the send and the return trim, so changing a bound here moves both.
struct Trim
{
    static constexpr float minimum = -18.0f;
    static constexpr float maximum = 18.0f;
};

} // namespace Orvenna::Core::Limits::Insert

namespace OrvennaCore {

class IAudioReceiver;

enum InsertType : int
{
    PreInsert = 0,
    PostInsert = 1,
    RecordingInsert = 2,
};

// An insert point: on/off, send trim and return trim, with the send's sockets and the return's receiver.
class IInsert : public CoreObject, public Common::IOscEntity, public Orvenna::Core::ICopyableInsert
{
    Q_OBJECT
public:
    IInsert(IConsoleState *consoleState, int dataScope, QObject *parent = nullptr);

    Orvenna::Common::Property<bool, Orvenna::Common::NoLimits, 0> enabledProperty;
    Orvenna::Common::Property<float, Orvenna::Core::Limits::Insert::Trim, 1> sendTrimProperty;
    Orvenna::Common::Property<float, Orvenna::Core::Limits::Insert::Trim, 1> returnTrimProperty;

    virtual quint16 addressNumber() const = 0;
    virtual quint8 insertId() const = 0;
    virtual quint16 channelNumber() const = 0;
    virtual ChannelType channelType() const = 0;
    // Returns a plain int, so comparing with InsertType works directly, but turning it back into
    // the enum needs a cast.
    virtual int insertType() const = 0;
    virtual void setStereoMode(Orvenna::Core::ChannelMode mode) = 0;
    virtual void setEnabled(bool enabled) = 0;
    virtual void setSendTrim(float trim) = 0;
    virtual void setReturnTrim(float trim) = 0;
    virtual IAudioReceiver *returnReceiver() const = 0;
    virtual Orvenna::Core::IAudioSource *sendSource() const = 0;
    // A single flag governs the copy, so switch and trims cannot be selected separately.
    virtual void copyFrom(const Orvenna::Core::ICopyableInsert *other,
                          const Orvenna::Core::CopyFlag &properties) = 0;

signals:
    void enabledChanged(bool enabled);
    void sendTrimChanged(float trim, float delta);
    void returnTrimChanged(float trim, float delta);
};

} // namespace OrvennaCore

// Needed to store the enum in a QVariant.
Q_DECLARE_METATYPE(OrvennaCore::InsertType)
