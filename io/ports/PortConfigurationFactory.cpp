/*
 * Describes the console's built-in I/O as plain configuration data, without making any sockets. A
 * fixed table of device layouts is walked once: each device gets an address under the base path,
 * its cards are configured through the card factory, and the results are wrapped in one port
 * configuration.
 */
#include "io/ports/PortConfigurationFactory.h"

#include "io/ports/IConfigurationFactories.h"

#include "model/CommonHelpers.h"

namespace Orvenna::Core {

namespace {

constexpr int LocalPortType = 1;
// Must stay equal to the value Port reports, because the devices take theirs from here while the
// port returns its own constant.
constexpr int LocalIOPortDeviceType = 2;

struct DeviceLayout
{
    quint16 number;
    int deviceType;
    const char *name;
    std::vector<CardDescriptor> cards;
};

} // namespace

PortConfigurationFactory::PortConfigurationFactory(std::shared_ptr<ICardConfigurationFactory> cardFactory)
    : m_cardFactory(std::move(cardFactory))
{}

PortConfiguration PortConfigurationFactory::createPortConfiguration()
{
    const QString base = Common::normalisePath(QStringLiteral("/io"));
    const DeviceLayout layouts[] = {
        {0, 1, "local", {{1, 4, 24, 12, 0}, {2, 5, 0, 2, 20}}},
        {1, 6, "localaes", {{1, 9, 2, 2, 0}}},
        {2, 10, "omblermadi", {{1, 11, 48, 48, 0}}},
    };
    std::vector<DeviceConfiguration> devices;
    for (const auto &layout : layouts) {
        const QString address = Common::joinPath(base, QString::fromLatin1(layout.name));
        std::vector<CardConfiguration> cards;
        // Restarts at 0 for every device, so "local" has cards 0 and 1, while the two single-card
        // devices each have just card 0.
        int cardIndex = 0;
        for (const auto &descriptor : layout.cards)
            cards.push_back(m_cardFactory->createCardConfiguration(1, cardIndex++, descriptor, address));
        devices.emplace_back(LocalPortType, LocalIOPortDeviceType, layout.number, layout.deviceType, address,
                             std::move(cards));
    }
    return PortConfiguration(QLatin1String("Local I/O"), base, std::move(devices));
}

} // namespace Orvenna::Core
