#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <map>

namespace Orvenna::Core {

// One row of the session's preset table, without its id and data.
struct PresetHeader
{
    quint32 type = 0;
    quint16 subType = 0;
    quint32 creationScope = 0;
    QString name;
    QString presetGroup;
    QString notes;

    bool operator==(const PresetHeader &other) const
    {
        return type == other.type && subType == other.subType && creationScope == other.creationScope &&
               name == other.name && presetGroup == other.presetGroup && notes == other.notes;
    }
    bool operator!=(const PresetHeader &other) const { return !(*this == other); }
};

// The session's table Preset. Writes are queued and not awaited.
class IPresetRepository
{
public:
    virtual ~IPresetRepository() = default;
    // Queues a new row with its data (JSON text); answers the new row id, 0 when nothing was queued.
    virtual qint64 insertPreset(const PresetHeader &details, const QByteArray &data) = 0;
    virtual void removePreset(qint64 id) = 0;
    // Every row, ascending by id.
    virtual std::map<qint64, PresetHeader> presets() const = 0;
    // The row's JSON text; empty for an unknown id.
    virtual QByteArray presetData(qint64 id) const = 0;
    // True when the change was queued; the type is never changed.
    virtual bool updatePreset(qint64 id, const PresetHeader &details) = 0;
};

} // namespace Orvenna::Core
