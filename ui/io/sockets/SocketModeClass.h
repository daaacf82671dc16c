#pragma once

#include <QObject>

namespace UserInterface {

// Enum holder of the core socket modes ("SocketMode" in QML).
class SocketModeClass
{
    Q_GADGET

public:
    enum SocketMode
    {
        Mono = 0,
        Left = 1,
        Right = 2,
        SideChain = 3,
        Center = 4,
    };
    Q_ENUM(SocketMode)
};

} // namespace UserInterface
