#pragma once

#include "SqlDataItem.h"

#include "model/ModelTypes.h"

#include <QString>

#include <utility>

namespace OrvennaDatabase {

// The keys and the leading values of every record of table Channel: name, stereo mode and
// gain, registered first. The stereo mode is given in the type the record interface uses.
template <typename IData> class SqlChannelData : public Orvenna::Database::SqlDataItem<IData>
{
    using StereoMode = decltype(std::declval<const IData &>().stereoMode());

public:
    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }

    QString name() const override { return this->value(m_name); }
    void setName(const QString &name) override { this->setValue(m_name, name); }
    StereoMode stereoMode() const override { return StereoMode(this->value(m_stereoMode)); }
    void setStereoMode(StereoMode stereoMode) override
    {
        this->setValue(m_stereoMode, Orvenna::Core::ChannelMode(stereoMode));
    }
    float gain() const override { return this->value(m_gain); }
    void setGain(float gain) override { this->setValue(m_gain, gain); }

protected:
    SqlChannelData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                   OrvennaCore::ChannelType channelType)
        : Orvenna::Database::SqlDataItem<IData>(id, snapshotId), m_channelNumber(channelNumber),
          m_channelType(channelType), m_name(QStringLiteral("")), m_stereoMode(Orvenna::Core::ChannelMode(0)),
          m_gain(0.0f)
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
};

} // namespace OrvennaDatabase
