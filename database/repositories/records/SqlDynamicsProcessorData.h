/*
 * Holds the settings of one dynamics processor, identified by channel number, channel type,
 * dynamics type and processor number. Those four are fixed at construction, while the eight
 * settings go through the base: a getter copies the value under the record's lock, and a setter
 * stores it under that lock and notifies after releasing it.
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/blocks/IDynamicsProcessor.h"
#include "model/records/IDynamicsProcessorData.h"

namespace OrvennaDatabase {

class SqlDynamicsProcessorDataRepository;

// The stored values of one dynamics processor. Row of table DynamicProcessor.
class SqlDynamicsProcessorData : public Orvenna::Database::SqlDataItem<OrvennaCore::IDynamicsProcessorData>
{
public:
    SqlDynamicsProcessorData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                             OrvennaCore::ChannelType channelType, OrvennaCore::DynamicsType dynamicsType,
                             quint16 processorNumber);

    // The four identity getters take no lock: their members are const, so no other thread can be
    // changing them.
    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }
    OrvennaCore::DynamicsType dynamicsType() const { return m_dynamicsType; }
    quint16 processorNumber() const { return m_processorNumber; }

    float gain() const override { return value(m_gain); }
    // NaN is refused with a warning; infinities and extreme numbers are not checked here. Storing
    // 3.0 over 0.0 adds one to the change count and then calls the notifier, if one is set.
    void setGain(float gain) override { setValue(m_gain, gain); }
    float range() const override { return value(m_range); }
    void setRange(float range) override { setValue(m_range, range); }
    float threshold() const override { return value(m_threshold); }
    void setThreshold(float threshold) override { setValue(m_threshold, threshold); }
    int knee() const override { return value(m_knee); }
    // The int argument skips the NaN check, which is compiled only for floating-point types.
    void setKnee(int knee) override { setValue(m_knee, knee); }
    float ratio() const override { return value(m_ratio); }
    void setRatio(float ratio) override { setValue(m_ratio, ratio); }
    float attack() const override { return value(m_attack); }
    void setAttack(float attack) override { setValue(m_attack, attack); }
    float release() const override { return value(m_release); }
    void setRelease(float release) override { setValue(m_release, release); }
    float hold() const override { return value(m_hold); }
    void setHold(float hold) override { setValue(m_hold, hold); }

private:
    // Gives the repository the property members themselves. While it holds lockValues() it must
    // use those, since a getter would lock the same non-recursive mutex again.
    friend class SqlDynamicsProcessorDataRepository;

    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    const OrvennaCore::DynamicsType m_dynamicsType;
    const quint16 m_processorNumber;
    Orvenna::Database::MappedSqlProperty<float> m_gain;
    Orvenna::Database::MappedSqlProperty<float> m_range;
    Orvenna::Database::MappedSqlProperty<float> m_threshold;
    Orvenna::Database::MappedSqlProperty<int> m_knee;
    Orvenna::Database::MappedSqlProperty<float> m_ratio;
    Orvenna::Database::MappedSqlProperty<float> m_attack;
    Orvenna::Database::MappedSqlProperty<float> m_release;
    Orvenna::Database::MappedSqlProperty<float> m_hold;
};

} // namespace OrvennaDatabase
