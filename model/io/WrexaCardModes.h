#pragma once

#include <QMetaType>

namespace Orvenna::Core {

// What a MADI card transmits; 0 and 1 are the free modes, 2 to 7 the fixed ones.
enum MadiTransmitMode : int
{
    MadiAuto = 0,
    MadiQuennetControl = 1,
    Madi48K = 2,
    Madi96kSmux = 3,
    Madi96HighSpeed = 4,
    MadiAutoSmux = 5,
    MadiPassthrough = 6,
    MadiPassthrough96kSmux = 7,
};

// How a Tarnak card drives its racks.
enum WrexaTarnakCardOperationMode : int
{
    TarnakCascade = 0,
    TarnakRedundant = 1,
};

// The part of a card a firmware update writes.
enum WrexaCardUpdateTarget : int
{
    MicrocontrollerUpdate = 0,
    FpgaUpdate = 1,
    RackUpdate = 2,
};

} // namespace Orvenna::Core

Q_DECLARE_METATYPE(Orvenna::Core::MadiTransmitMode)
Q_DECLARE_METATYPE(Orvenna::Core::WrexaTarnakCardOperationMode)
Q_DECLARE_METATYPE(Orvenna::Core::WrexaCardUpdateTarget)
