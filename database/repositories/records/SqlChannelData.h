#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/ModelTypes.h"

#include <QString>

#include <chrono>

namespace OrvennaDatabase {

// The keys and the values every record of table Channel has. Name, stereo mode and gain are
// registered first; each record registers the mute where its columns place it.
template <typename IData> class SqlChannelData : public Orvenna::Database::SqlDataItem<IData>
{
public:
    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }

    QString name() const override { return this->value(m_name); }
    void setName(const QString &name) override { this->setValue(m_name, name); }
    Orvenna::Core::ChannelMode stereoMode() const override { return this->value(m_stereoMode); }
    void setStereoMode(Orvenna::Core::ChannelMode stereoMode) override
    {
        this->setValue(m_stereoMode, stereoMode);
    }
    float gain() const override { return this->value(m_gain); }
    void setGain(float gain) override { this->setValue(m_gain, gain); }
    bool mute() const override { return this->value(m_mute); }
    void setMute(bool mute) override { this->setValue(m_mute, mute); }

protected:
    SqlChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                   OrvennaCore::ChannelType channelType)
        : Orvenna::Database::SqlDataItem<IData>(id, snapshotId), m_channelNumber(channelNumber),
          m_channelType(channelType), m_name(QStringLiteral("")), m_stereoMode(Orvenna::Core::ChannelMode(0)),
          m_gain(0.0f), m_mute(false)
    {
        this->addProperty(&m_name);
        this->addProperty(&m_stereoMode);
        this->addProperty(&m_gain);
    }

    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    Orvenna::Database::MappedSqlProperty<QString> m_name;
    Orvenna::Database::MappedSqlProperty<Orvenna::Core::ChannelMode> m_stereoMode;
    Orvenna::Database::MappedSqlProperty<float> m_gain;
    Orvenna::Database::MappedSqlProperty<bool> m_mute;
};

// A channel record with a fader crossfade time: a value without a saved twin, registered by
// the record where its columns place it.
template <typename IData> class SqlFadedChannelData : public SqlChannelData<IData>
{
public:
    std::chrono::milliseconds faderCrossfade() const override
    {
        return std::chrono::milliseconds(static_cast<qint64>(this->value(m_faderCrossfade)));
    }
    void setFaderCrossfade(std::chrono::milliseconds faderCrossfade) override
    {
        this->setValue(m_faderCrossfade, static_cast<quint64>(faderCrossfade.count()));
    }

protected:
    using SqlChannelData<IData>::SqlChannelData;

    Orvenna::Database::MappedSqlValue<quint64> m_faderCrossfade{0};
};

} // namespace OrvennaDatabase
