#pragma once

#include <QtGlobal>

#include <memory>

namespace Orvenna::Engine {

class ISoloBusSend;

// A solo bus as the solo-bus sends of the channels see it.
class ISoloBusMaster
{
public:
    virtual ~ISoloBusMaster() = default;

    virtual quint16 number() const = 0;
    virtual int channelType() const = 0;
    virtual bool isStereo() const = 0;
    // Non-zero means after-fade listening.
    virtual int listenMode() const = 0;
    // 0xFFFF for a leg the bus lacks.
    virtual quint16 bussNumber(int leg) const = 0;
    virtual void addSoloSend(std::weak_ptr<ISoloBusSend> send) = 0;
};

} // namespace Orvenna::Engine
