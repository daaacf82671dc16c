#pragma once

#include <QtGlobal>

namespace Orvenna {

// Where a sender socket hands each accepted change of its input stage. The socket id is the socket's
// message index, the socket type its type code.
class IAudioSocketController
{
public:
    virtual ~IAudioSocketController() = default;

    virtual void setSocketGain(quint16 socketId, int socketType, float gain) = 0;
    virtual void setSocketPhantomPower(quint16 socketId, int socketType, bool enabled) = 0;
    virtual void setSocketTrim(quint16 socketId, int socketType, float trim) = 0;
    virtual void setSocketPad(quint16 socketId, int socketType, bool enabled) = 0;
    virtual void setSocketMicSwitch(quint16 socketId, int socketType, bool enabled) = 0;
    virtual void setSocketFrequency(quint16 socketId, int socketType, int frequency) = 0;
};

} // namespace Orvenna
