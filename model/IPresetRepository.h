#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <map>

namespace Orvenna::Core {

// One row of the session's preset table, without its id and data.
struct PresetDetails
{
    quint32 type = 0;
    quint16 subType = 0;
    quint32 creationScope = 0;
    QString name;
    QString group;
    QString notes;

    bool operator==(const PresetDetails &other) const
    {
        return type == other.type && subType == other.subType && creationScope == other.creationScope &&
               name == other.name && group == other.group && notes == other.notes;
    }
    bool operator!=(const PresetDetails &other) const { return !(*this == other); }
};

// The session's table Preset. Writes are queued and not awaited.
class IPresetRepository
{
public:
    virtual ~IPresetRepository() = default;
    // Stores a new row with its data (JSON text); answers the new row id.
    virtual qint64 store(const PresetDetails &details, const QByteArray &data) = 0;
    virtual void remove(qint64 id) = 0;
    // Every row, ascending by id.
    virtual std::map<qint64, PresetDetails> all() const = 0;
    // The row's JSON text; empty for an unknown id.
    virtual QByteArray data(qint64 id) const = 0;
    // True when the row was changed; the type is never changed.
    virtual bool change(qint64 id, const PresetDetails &details) = 0;
};

} // namespace Orvenna::Core
