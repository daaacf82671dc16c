#pragma once

#include <QObject>

namespace UserInterface {

// Enum holder of the core socket types ("SocketType" in QML).
class SocketTypeClass
{
    Q_GADGET

public:
    enum SocketType
    {
        None = 0,
        Internal = 1,
        LocalAnalogInput = 2,
        LocalAnalogOutput = 3,
        HeadphoneOutput = 4,
        AesInput = 5,
        AesOutput = 6,
        SignalGenerator = 7,
        OmblerMadiInput = 8,
        OmblerMadiOutput = 9,
        LineInput = 10,
        LineOutput = 11,
        MicLineInput = 12,
    };
    Q_ENUM(SocketType)
};

} // namespace UserInterface
