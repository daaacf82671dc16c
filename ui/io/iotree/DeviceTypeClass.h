#pragma once

#include <QObject>

namespace UserInterface {

// Enum holder of the core device types ("DeviceType" in QML). The core's MADI stage rack (24) is
// shown as HosvarRack.
class DeviceTypeClass
{
    Q_GADGET

public:
    enum DeviceType
    {
        None = 0,
        LocalIO = 1,
        GraphicEq = 2,
        Channel = 3,
        Insert = 4,
        SideChain = 5,
        Aes = 6,
        Effect = 7,
        Matrix = 8,
        SignalGenerator = 9,
        OmblerMadi = 10,
        AnalogToDigitalConverter = 11,
        DigitalToAnalogConverter = 12,
        Madi = 13,
        LumbraRack = 14,
        FiskelRack = 15,
        GavrinRack = 16,
        RezeRoza = 17,
        ZozoDodo = 18,
        HosvarRack = 19,
        Dante = 20,
        Aviom = 21,
        SoundGrid = 22,
        Pellion = 23,
        MicrophoneInput = 25,
        Automixer = 26,
        DudidIzeroMe = 27,
        Tarnak = 28,
        JuveltStageRack = 29,
        YarnicWallRack = 30,
        YarnicWallLcdRack = 31,
        Klang = 32,
        Avb = 33,
    };
    Q_ENUM(DeviceType)
};

} // namespace UserInterface
