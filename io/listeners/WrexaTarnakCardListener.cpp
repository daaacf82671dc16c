/*
 * Turns rack reports into a list of hardware devices and asks the conformer to follow it. A
 * connect or disconnect first edits m_hardware, then puts a placeholder back if the list ended up
 * empty, and conforms last, so the conformer is called on a finished list. Rack ids serve as
 * device numbers, which is how a later report finds the device of an earlier one. The factory
 * supplies each device and rack card.
 */
#include "io/listeners/WrexaTarnakCardListener.h"

#include "io/cardslots/IWrexaHardwareConformer.h"
#include "io/ports/IIOHardwareFactory.h"

#include "model/io/HardwareCard.h"
#include "model/io/IWrexaPort.h"

#include <algorithm>

namespace Orvenna::Core {

namespace {

constexpr int TarnakPortDeviceType = 16;
// The placeholder's type. The factory knows it as a type without a card, so the placeholder has no
// sockets, and no rack layout below uses it.
constexpr int TarnakDeviceType = 28;
// Must equal the number that the factory overload without a device number assigns, because the
// placeholder is removed from the port by type and this number.
constexpr quint16 DefaultDeviceNumber = 1;
constexpr quint16 RackCardNumber = 0;
constexpr quint8 MonoSocketMode = 0;

struct RackLayout
{
    int deviceType;
    int rackCardType;
};

// Stage box: JuveltStageRack with rack card 17; wall racks with and without display: rack card 16.
bool rackLayout(Tervane::Wrexa::TarnakRackType rackType, RackLayout &layout)
{
    switch (rackType) {
    case Tervane::Wrexa::TarnakJuveltStageBox:
        layout = {29, 17};
        return true;
    case Tervane::Wrexa::TarnakYarnicWallLcd:
        layout = {31, 16};
        return true;
    case Tervane::Wrexa::TarnakYarnicWall:
        layout = {30, 16};
        return true;
    }
    // A value outside the listed types leaves the layout untouched, and the caller then adds no
    // device for that rack.
    return false;
}

} // namespace

WrexaTarnakCardListener::WrexaTarnakCardListener(quint16 portNumber, std::shared_ptr<WrexaCard> card,
                                                 std::shared_ptr<IWrexaPort> port,
                                                 std::shared_ptr<IIOHardwareFactory> hardwareFactory,
                                                 IWrexaHardwareConformer *conformer)
    : BaseWrexaCardListener(std::move(card)), m_portNumber(portNumber), m_port(std::move(port)),
      m_hardwareFactory(std::move(hardwareFactory)), m_conformer(conformer)
{
    // The list starts with the placeholder, before a rack has reported. No conform is requested at
    // this point.
    addPlaceholderWhenEmpty();
}

void WrexaTarnakCardListener::onRackConnected(uint8_t rackId, Tervane::Wrexa::TarnakRackType rackType)
{
    // Clearing the id first keeps a repeated connect from leaving two devices with one number, and
    // lets a rack come back as another type.
    removeDevices(rackId);
    RackLayout layout{};
    if (rackLayout(rackType, layout)) {
        // The placeholder has device number 1, so removeDevices() above catches it only for rack
        // 1. Removing it by type covers the other ids.
        m_hardware.erase(
            std::remove_if(m_hardware.begin(), m_hardware.end(),
                           [](const auto &device) { return device->deviceType() == TarnakDeviceType; }),
            m_hardware.end());
        if (m_port)
            m_port->removeDevice(TarnakDeviceType, DefaultDeviceNumber);
        // The device types in the layouts get no card from the factory, so the counts are 0 and
        // the sockets come from the rack card added next. For a stage box with id 2 that card has
        // inputs on hardware numbers 32 to 47 and outputs on 32 to 39.
        auto device = m_hardwareFactory->createWrexaDevice(m_portNumber, TarnakPortDeviceType, rackId,
                                                           layout.deviceType, 0, 0);
        device->addCard(m_hardwareFactory->createRackCard(m_portNumber, TarnakPortDeviceType,
                                                          layout.deviceType, rackId, layout.rackCardType,
                                                          RackCardNumber, MonoSocketMode));
        m_hardware.push_back(std::move(device));
    }
    // Needed when the type had no layout and the removal above emptied the list.
    addPlaceholderWhenEmpty();
    conform();
}

void WrexaTarnakCardListener::onRackDisconnected(uint8_t rackId)
{
    removeDevices(rackId);
    addPlaceholderWhenEmpty();
    conform();
}

void WrexaTarnakCardListener::onRackReady(uint8_t rackId)
{
    log(2) << "Tarnak Rack with ID " << rackId << " initialized and ready...";
}

void WrexaTarnakCardListener::removeDevices(int deviceNumber)
{
    m_hardware.erase(
        std::remove_if(m_hardware.begin(), m_hardware.end(),
                       [deviceNumber](const auto &device) { return device->deviceNumber() == deviceNumber; }),
        m_hardware.end());
}

void WrexaTarnakCardListener::addPlaceholderWhenEmpty()
{
    if (m_hardware.empty())
        m_hardware.push_back(
            m_hardwareFactory->createWrexaDevice(m_portNumber, TarnakPortDeviceType, TarnakDeviceType, 0, 0));
}

void WrexaTarnakCardListener::conform()
{
    if (m_conformer)
        m_conformer->conformSoft();
}

} // namespace Orvenna::Core
