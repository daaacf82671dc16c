#pragma once

#include "database/repositories/records/SqlDataItem.h"

#include "model/records/IAutomixerData.h"

namespace Orvenna::Database {

class SqlAutomixerDataRepository;

// The stored settings of both automixers. Row of table Automixer.
class SqlAutomixerData : public Orvenna::Database::SqlDataItem<Orvenna::Core::IAutomixerData>
{
public:
    SqlAutomixerData(quint64 id, quint64 snapshotId);

    bool mixerAEnabled() const override { return value(m_mixerAEnabled); }
    void setMixerAEnabled(bool mixerAEnabled) override { setValue(m_mixerAEnabled, mixerAEnabled); }
    bool mixerBEnabled() const override { return value(m_mixerBEnabled); }
    void setMixerBEnabled(bool mixerBEnabled) override { setValue(m_mixerBEnabled, mixerBEnabled); }
    float mixerAFloor() const override { return value(m_mixerAFloor); }
    void setMixerAFloor(float mixerAFloor) override { setValue(m_mixerAFloor, mixerAFloor); }
    float mixerBFloor() const override { return value(m_mixerBFloor); }
    void setMixerBFloor(float mixerBFloor) override { setValue(m_mixerBFloor, mixerBFloor); }

private:
    friend class SqlAutomixerDataRepository;

    Orvenna::Database::MappedSqlProperty<bool> m_mixerAEnabled;
    Orvenna::Database::MappedSqlProperty<float> m_mixerAFloor;
    Orvenna::Database::MappedSqlProperty<bool> m_mixerBEnabled;
    Orvenna::Database::MappedSqlProperty<float> m_mixerBFloor;
};

} // namespace Orvenna::Database
