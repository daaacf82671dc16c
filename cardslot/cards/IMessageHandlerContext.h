#pragma once

#include <memory>

namespace Tervane::Wrexa {

class IWrexaSettings;
class WrexaMessage;
class WrexaSlotLogger;

// What a shared message handler sees of the card it works for.
template <typename IListener> class IMessageHandlerContext
{
public:
    virtual ~IMessageHandlerContext() = default;
    virtual std::shared_ptr<WrexaSlotLogger> logger() const = 0;
    virtual std::shared_ptr<IListener> listener() const = 0;
    virtual std::shared_ptr<IWrexaSettings> settings() const = 0;
    virtual void sendMessage(const WrexaMessage &message) = 0;
};

// A message handler shared by several card families; answers true when it took the message.
template <typename IListener> class IWrexaCommonMessageHandler
{
public:
    virtual ~IWrexaCommonMessageHandler() = default;
    virtual bool handleMessage(const WrexaMessage &message, IMessageHandlerContext<IListener> *context) = 0;
};

} // namespace Tervane::Wrexa
