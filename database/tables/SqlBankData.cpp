#include "database/tables/SqlBankData.h"

#include "database/tables/RecordValue.h"

namespace OrvennaDatabase {

using Orvenna::Database::storeChanged;

void SqlBankData::setBankIndex(quint16 index)
{
    if (storeChanged(m_bankIndex, index))
        emit dataChanged();
}

void SqlBankData::setName(const QString &name)
{
    if (storeChanged(m_name, name))
        emit dataChanged();
}

void SqlBankData::setMasterBank(bool masterBank)
{
    if (storeChanged(m_masterBank, masterBank))
        emit dataChanged();
}

} // namespace OrvennaDatabase
