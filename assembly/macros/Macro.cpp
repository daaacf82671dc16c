/*
 * Reads and writes both indices through a weakly held record, so nothing is cached and the getters
 * fall back to -1 once the record is gone.
 */
#include "assembly/macros/Macro.h"

#include "model/records/IMacroData.h"

namespace OrvennaCore {

Macro::Macro(quint16 id, QObject *parent) : IMacro(parent), m_id(id) {}

quint16 Macro::id() const
{
    return m_id;
}

int Macro::macroIndex() const
{
    const auto data = m_data.lock();
    return data ? data->macroIndex() : -1;
}

void Macro::setMacroIndex(int macroIndex)
{
    const auto data = m_data.lock();
    if (!data || macroIndex < 0 || macroIndex == data->macroIndex())
        return;
    // Stored before the signal, so a slot that calls macroIndex() gets the new value.
    data->setMacroIndex(macroIndex);
    emit macroIndexChanged();
}

int Macro::modelIndex() const
{
    const auto data = m_data.lock();
    return data ? data->modelIndex() : -1;
}

void Macro::setModelIndex(int modelIndex)
{
    const auto data = m_data.lock();
    if (!data || modelIndex < 0 || modelIndex == data->modelIndex())
        return;
    data->setModelIndex(modelIndex);
    emit modelIndexChanged();
}

void Macro::setData(std::weak_ptr<IMacroData> data)
{
    // A new record can change both values, so both signals go out without comparing old and new.
    m_data = std::move(data);
    emit macroIndexChanged();
    emit modelIndexChanged();
}

} // namespace OrvennaCore
