#pragma once

#include "SqlChannelData.h"

#include "model/IBusChannelData.h"
#include "model/ModelTypes.h"

#include <chrono>

namespace OrvennaDatabase {

class SqlBusChannelRepository;

// The stored values of one aux, group, master or matrix channel. Row of table Channel.
class SqlBusChannelData : public SqlChannelData<OrvennaCore::IBusChannelData>
{
public:
    SqlBusChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                      OrvennaCore::ChannelType channelType);

    bool mute() const override { return value(m_mute); }
    void setMute(bool mute) override { setValue(m_mute, mute); }
    QString controlGroupMemberIds() const override { return value(m_controlGroupMemberIds); }
    void setControlGroupMemberIds(const QString &controlGroupMemberIds) override
    {
        setValue(m_controlGroupMemberIds, controlGroupMemberIds);
    }
    OrvennaCore::BusMode busMode() const override { return value(m_busMode); }
    void setBusMode(OrvennaCore::BusMode busMode) override { setValue(m_busMode, busMode); }
    OrvennaCore::SoloBusType soloTargetBus() const override { return value(m_soloTargetBus); }
    void setSoloTargetBus(OrvennaCore::SoloBusType soloTargetBus) override
    {
        setValue(m_soloTargetBus, soloTargetBus);
    }
    quint64 gangId() const override { return value(m_gangId); }
    void setGangId(quint64 gangId) override { setValue(m_gangId, gangId); }
    Orvenna::Core::EqDynamicsOrder eqDynamicsOrder() const override { return value(m_eqDynamicsOrder); }
    void setEqDynamicsOrder(Orvenna::Core::EqDynamicsOrder eqDynamicsOrder) override
    {
        setValue(m_eqDynamicsOrder, eqDynamicsOrder);
    }
    std::chrono::milliseconds faderCrossfade() const override
    {
        return std::chrono::milliseconds(static_cast<qint64>(value(m_faderCrossfade)));
    }
    void setFaderCrossfade(std::chrono::milliseconds faderCrossfade) override
    {
        setValue(m_faderCrossfade, static_cast<quint64>(faderCrossfade.count()));
    }

private:
    friend class SqlBusChannelRepository;

    Orvenna::Database::MappedSqlValue<quint64> m_faderCrossfade;
    Orvenna::Database::MappedSqlProperty<bool> m_mute;
    Orvenna::Database::MappedSqlProperty<quint64> m_gangId;
    Orvenna::Database::MappedSqlProperty<QString> m_controlGroupMemberIds;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::BusMode> m_busMode;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::SoloBusType> m_soloTargetBus;
    Orvenna::Database::MappedSqlProperty<Orvenna::Core::EqDynamicsOrder> m_eqDynamicsOrder;
};

} // namespace OrvennaDatabase
