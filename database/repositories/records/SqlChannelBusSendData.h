#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/ModelTypes.h"
#include "model/records/IChannelBusSendData.h"

namespace OrvennaDatabase {

class SqlChannelBusSendRepository;

// The stored values of one channel send to a bus. Row of table ChannelBusSend.
class SqlChannelBusSendData : public Orvenna::Database::SqlDataItem<OrvennaCore::IChannelBusSendData>
{
public:
    SqlChannelBusSendData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                          OrvennaCore::ChannelType channelType, quint16 busId);

    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }
    quint16 busId() const { return m_busId; }

    float gainInAuxMode() const override { return value(m_gainInAuxMode); }
    void setGainInAuxMode(float gainInAuxMode) override { setValue(m_gainInAuxMode, gainInAuxMode); }
    bool enabledInAuxMode() const override { return value(m_enabledInAuxMode); }
    void setEnabledInAuxMode(bool enabledInAuxMode) override
    {
        setValue(m_enabledInAuxMode, enabledInAuxMode);
    }
    bool enabledInGroupMode() const override { return value(m_enabledInGroupMode); }
    void setEnabledInGroupMode(bool enabledInGroupMode) override
    {
        setValue(m_enabledInGroupMode, enabledInGroupMode);
    }
    OrvennaCore::ChannelBusSendPosition sendPosition() const override { return value(m_sendPosition); }
    void setSendPosition(OrvennaCore::ChannelBusSendPosition sendPosition) override
    {
        setValue(m_sendPosition, sendPosition);
    }
    bool panLinked() const override { return value(m_panLinked); }
    void setPanLinked(bool panLinked) override { setValue(m_panLinked, panLinked); }

private:
    friend class SqlChannelBusSendRepository;

    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    const quint16 m_busId;
    Orvenna::Database::MappedSqlProperty<float> m_gainInAuxMode;
    Orvenna::Database::MappedSqlProperty<bool> m_enabledInAuxMode;
    Orvenna::Database::MappedSqlProperty<bool> m_enabledInGroupMode;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::ChannelBusSendPosition> m_sendPosition;
    Orvenna::Database::MappedSqlProperty<bool> m_panLinked;
};

} // namespace OrvennaDatabase
