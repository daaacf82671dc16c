#pragma once

#include "SqlDataItem.h"

#include "model/IControlGroupChannelData.h"
#include "model/ModelTypes.h"

#include <chrono>

namespace OrvennaDatabase {

class SqlControlGroupChannelRepository;

// The stored values of one control-group channel. Row of table Channel.
class SqlControlGroupChannelData
    : public Orvenna::Database::SqlDataItem<OrvennaCore::IControlGroupChannelData>
{
public:
    SqlControlGroupChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                               OrvennaCore::ChannelType channelType);

    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }

    QString name() const override { return value(m_name); }
    void setName(const QString &name) override { setValue(m_name, name); }
    Orvenna::Core::ChannelMode stereoMode() const override { return value(m_stereoMode); }
    void setStereoMode(Orvenna::Core::ChannelMode stereoMode) override { setValue(m_stereoMode, stereoMode); }
    float gain() const override { return value(m_gain); }
    void setGain(float gain) override { setValue(m_gain, gain); }
    bool mute() const override { return value(m_mute); }
    void setMute(bool mute) override { setValue(m_mute, mute); }
    std::string controlGroupMemberIds() const override { return value(m_controlGroupMemberIds); }
    void setControlGroupMemberIds(const std::string &controlGroupMemberIds) override
    {
        setValue(m_controlGroupMemberIds, controlGroupMemberIds);
    }
    OrvennaCore::ControlGroupControlMode controlGroupControlMode() const override
    {
        return value(m_controlGroupControlMode);
    }
    void setControlGroupControlMode(OrvennaCore::ControlGroupControlMode controlGroupControlMode) override
    {
        setValue(m_controlGroupControlMode, controlGroupControlMode);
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
    friend class SqlControlGroupChannelRepository;

    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    Orvenna::Database::MappedSqlProperty<QString> m_name;
    Orvenna::Database::MappedSqlProperty<Orvenna::Core::ChannelMode> m_stereoMode;
    Orvenna::Database::MappedSqlProperty<float> m_gain;
    Orvenna::Database::MappedSqlValue<quint64> m_faderCrossfade;
    Orvenna::Database::MappedSqlProperty<bool> m_mute;
    Orvenna::Database::MappedSqlProperty<std::string> m_controlGroupMemberIds;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::ControlGroupControlMode> m_controlGroupControlMode;
};

} // namespace OrvennaDatabase
