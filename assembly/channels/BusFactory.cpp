/*
 * Fills the bus repository from the console settings: the aux or group buses, one master bus, then
 * the matrix buses.
 */
#include "assembly/channels/BusFactory.h"

#include "assembly/channels/IBusRepository.h"

#include "model/IConsoleSettings.h"
#include "model/channels/Bus.h"

namespace OrvennaCore {

BusFactory::BusFactory(std::shared_ptr<Orvenna::Core::IConsoleSettings> settings,
                       std::shared_ptr<IBusRepository> busRepository)
    : m_settings(std::move(settings)), m_busRepository(std::move(busRepository))
{}

void BusFactory::createBuses(QObject *parent)
{
    for (quint16 number = 0; number < m_settings->busChannelCount(); ++number)
        m_busRepository->addBus(new Bus(number, AuxOrGroupBusKind, parent));
    m_busRepository->addBus(new Bus(m_settings->masterBusNumber(), MasterBusKind, parent));
    // Matrix numbers start again at 0, so bus 0 and matrix 0 can both exist; addMatrixBus keeps
    // them in a separate list.
    for (quint16 number = 0; number < m_settings->matrixChannelCount(); ++number)
        m_busRepository->addMatrixBus(new Bus(number, MatrixBusKind, parent));
}

} // namespace OrvennaCore
