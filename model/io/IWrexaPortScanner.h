#pragma once

#include "model/blocks/AutomixerTypes.h"
#include "model/io/IPortScanner.h"

#include <QtGlobal>

#include <memory>

namespace Orvenna::Core {

class IWrexaCardState;

// The scanner of one card slot: it keeps the slot's port in step with the card and passes the slot's
// settings and the automixer's requests to the card.
class IWrexaPortScanner : public IPortScanner
{
public:
    virtual std::shared_ptr<IWrexaCardState> card() const = 0;
    // 0 to 9 a card port, 255 follow the host.
    virtual void setCurrentSyncSource(quint8 code) = 0;
    virtual bool conformsToHardware() const = 0;
    virtual bool connectedDeviceSupported() const = 0;
    virtual void requestCardStatus() = 0;
    virtual void conformToHardware() = 0;
    virtual void resetPortData() = 0;
    virtual void changeAmmCardFloor(MixerType group, float floor) = 0;
    virtual void changeAmmCardEnabled(MixerType group, bool enabled) = 0;
    virtual void changeAutomixerMemberMode(quint16 member, AutomixerMode mode) = 0;
    virtual void changeAutomixerMemberWeight(quint16 member, float weight) = 0;
};

} // namespace Orvenna::Core
