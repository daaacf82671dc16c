#pragma once

#include "cardslot/cards/IMessageHandlerContext.h"

#include "cardslot/IWrexaSettings.h"
#include "cardslot/WrexaLogLine.h"
#include "cardslot/WrexaMessage.h"
#include "cardslot/WrexaSlotLogger.h"

namespace Tervane::Wrexa {

// Takes the automatic sample-rate conversion state (type 45) and switches conversion on when the
// settings ask for it.
template <typename IListener> class AutoSrcMessageHandler : public IWrexaCommonMessageHandler<IListener>
{
public:
    bool handleMessage(const WrexaMessage &message, IMessageHandlerContext<IListener> *context) override
    {
        if (message.type() != WrexaMessageType::AutoSrc)
            return false;
        if (context == nullptr || !context->listener() || message.dataSize() == 0)
            return false;
        const uint8_t state = message.dataByte(0);
        if ((state & 0x01) == 0) {
            const auto logger = context->logger();
            if (context->settings()->forceAutoSrc()) {
                logger->line(2) << "Forcing Auto SRC to enabled.";
                context->sendMessage(WrexaMessage(WrexaMessageType::AutoSrc, 0, {1}));
            } else {
                logger->line(3) << "Wrexa should have Auto SRC enabled.";
            }
        }
        context->listener()->samplerateConversionErrorChanged((state & 0x02) != 0);
        context->listener()->samplerateConversionDirectionChanged(uint8_t(state >> 4));
        return true;
    }
};

} // namespace Tervane::Wrexa
