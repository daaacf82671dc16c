/*
 * Forwards meter registrations to a list it holds by pointer and does not delete, while derived
 * modules choose the address and the route.
 */
#include "engine/modules/MeteredModule.h"

#include "engine/IMeterList.h"

namespace EMS {

// Registration is left to the derived constructor, because the overrides of registerMeter() cannot
// be reached while this base is being built.
MeteredModule::MeteredModule(IMeterList *meterList, quint16 meterIndex,
                             std::shared_ptr<Orvenna::Engine::IEngineMessageSender> sender, quint8 stereo,
                             quint16 engineChannel, QObject *parent)
    : EmsModule(std::move(sender), stereo, engineChannel, parent), m_meterList(meterList),
      m_meterIndex(meterIndex)
{}

ConsoleMessage MeteredModule::meterAddress(int kind, quint32 blockType, quint8 subIndex,
                                           quint8 meterParameter) const
{
    return ConsoleMessage(kind, m_meterIndex, blockType, subIndex, meterParameter, QVariant::fromValue(0u));
}

void MeteredModule::addMeter(const ConsoleMessage &address, EngineRoute route) const
{
    // With a null list the module still works and simply has no meters.
    if (m_meterList)
        m_meterList->addMeter(address, route);
}

void MeteredModule::removeMeter(const ConsoleMessage &address) const
{
    if (m_meterList)
        m_meterList->removeMeter(address);
}

} // namespace EMS
