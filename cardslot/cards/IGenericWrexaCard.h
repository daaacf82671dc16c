#pragma once

#include "cardslot/cards/IWrexaCard.h"
#include "cardslot/cards/IWrexaCardListener.h"

namespace Tervane::Wrexa {

class WrexaMessage;

// A card without a family of its own: the host sends and receives its messages as they are.
class IGenericWrexaCard : public IWrexaCard
{
public:
    virtual void send(const WrexaMessage &message) = 0;
};

class IGenericWrexaCardListener : public IWrexaCardListener
{
public:
    virtual void messageReceived(const WrexaMessage &message) = 0;
};

} // namespace Tervane::Wrexa
