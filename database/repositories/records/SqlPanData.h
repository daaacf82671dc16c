/*
 * Keeps the pan levels of one pan block. A channel alone does not identify the block: the parent
 * id and pan type are carried as well, and all four stay as constructed. The three levels are
 * changeable properties reached through value() and setValue().
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/ModelTypes.h"
#include "model/records/IPanData.h"

namespace OrvennaDatabase {

class SqlPanRepository;

// The stored values of one pan block. Row of table Pan.
class SqlPanData : public Orvenna::Database::SqlDataItem<OrvennaCore::IPanData>
{
public:
    SqlPanData(quint64 id, quint64 snapshotId, quint16 channelNumber, OrvennaCore::ChannelType channelType,
               quint16 parentId, int panType);

    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }
    quint16 parentId() const { return m_parentId; }
    // A plain int rather than an enum, so the compiler will not catch an unsuitable number, and
    // the constructor does not check it.
    int panType() const { return m_panType; }

    float balance() const override { return value(m_balance); }
    // The three levels are stored separately; changing one does not recompute the others.
    void setBalance(float balance) override { setValue(m_balance, balance); }
    float lcrBlend() const override { return value(m_lcrBlend); }
    void setLcrBlend(float lcrBlend) override { setValue(m_lcrBlend, lcrBlend); }
    float lrmSendGain() const override { return value(m_lrmSendGain); }
    void setLrmSendGain(float lrmSendGain) override { setValue(m_lrmSendGain, lrmSendGain); }

private:
    friend class SqlPanRepository;

    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    const quint16 m_parentId;
    const int m_panType;
    Orvenna::Database::MappedSqlProperty<float> m_balance;
    Orvenna::Database::MappedSqlProperty<float> m_lcrBlend;
    Orvenna::Database::MappedSqlProperty<float> m_lrmSendGain;
};

} // namespace OrvennaDatabase
