/*
 * Defines the enumerations that the model's channels, buses and sockets exchange, and makes most
 * of them known to Qt's meta-type system. Each value is written out, so reordering the lines
 * changes nothing, while changing a number affects code that holds the value as an int, as
 * LcrSource does.
 */
#pragma once

#include <QMetaType>

#include <chrono>

namespace OrvennaCore {

// How an entity's changes reach the stored records.
enum DataScope : int
{
    NeverBound = 0,
    SessionOnly = 1,
    BoundNotInSnapshots = 2,
    PerSnapshot = 3,
};

// Not interchangeable with BusMode: a master strip is 3 here but 2 there, and a matrix strip 4
// here but 3 there.
enum ChannelType : int
{
    InputChannelType = 0,
    BusChannelType = 1,
    ControlGroupChannelType = 2,
    MasterChannelType = 3,
    MatrixChannelType = 4,
    SoloChannelType = 5,
};

enum BusMode : int
{
    AuxBusMode = 0,
    GroupBusMode = 1,
    MasterBusMode = 2,
    MatrixBusMode = 3,
};

enum ChannelBusSendPosition : int
{
    PostFade = 0,
    PreFade = 1,
    PreMute = 2,
};

// The numbers combine as bits: 1 | 2 gives 3, both buses.
enum SoloBusType : int
{
    FirstSoloBus = 1,
    SecondSoloBus = 2,
    BothSoloBuses = 3,
};

// Carried by mute and graphic-equaliser change signals.
enum class GangingMode : int
{
    Relative = 0,
    Local = 1,
    Absolute = 2,
};

} // namespace OrvennaCore

namespace Orvenna::Core {

enum ChannelMode : int
{
    Mono = 0,
    Stereo = 1,
    LCR = 2,
    LRM = 3,
};

enum EqDynamicsOrder : int
{
    EqualiserFirst = 0,
    DynamicsFirst = 1,
};

enum ConsoleLimitType : int
{
    MultiBandDynamicsLimit = 0,
    ValvixLimit = 1,
    SharcDelayLimit = 2,
    DynamicEqualiserLimit = 3,
};

} // namespace Orvenna::Core

// Placed outside the namespaces with full names, because the macro specialises a Qt template; it
// lets these types be stored in a QVariant.
Q_DECLARE_METATYPE(OrvennaCore::ChannelType)
Q_DECLARE_METATYPE(OrvennaCore::BusMode)
Q_DECLARE_METATYPE(OrvennaCore::ChannelBusSendPosition)
Q_DECLARE_METATYPE(OrvennaCore::SoloBusType)
Q_DECLARE_METATYPE(OrvennaCore::GangingMode)
Q_DECLARE_METATYPE(Orvenna::Core::ChannelMode)
Q_DECLARE_METATYPE(Orvenna::Core::EqDynamicsOrder)
Q_DECLARE_METATYPE(Orvenna::Core::ConsoleLimitType)
Q_DECLARE_METATYPE(std::chrono::milliseconds)
