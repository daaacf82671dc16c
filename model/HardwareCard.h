#pragma once

#include <QtGlobal>

namespace Orvenna::Core {

// Description of a card as detected or stored, compared with a model card.
struct HardwareCard
{
    int portType = 0;
    quint16 portNumber = 0;
    int portDeviceType = 0;
    int deviceType = 0;
    quint16 deviceNumber = 0;
    quint16 cardNumber = 0;
    int cardType = 0;
};

} // namespace Orvenna::Core
