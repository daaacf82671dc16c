#pragma once

#include "engine/messages/EngineMessage.h"

namespace Orvenna::Engine {

// Where the engine-side translators post their engine messages.
class IEngineMessageSender
{
public:
    virtual ~IEngineMessageSender() = default;

    virtual void post(EMS::EngineMessage message) = 0;
    // Drops every pending message for that engine channel and module.
    virtual void discard(quint16 channel, quint8 module) = 0;
};

} // namespace Orvenna::Engine
