/*
 * Keeps presets for tests in two maps that share a row id, one for the header and one for the
 * data, and records the SQL text and bindings of each insert, update and delete that succeeds. An
 * insert takes the next id, fills both maps and logs; an update or removal first looks for its row
 * and logs nothing if there is none. Tests force failures through refuseInserts and
 * refusedChanges, then compare rows and statements with what the caller was expected to queue.
 */
#pragma once

#include "model/repositories/IPresetRepository.h"

#include <QString>
#include <QVariantMap>

#include <map>
#include <set>
#include <vector>

// The preset table in memory; logs each statement it would queue with its named bindings.
class InMemoryPresetRepository : public Orvenna::Core::IPresetRepository
{
public:
    struct Statement
    {
        QString sql;
        QVariantMap bindings;
    };

    std::map<qint64, Orvenna::Core::PresetHeader> rows;
    std::map<qint64, QByteArray> dataById;
    std::vector<Statement> statements;
    // Ids for which updatePreset answers false and changes nothing. removePreset does not look
    // here.
    std::set<qint64> refusedChanges;
    // Shared by seed and insertPreset. It starts at 1, so the 0 of a refused insert can't be
    // mistaken for a row id.
    qint64 nextId = 1;
    // Answers "nothing queued" as a repository without an open session does.
    bool refuseInserts = false;

    // Rows as an earlier session left them; nothing logged.
    void seed(int count, const QString &group = QStringLiteral("Seeded"))
    {
        for (int i = 0; i < count; ++i) {
            const qint64 id = nextId++;
            // Positional: type, subType, creationScope, name, group, notes. On an empty table
            // seed(2) gives "Seed 1" and "Seed 2" under ids 1 and 2.
            rows[id] = {0, 0, 0, QStringLiteral("Seed %1").arg(id), group, QString()};
            dataById[id] = QByteArrayLiteral("{\"seed\":true}");
        }
    }

    qint64 insertPreset(const Orvenna::Core::PresetHeader &details, const QByteArray &data) override
    {
        // Refused before an id is taken, so a refusal leaves no gap in the ids.
        if (refuseInserts)
            return 0;
        const qint64 id = nextId++;
        rows[id] = details;
        dataById[id] = data;
        statements.push_back({QStringLiteral("INSERT INTO Preset (id, type, subType, creationScope, name, "
                                             "presetGroup, notes, data) VALUES (:id, :type, :subType, "
                                             ":creationScope, :name, :presetGroup, :notes, :data)"),
                              {{QStringLiteral(":id"), id},
                               {QStringLiteral(":type"), details.type},
                               {QStringLiteral(":subType"), details.subType},
                               {QStringLiteral(":creationScope"), details.creationScope},
                               {QStringLiteral(":name"), details.name},
                               {QStringLiteral(":presetGroup"), details.presetGroup},
                               {QStringLiteral(":notes"), details.notes},
                               {QStringLiteral(":data"), QString::fromUtf8(data)}}});
        return id;
    }

    void removePreset(qint64 id) override
    {
        // erase returns how many rows went, so an unknown id logs no DELETE.
        if (rows.erase(id) == 0)
            return;
        dataById.erase(id);
        statements.push_back(
            {QStringLiteral("DELETE FROM Preset WHERE id = :id"), {{QStringLiteral(":id"), id}}});
    }

    std::map<qint64, Orvenna::Core::PresetHeader> presets() const override { return rows; }

    QByteArray presetData(qint64 id) const override
    {
        const auto it = dataById.find(id);
        return it == dataById.end() ? QByteArray() : it->second;
    }

    bool updatePreset(qint64 id, const Orvenna::Core::PresetHeader &details) override
    {
        const auto it = rows.find(id);
        if (it == rows.end() || refusedChanges.count(id) != 0)
            return false;
        // The stored type outlives the update: the statement below has no type column, so a
        // different details.type is dropped here too.
        const quint32 type = it->second.type;
        it->second = details;
        it->second.type = type;
        statements.push_back(
            {QStringLiteral("UPDATE Preset SET subType = :subType, creationScope = "
                            ":creationScope, name = :name, presetGroup = :presetGroup, notes = "
                            ":notes WHERE id = :id"),
             {{QStringLiteral(":id"), id},
              {QStringLiteral(":subType"), details.subType},
              {QStringLiteral(":creationScope"), details.creationScope},
              {QStringLiteral(":name"), details.name},
              {QStringLiteral(":presetGroup"), details.presetGroup},
              {QStringLiteral(":notes"), details.notes}}});
        return true;
    }
};
