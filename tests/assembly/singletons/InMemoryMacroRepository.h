/*
 * Stands in for the macro table, so tests can run without a database and read back what would have
 * been stored. The repository owns the records and hands out weak pointers, so a removed record
 * expires unless someone else still holds it. Successful changes add a line to statements, and two
 * switches make create or remove fail on demand.
 */
#pragma once

#include "model/records/IMacroData.h"
#include "model/repositories/IMacroRepository.h"

#include <QStringList>

#include <memory>

namespace Fakes {

// Each setter signals dataChanged after storing, and an equal value neither stores nor signals.
class MacroRecord : public OrvennaCore::IMacroData
{
public:
    MacroRecord(quint64 id, int macroIndex, int modelIndex)
        : m_id(id), m_macroIndex(macroIndex), m_modelIndex(modelIndex)
    {}

    quint64 id() const override { return m_id; }
    int macroIndex() const override { return m_macroIndex; }
    void setMacroIndex(int macroIndex) override
    {
        if (macroIndex == m_macroIndex)
            return;
        m_macroIndex = macroIndex;
        emit dataChanged();
    }
    int modelIndex() const override { return m_modelIndex; }
    void setModelIndex(int modelIndex) override
    {
        if (modelIndex == m_modelIndex)
            return;
        m_modelIndex = modelIndex;
        emit dataChanged();
    }

private:
    const quint64 m_id;
    int m_macroIndex;
    int m_modelIndex;
};

// Table Macro in memory, logging each statement it would queue.
class InMemoryMacroRepository : public OrvennaCore::IMacroRepository
{
public:
    QList<std::shared_ptr<MacroRecord>> records;
    QStringList statements;
    int createCalls = 0;
    bool failCreate = false;
    bool failRemove = false;
    quint64 nextId = 1;

    // nextId is left alone, so ids go on rising and are not reused after a clear.
    void clear()
    {
        records.clear();
        statements.clear();
        createCalls = 0;
        failCreate = false;
        failRemove = false;
    }

    QList<std::weak_ptr<OrvennaCore::IMacroData>> all() const override
    {
        QList<std::weak_ptr<OrvennaCore::IMacroData>> result;
        for (const auto &record : records)
            result.append(record);
        return result;
    }

    // A negative model index is replaced by the record count before the append: the first record
    // gets 0, the second 1. A forced failure is still counted, but uses up no id and logs nothing.
    std::weak_ptr<OrvennaCore::IMacroData> create(int macroIndex, int modelIndex) override
    {
        ++createCalls;
        if (failCreate)
            return {};
        auto record =
            std::make_shared<MacroRecord>(nextId++, macroIndex, modelIndex < 0 ? records.size() : modelIndex);
        records.append(record);
        statements.append(QStringLiteral("INSERT INTO Macro (id, macroIndex, modelIndex) "
                                         "VALUES (:id, :macroIndex, :modelIndex) %1 %2 %3")
                              .arg(record->id())
                              .arg(record->macroIndex())
                              .arg(record->modelIndex()));
        return record;
    }

    // Removes the first record with this macro index; no match gives false and logs no statement.
    bool remove(int macroIndex) override
    {
        if (failRemove)
            return false;
        for (int i = 0; i < records.size(); ++i) {
            if (records[i]->macroIndex() == macroIndex) {
                statements.append(
                    QStringLiteral("DELETE FROM Macro WHERE macroIndex = :macroIndex %1").arg(macroIndex));
                records.removeAt(i);
                return true;
            }
        }
        return false;
    }
};

} // namespace Fakes
