/*
 * Declares a listener that keeps a device list in step with the racks reported for one card-slot
 * port. The report handlers share the private helpers, which edit the inherited list, and finish
 * by conforming, except for the ready report, which is only logged.
 */
#pragma once

#include "io/listeners/BaseWrexaCardListener.h"

#include "cardslot/cards/IWrexaTarnakCard.h"

#include <QtGlobal>

namespace Orvenna::Core {

class IIOHardwareFactory;
class IWrexaHardwareConformer;
class IWrexaPort;

// The Tarnak card: one device per connected stage rack, or a socketless Tarnak placeholder while no
// rack is connected.
class WrexaTarnakCardListener : public BaseWrexaCardListener<Tervane::Wrexa::IWrexaTarnakCardListener>
{
public:
    WrexaTarnakCardListener(quint16 portNumber, std::shared_ptr<WrexaCard> card,
                            std::shared_ptr<IWrexaPort> port,
                            std::shared_ptr<IIOHardwareFactory> hardwareFactory,
                            IWrexaHardwareConformer *conformer);

    void onRackConnected(uint8_t rackId, Tervane::Wrexa::TarnakRackType rackType) override;
    void onRackDisconnected(uint8_t rackId) override;
    void onRackReady(uint8_t rackId) override;

private:
    void removeDevices(int deviceNumber);
    // Call it after each removal and before conform(), so that the list handed on is not empty.
    void addPlaceholderWhenEmpty();
    void conform();

    const quint16 m_portNumber;
    const std::shared_ptr<IWrexaPort> m_port;
    const std::shared_ptr<IIOHardwareFactory> m_hardwareFactory;
    // Held as a plain pointer and not deleted here, so it must outlive the listener; null means
    // that no conform is requested.
    IWrexaHardwareConformer *const m_conformer;
};

} // namespace Orvenna::Core
