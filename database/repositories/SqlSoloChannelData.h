/*
 * Keeps the values of one solo channel behind the ISoloChannelData interface. Getters and setters
 * go through the inherited value and setValue instead of touching the mapped members directly. The
 * channel number and type take no part in this: they are fixed by the constructor and read back
 * unchanged.
 */
#pragma once

#include "SqlDataItem.h"

#include "model/ISoloChannelData.h"
#include "model/ModelTypes.h"

namespace OrvennaDatabase {

class SqlSoloChannelRepository;

// The stored values of one solo channel. Row of table Channel.
class SqlSoloChannelData : public Orvenna::Database::SqlDataItem<OrvennaCore::ISoloChannelData>
{
public:
    // A new record starts unmuted, with gain 0 and pre-fader listening enabled.
    SqlSoloChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                       OrvennaCore::ChannelType channelType);

    // Has no setter, like channelType: a record belongs to the same channel for its whole life.
    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }

    QString name() const override { return value(m_name); }
    void setName(const QString &name) override { setValue(m_name, name); }
    Orvenna::Core::ChannelMode stereoMode() const override { return value(m_stereoMode); }
    void setStereoMode(Orvenna::Core::ChannelMode stereoMode) override { setValue(m_stereoMode, stereoMode); }
    float gain() const override { return value(m_gain); }
    // The gain is passed on as given; no range is checked in this class.
    void setGain(float gain) override { setValue(m_gain, gain); }
    bool mute() const override { return value(m_mute); }
    void setMute(bool mute) override { setValue(m_mute, mute); }
    Orvenna::Core::EqDynamicsOrder eqDynamicsOrder() const override { return value(m_eqDynamicsOrder); }
    void setEqDynamicsOrder(Orvenna::Core::EqDynamicsOrder eqDynamicsOrder) override
    {
        setValue(m_eqDynamicsOrder, eqDynamicsOrder);
    }
    OrvennaCore::SoloMode soloMode() const override { return value(m_soloMode); }
    void setSoloMode(OrvennaCore::SoloMode soloMode) override { setValue(m_soloMode, soloMode); }
    bool preFaderListenEnabled() const override { return value(m_preFaderListenEnabled); }
    void setPreFaderListenEnabled(bool preFaderListenEnabled) override
    {
        setValue(m_preFaderListenEnabled, preFaderListenEnabled);
    }

private:
    // Lets the repository reach the private mapped members themselves, where other callers get
    // only their values.
    friend class SqlSoloChannelRepository;

    // The const members also rule out assigning one record to another, since the implicit
    // assignment operators are deleted.
    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    Orvenna::Database::MappedSqlProperty<QString> m_name;
    Orvenna::Database::MappedSqlProperty<Orvenna::Core::ChannelMode> m_stereoMode;
    Orvenna::Database::MappedSqlProperty<float> m_gain;
    Orvenna::Database::MappedSqlProperty<bool> m_mute;
    Orvenna::Database::MappedSqlProperty<bool> m_preFaderListenEnabled;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::SoloMode> m_soloMode;
    Orvenna::Database::MappedSqlProperty<Orvenna::Core::EqDynamicsOrder> m_eqDynamicsOrder;
};

} // namespace OrvennaDatabase
