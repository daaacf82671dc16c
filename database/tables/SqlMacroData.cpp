/*
 * Stores a macro's two positions, and emits the inherited dataChanged only when storeChanged
 * returns true, so that listeners can write the row.
 */
#include "database/tables/SqlMacroData.h"

#include "database/tables/RecordValue.h"

namespace OrvennaDatabase {

using Orvenna::Database::storeChanged;

void SqlMacroData::setMacroIndex(int macroIndex)
{
    if (storeChanged(m_macroIndex, macroIndex))
        emit dataChanged();
}

void SqlMacroData::setModelIndex(int modelIndex)
{
    if (storeChanged(m_modelIndex, modelIndex))
        emit dataChanged();
}

} // namespace OrvennaDatabase
