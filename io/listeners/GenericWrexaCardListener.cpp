/*
 * Finds the device for a card without a family of its own by looking its type code up in a fixed
 * table. buildHardware leaves one entry in the list on a match and none otherwise; the constructor
 * does not call it, so the list is empty until then.
 */
#include "io/listeners/GenericWrexaCardListener.h"

#include "io/IoLog.h"
#include "io/ports/IIOHardwareFactory.h"

#include <QDebug>

namespace Orvenna::Core {

namespace {

struct GenericLayout
{
    // Key of the row; the other two numbers go unchanged to the hardware factory.
    int cardType;
    int portDeviceType;
    int deviceType;
};

constexpr GenericLayout GenericLayouts[] = {
    {21, 5, 11},  // line in: LineIn, AnalogToDigitalConverter
    {22, 6, 12},  // line out: LineOut, DigitalToAnalogConverter
    {25, 12, 22}, // SoundGrid
    {26, 9, 21},  // Aviom
    {34, 15, 27}, // ME: DudidIzeroMe
};

} // namespace

GenericWrexaCardListener::GenericWrexaCardListener(int cardType, quint16 portNumber,
                                                   std::shared_ptr<WrexaCard> card,
                                                   std::shared_ptr<IIOHardwareFactory> hardwareFactory)
    : BaseWrexaCardListener(std::move(card)), m_cardType(cardType), m_portNumber(portNumber),
      m_hardwareFactory(std::move(hardwareFactory))
{}

void GenericWrexaCardListener::buildHardware()
{
    m_hardware.clear();
    for (const GenericLayout &layout : GenericLayouts) {
        // Card type 26, for instance, asks the factory for a device with 9 and 21.
        if (layout.cardType == m_cardType) {
            m_hardware.push_back(
                m_hardwareFactory->createWrexaDevice(m_portNumber, layout.portDeviceType, layout.deviceType,
                                                     inputCountFor(m_cardType), outputCountFor(m_cardType)));
            return;
        }
    }
    // Reached only if no row matched.
    qCWarning(ioLog) << "Generic card listener was used for unsupported card with type:" << m_cardType;
}

void GenericWrexaCardListener::messageReceived(const Tervane::Wrexa::WrexaMessage &) {}

} // namespace Orvenna::Core
