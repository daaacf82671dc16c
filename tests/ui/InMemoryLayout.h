/*
 * Two repositories, one for channel placements and one for banks, stand in for the database
 * interfaces. They own their records through shared pointers and hand out weak ones through the
 * interface, so a record expires for its users once the repository drops it. Each record keeps a
 * plain pointer to its repository's `writes` counter, and its setters go through that counter. A
 * repository must therefore outlive records that are still written to. Seeding with `store`
 * bypasses the setters and leaves the counters alone.
 */
#pragma once

// Bank and placement records kept in memory, for assigner and bank tests that need no file.
// Every write that changes a value is counted, as the SQL repositories would queue an UPDATE.

#include "database/tables/IBankData.h"
#include "database/tables/IUiBankRepository.h"
#include "database/tables/IUiChannelData.h"
#include "database/tables/IUiChannelRepository.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace UiTest {

struct WriteCounter
{
    // Both arguments must have the same type, as `T` is deduced from each. Writing 3 over 3 leaves
    // `updates` as it is; writing 4 over 3 adds one. The comparison has to come before the
    // assignment, or no change would be seen.
    template <typename T> void write(T &field, const T &value)
    {
        if (field != value)
            ++updates;
        field = value;
    }

    int updates = 0;
};

class InMemoryChannelData : public OrvennaDatabase::IUiChannelData
{
public:
    // Sets the fields directly, so the starting values are not counted as updates.
    InMemoryChannelData(quint16 number, int type, int bank, int index, int pinned, WriteCounter *writes)
        : m_number(number), m_type(type), m_bank(bank), m_index(index), m_pinned(pinned), m_writes(writes)
    {}

    quint16 channelNumber() const override { return m_number; }
    int channelType() const override { return m_type; }
    int indexInBank() const override { return m_index; }
    void setIndexInBank(int index) override { m_writes->write(m_index, index); }
    int pinnedIndex() const override { return m_pinned; }
    void setPinnedIndex(int index) override { m_writes->write(m_pinned, index); }
    int assignedBankNumber() const override { return m_bank; }
    void setAssignedBankNumber(int bankNumber) override { m_writes->write(m_bank, bankNumber); }

private:
    // Number and type have no setter. They are also the key in the repository's map, so a record
    // cannot drift away from its key.
    quint16 m_number;
    int m_type;
    int m_bank;
    int m_index;
    int m_pinned;
    // Not owned: the address of the `writes` member of the repository that made the record.
    WriteCounter *m_writes;
};

class InMemoryChannelRepository : public OrvennaDatabase::IUiChannelRepository
{
public:
    bool hasChannelData() override { return !m_records.empty(); }

    std::weak_ptr<OrvennaDatabase::IUiChannelData> channelData(quint16 channelNumber,
                                                               int channelType) override
    {
        // The key is number and type together, so channel 1 of type 0 and channel 1 of type 2 are
        // separate records. A miss gives an empty weak pointer and creates nothing.
        const auto found = m_records.find({channelNumber, channelType});
        return found == m_records.end() ? std::weak_ptr<OrvennaDatabase::IUiChannelData>() : found->second;
    }

    std::weak_ptr<OrvennaDatabase::IUiChannelData> createChannelData(quint16 channelNumber, int channelType,
                                                                     const Initialiser &initialiser) override
    {
        // A new record starts with -1 for bank, index and pinned index.
        auto record = std::make_shared<InMemoryChannelData>(channelNumber, channelType, -1, -1, -1, &writes);
        // Runs before the record enters the map, so a look-up of this key from inside it would not
        // find the new record. Its setter calls are counted: moving the bank from -1 to 2 adds one
        // update.
        if (initialiser)
            initialiser(*record);
        // Replaces a record already held under this key; weak pointers to the old one expire
        // unless someone holds it strongly. The map's copy keeps the new record alive after this
        // function returns a weak pointer.
        m_records[{channelNumber, channelType}] = record;
        ++created;
        return record;
    }

