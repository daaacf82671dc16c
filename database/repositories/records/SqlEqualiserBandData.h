/*
 * Holds one equaliser band of one channel in one snapshot. Channel number, channel type and band
 * number identify it and are const; the name, filter values and dynamics values are read and
 * written through the base's locked value() and setValue(). The base's property list points at the
 * same members, so what a setter stores is what a walk over properties() reaches.
 */
#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/ModelTypes.h"
#include "model/records/IEqualiserBandData.h"

namespace OrvennaDatabase {

class SqlEqualiserBandRepository;

// The stored values of one band of a channel equaliser. Row of table EqualiserBand.
class SqlEqualiserBandData : public Orvenna::Database::SqlDataItem<Orvenna::Core::IEqualiserBandData>
{
public:
    SqlEqualiserBandData(quint64 id, quint64 snapshotId, quint16 channelNumber,
                         OrvennaCore::ChannelType channelType, quint8 bandNumber);

    // Const member, so reading it needs no lock; the same holds for the channel type and band
    // number.
    quint16 channelNumber() const { return m_channelNumber; }
    OrvennaCore::ChannelType channelType() const { return m_channelType; }
    quint8 bandNumber() const override { return m_bandNumber; }

    // Returns a QString copy made under the lock. Qt counts references to the shared text
    // atomically, so the copy stays valid through later renames.
    QString name() const override { return value(m_name); }
    void setName(const QString &name) override { setValue(m_name, name); }
    float gain() const override { return value(m_gain); }
    void setGain(float gain) override { setValue(m_gain, gain); }
    int frequency() const override { return value(m_frequency); }
    // A caller's 1000.7 arrives as 1000, because the parameter is an int. Zero and negative
    // numbers are stored as given.
    void setFrequency(int frequency) override { setValue(m_frequency, frequency); }
    float qvalue() const override { return value(m_qvalue); }
    void setQvalue(float qvalue) override { setValue(m_qvalue, qvalue); }
    OrvennaCore::EqualiserBandType bandType() const override { return value(m_bandType); }
    // Leaves gain, frequency and qvalue untouched when the type changes.
    void setBandType(OrvennaCore::EqualiserBandType bandType) override { setValue(m_bandType, bandType); }
    bool dynamicsEnabled() const override { return value(m_dynamicsEnabled); }
    // Switches the flag only; threshold, ratio, attack and release keep their values while it is
    // off and can still be edited.
    void setDynamicsEnabled(bool dynamicsEnabled) override { setValue(m_dynamicsEnabled, dynamicsEnabled); }
    // Locks separately from dynamicsEnabled(), so two reads in a row may straddle a change made by
    // another thread.
    Orvenna::Core::EqualiserBandDynamicsMode dynamicsMode() const override { return value(m_dynamicsMode); }
    void setDynamicsMode(Orvenna::Core::EqualiserBandDynamicsMode dynamicsMode) override
    {
        setValue(m_dynamicsMode, dynamicsMode);
    }
    float dynamicsThreshold() const override { return value(m_dynamicsThreshold); }
    // NaN is refused and logged, and the old threshold stays.
    void setDynamicsThreshold(float dynamicsThreshold) override
    {
        setValue(m_dynamicsThreshold, dynamicsThreshold);
    }
    float dynamicsRatio() const override { return value(m_dynamicsRatio); }
    void setDynamicsRatio(float dynamicsRatio) override { setValue(m_dynamicsRatio, dynamicsRatio); }
    float dynamicsAttack() const override { return value(m_dynamicsAttack); }
    void setDynamicsAttack(float dynamicsAttack) override { setValue(m_dynamicsAttack, dynamicsAttack); }
    float dynamicsRelease() const override { return value(m_dynamicsRelease); }
    void setDynamicsRelease(float dynamicsRelease) override { setValue(m_dynamicsRelease, dynamicsRelease); }

private:
    // The repository needs the members themselves when it already holds the value lock, because
    // the getters would try to take it again.
    friend class SqlEqualiserBandRepository;

    const quint16 m_channelNumber;
    const OrvennaCore::ChannelType m_channelType;
    const quint8 m_bandNumber;
    // The eleven stored values begin here; the constructor's addProperty() calls are what make
    // them appear in properties().
    Orvenna::Database::MappedSqlProperty<QString> m_name;
    Orvenna::Database::MappedSqlProperty<float> m_gain;
    Orvenna::Database::MappedSqlProperty<int> m_frequency;
    Orvenna::Database::MappedSqlProperty<float> m_qvalue;
    Orvenna::Database::MappedSqlProperty<OrvennaCore::EqualiserBandType> m_bandType;
    Orvenna::Database::MappedSqlProperty<bool> m_dynamicsEnabled;
    Orvenna::Database::MappedSqlProperty<Orvenna::Core::EqualiserBandDynamicsMode> m_dynamicsMode;
    Orvenna::Database::MappedSqlProperty<float> m_dynamicsThreshold;
    Orvenna::Database::MappedSqlProperty<float> m_dynamicsRatio;
    Orvenna::Database::MappedSqlProperty<float> m_dynamicsAttack;
    Orvenna::Database::MappedSqlProperty<float> m_dynamicsRelease;
};

} // namespace OrvennaDatabase
