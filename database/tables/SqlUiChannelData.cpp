/*
 * Changes a channel's placement values. Each setter passes the field and the new value to
 * storeChanged and emits dataChanged only when that returns true, after the store.
 */
#include "database/tables/SqlUiChannelData.h"

#include "database/tables/RecordValue.h"

namespace OrvennaDatabase {

using Orvenna::Database::storeChanged;

void SqlUiChannelData::setIndexInBank(int index)
{
    if (storeChanged(m_indexInBank, index))
        emit dataChanged();
}

void SqlUiChannelData::setPinnedIndex(int index)
{
    if (storeChanged(m_pinnedIndex, index))
        emit dataChanged();
}

void SqlUiChannelData::setAssignedBankNumber(int bankNumber)
{
    if (storeChanged(m_assignedBankNumber, bankNumber))
        emit dataChanged();
}

} // namespace OrvennaDatabase
