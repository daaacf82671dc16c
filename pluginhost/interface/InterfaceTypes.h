#pragma once

// Types a core plug-in exchanges with the host. Plug-in libraries build against these headers
// alone, which need nothing beyond QtCore, QtGui and QtNetwork.

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <array>

namespace Orvenna {

// How plug-ins address a channel, together with a 16-bit channel number.
enum class InterfaceChannelType : qint32
{
    Input = 0,
    // An aux or group bus found by number, else the master channel.
    Bus = 1,
    ControlGroup = 2,
    Master = 3,
    Matrix = 4,
    Solo = 5,
    Aux = 6,
    // A group bus found by number, else the master channel.
    Group = 7,
    // Only reported, for a channel that cannot be classified.
    Unknown = 100,
};

enum class InterfaceInsertType : qint32
{
    NoInsert = 0,
    InsertA = 1,
    InsertB = 2,
};

// Any value but Right selects the left meter.
enum class InterfaceMeterType : qint32
{
    Left = 1,
    Right = 2,
};

enum class InterfaceControlGroupMode : qint32
{
    ControlGroup = 0,
    MuteGroup = 1,
};

enum class InterfaceInputPolarity : qint32
{
    NotReversed = 0,
    BothReversed = 1,
    LeftReversed = 2,
    RightReversed = 3,
};

enum class InterfaceEqualiserBandType : qint32
{
    Bell = 1,
    LowShelf = 2,
    HighShelf = 3,
};

enum class InterfaceEqualiserBandDynamicsMode : qint32
{
    Over = 0,
    Under = 1,
};

enum class InterfaceMultiBandDynamicsMode : qint32
{
    MultiBand = 0,
    SingleBand = 1,
    DeEsser = 2,
};

enum class InterfaceKeyedDynamicsMode : qint32
{
    KeyedCompressor = 0,
    Gate = 1,
    Ducker = 2,
};

enum class InterfaceBusSendType : qint32
{
    AuxSend = 0,
    GroupSend = 1,
};

struct InterfaceChannelInfo
{
    QString name;
    bool stereo = false;
    bool muted = false;
    // Soloed directly or through a control group.
    bool soloed = false;
    // Own mute or a control group's.
    bool muteActive = false;
    float faderGain = 0.0f;
    float controlGroupGain = 0.0f;
};

// One polled meter: value in the low byte, peak in the high byte.
struct InterfaceMeterState
{
    quint16 key = 0;
    quint16 state = 0;
};

inline bool operator==(const InterfaceMeterState &a, const InterfaceMeterState &b)
{
    return a.key == b.key && a.state == b.state;
}

// The 32 band gains of a graphic equaliser, in dB, in band order.
using InterfaceGraphicEQBandGains = std::array<float, 32>;

} // namespace Orvenna

Q_DECLARE_METATYPE(Orvenna::InterfaceChannelType)
Q_DECLARE_METATYPE(Orvenna::InterfaceInsertType)
Q_DECLARE_METATYPE(Orvenna::InterfaceMeterType)
Q_DECLARE_METATYPE(Orvenna::InterfaceControlGroupMode)
Q_DECLARE_METATYPE(Orvenna::InterfaceInputPolarity)
Q_DECLARE_METATYPE(Orvenna::InterfaceEqualiserBandType)
Q_DECLARE_METATYPE(Orvenna::InterfaceEqualiserBandDynamicsMode)
Q_DECLARE_METATYPE(Orvenna::InterfaceMultiBandDynamicsMode)
Q_DECLARE_METATYPE(Orvenna::InterfaceKeyedDynamicsMode)
Q_DECLARE_METATYPE(Orvenna::InterfaceBusSendType)
