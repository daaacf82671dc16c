#pragma once

#include "AutomixerTypes.h"
#include "IPortScanner.h"

#include <QtGlobal>

#include <memory>

namespace Orvenna::Core {

class IPort;

// The scanner of one card slot. The automixer operations are handed on to the card-slot side.
class IWrexaPortScanner : public IPortScanner
{
public:
    std::shared_ptr<IPort> port() const override = 0;
    // Sets the slot's port up for the card found in it.
    virtual void conformPort() = 0;
    virtual void changeAmmCardFloor(int mixer, float floor) = 0;
    virtual void changeAutomixerMemberMode(quint16 member, AutomixerMode mode) = 0;
    virtual void changeAutomixerMemberWeight(quint16 member, float weight) = 0;
    virtual void changeAmmCardMixerEnabled(int mixer, bool enabled) = 0;
};

} // namespace Orvenna::Core