    // A stored placement, as a session file would hold it.
    std::shared_ptr<InMemoryChannelData> store(quint16 channelNumber, int channelType, int bank, int index,
                                               int pinned = -1)
    {
        // Neither `writes` nor `created` moves here, so a test can seed placements and then count
        // from zero.
        auto record =
            std::make_shared<InMemoryChannelData>(channelNumber, channelType, bank, index, pinned, &writes);
        m_records[{channelNumber, channelType}] = record;
        return record;
    }

    // Unlike `channelData`, this gives a strong pointer, which keeps the record readable after
    // `replaceAll`.
    std::shared_ptr<InMemoryChannelData> record(quint16 channelNumber, int channelType) const
    {
        const auto found = m_records.find({channelNumber, channelType});
        return found == m_records.end() ? nullptr : found->second;
    }

    // Another session's records replace these; the old ones stay with whoever holds them.
    void replaceAll() { m_records.clear(); }

    // Records hold the address of this member, so a copied repository would share records that
    // still count in the first one.
    WriteCounter writes;
    int created = 0;

private:
    std::map<std::pair<quint16, int>, std::shared_ptr<InMemoryChannelData>> m_records;
};

class InMemoryBankData : public OrvennaDatabase::IBankData
{
public:
    // Number comes before index here, while `createBank` takes the index first. Both are
    // `quint16`, so swapped arguments would compile.
    InMemoryBankData(quint16 number, quint16 index, bool master, WriteCounter *writes)
        : m_number(number), m_index(index), m_master(master), m_writes(writes)
    {}

    quint16 bankNumber() const override { return m_number; }
    quint16 bankIndex() const override { return m_index; }
    void setBankIndex(quint16 index) override { m_writes->write(m_index, index); }
    QString name() const override { return m_name; }
    void setName(const QString &name) override { m_writes->write(m_name, name); }
    bool masterBank() const override { return m_master; }
    void setMasterBank(bool masterBank) override { m_writes->write(m_master, masterBank); }

private:
    quint16 m_number;
    quint16 m_index;
    bool m_master;
    QString m_name;
    WriteCounter *m_writes;
};

class InMemoryBankRepository : public OrvennaDatabase::IUiBankRepository
{
public:
    std::weak_ptr<OrvennaDatabase::IBankData> createBank(quint16 bankIndex, quint16 bankNumber,
                                                         const QString &name, bool masterBank) override
    {
        auto record = std::make_shared<InMemoryBankData>(bankNumber, bankIndex, masterBank, &writes);
        // Goes through the counted setter, so creating a bank with a non-empty name already adds
        // one update.
        record->setName(name);
        m_records.push_back(record);
        return record;
    }

    // The master first, then by index, as the stored query orders them.
    std::vector<std::weak_ptr<OrvennaDatabase::IBankData>> banks() override
    {
        // Sorts a copy, so `m_records` keeps the order of insertion.
        std::vector<std::shared_ptr<InMemoryBankData>> sorted = m_records;
        // With a master at index 5 and others at 2 and 0, the result is 5, 0, 2. Banks equal in
        // both respects stay in insertion order because the sort is stable.
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) {
            if (a->masterBank() != b->masterBank())
                return a->masterBank();
            return a->bankIndex() < b->bankIndex();
        });
        return {sorted.begin(), sorted.end()};
    }

    void removeBank(int bankNumber) override
    {
        // Removes every record with this number; an unknown number changes nothing.
        m_records.erase(std::remove_if(m_records.begin(), m_records.end(),
                                       [bankNumber](const auto &r) { return r->bankNumber() == bankNumber; }),
                        m_records.end());
    }

    std::shared_ptr<InMemoryBankData> store(quint16 number, quint16 index, bool master = false)
    {
        auto record = std::make_shared<InMemoryBankData>(number, index, master, &writes);
        m_records.push_back(record);
        return record;
    }

    std::shared_ptr<InMemoryBankData> record(quint16 number) const
    {
        // Nothing here prevents two banks with the same number; the one stored first is returned.
        for (const auto &record : m_records) {
            if (record->bankNumber() == number)
                return record;
        }
        return nullptr;
    }

    void replaceAll() { m_records.clear(); }

    WriteCounter writes;

private:
    std::vector<std::shared_ptr<InMemoryBankData>> m_records;
};

} // namespace UiTest
