#pragma once

#include "SqlChannelData.h"

#include "model/AutomixerTypes.h"
#include "model/IInputChannelData.h"
#include "model/ModelTypes.h"

namespace OrvennaDatabase {

class SqlInputChannelRepository;

// The stored values of one input channel. Row of table Channel.
class SqlInputChannelData : public SqlChannelData<OrvennaCore::IInputChannelData>
{
public:
    SqlInputChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                        OrvennaCore::ChannelType channelType);

    bool mute() const override { return value(m_mute); }
    void setMute(bool mute) override { setValue(m_mute, mute); }
    QString controlGroupMemberIds() const override { return value(m_controlGroupMemberIds); }
    void setControlGroupMemberIds(const QString &controlGroupMemberIds) override
    {
        setValue(m_controlGroupMemberIds, controlGroupMemberIds);
    }
    int soloTargetBus() const override { return value(m_soloTargetBus); }
    void setSoloTargetBus(int soloTargetBus) override
    {
        setValue(m_soloTargetBus, OrvennaCore::SoloBusType(soloTargetBus));
    }
    quint64 gangId() const override { return value(m_gangId); }
    void setGangId(quint64 gangId) override { setValue(m_gangId, gangId); }
    int eqDynamicsOrder() const override { return value(m_eqDynamicsOrder); }
    void setEqDynamicsOrder(int eqDynamicsOrder) override
    {
        setValue(m_eqDynamicsOrder, Orvenna::Core::EqDynamicsOrder(eqDynamicsOrder));
    }
    qint64 faderCrossfade() const override { return static_cast<qint64>(value(m_faderCrossfade)); }
    void setFaderCrossfade(qint64 faderCrossfade) override
    {
        setValue(m_faderCrossfade, static_cast<quint64>(faderCrossfade));
    }
    int automixerMode() const override { return value(m_automixerMode); }
    void setAutomixerMode(int automixerMode) override
    {
        setValue(m_automixerMode, Orvenna::Core::AutomixerMode(automixerMode));
    }
    float automixerWeight() const override { return value(m_automixerWeight); }
    void setAutomixerWeight(float automixerWeight) override { setValue(m_automixerWeight, automixerWeight); }

private:
    friend class SqlInputChannelRepository;

    Orvenna::Database::MappedSqlValue<quint64> m_faderCrossfade;
    Orvenna::Database::MappedSqlProperty<bool> m_mute;
    Orvenna::Database::MappedSqlProperty<quint64> m_gangId;
    Orvenna::Database::MappedSqlProperty<QString> m_controlGroupMemberIds;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::SoloBusType> m_soloTargetBus;
    Orvenna::Database::MappedSqlProperty<Orvenna::Core::EqDynamicsOrder> m_eqDynamicsOrder;
    Orvenna::Database::MappedSqlProperty<Orvenna::Core::AutomixerMode> m_automixerMode;
    Orvenna::Database::MappedSqlProperty<float> m_automixerWeight;
};

} // namespace OrvennaDatabase
