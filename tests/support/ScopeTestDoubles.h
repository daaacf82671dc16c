/*
 * Keeps recall-scope settings in maps and lets live scope objects read and write them. A
 * repository finds or creates a record, owns it through a shared_ptr and hands out a weak_ptr; a
 * live scope takes that weak_ptr in setData and locks it anew for each access. Once a record is
 * gone, the live scope over it falls back to answering true. Records count real changes, the
 * channel scope logs setter calls and the repositories log creations, so a test can tell a request
 * from a write and a write from an insert.
 */
#pragma once

// In-memory stand-ins of the stored recall scopes: records, repositories and the live scope objects.

#include "model/IChannelLoadScope.h"
#include "model/IGlobalScope.h"
#include "model/ILoadScope.h"
#include "model/records/IChannelLoadScopeData.h"
#include "model/repositories/IChannelScopeRepository.h"
#include "model/repositories/IScopeRepository.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

// A channel load-scope record; new records let every group load.
class InMemoryChannelLoadScopeData : public OrvennaCore::IChannelLoadScopeData
{
public:
    // These three values are the record's identity: they are const, and they repeat the tuple
    // under which the repository files the record.
    InMemoryChannelLoadScopeData(int scopeType, int channelType, quint16 channelNumber)
        : m_scopeType(scopeType), m_channelType(channelType), m_channelNumber(channelNumber)
    {}

    int scopeType() const override { return m_scopeType; }
    int channelType() const override { return m_channelType; }
    quint16 channelNumber() const override { return m_channelNumber; }

    // Each getter and setter pair shares one fixed index into m_flags, from 0 here to 20 for the
    // keyed dynamics. Two pairs on one index would tie their settings together without a compile
    // error.
    bool loadChannelStereoData() const override { return m_flags[0].load(); }
    void setLoadChannelStereoData(bool load) override { store(0, load); }
    bool loadChannelInputRouteData() const override { return m_flags[1].load(); }
    void setLoadChannelInputRouteData(bool load) override { store(1, load); }
    bool loadChannelNameData() const override { return m_flags[2].load(); }
    void setLoadChannelNameData(bool load) override { store(2, load); }
    bool loadChannelMuteData() const override { return m_flags[3].load(); }
    void setLoadChannelMuteData(bool load) override { store(3, load); }
    bool loadChannelGainData() const override { return m_flags[4].load(); }
    void setLoadChannelGainData(bool load) override { store(4, load); }
    bool loadChannelOutputRouteData() const override { return m_flags[5].load(); }
    void setLoadChannelOutputRouteData(bool load) override { store(5, load); }
    bool loadBusModeData() const override { return m_flags[6].load(); }
    void setLoadBusModeData(bool load) override { store(6, load); }
    bool loadControlGroupMemberData() const override { return m_flags[7].load(); }
    void setLoadControlGroupMemberData(bool load) override { store(7, load); }
    bool loadInputTrimData() const override { return m_flags[8].load(); }
    void setLoadInputTrimData(bool load) override { store(8, load); }
    bool loadInputDelayData() const override { return m_flags[9].load(); }
    void setLoadInputDelayData(bool load) override { store(9, load); }
    bool loadInputBalanceAndWitdthData() const override { return m_flags[10].load(); }
    void setLoadInputBalanceAndWitdthData(bool load) override { store(10, load); }
    bool loadValvixData() const override { return m_flags[11].load(); }
    void setLoadValvixData(bool load) override { store(11, load); }
    bool loadPreInsertData() const override { return m_flags[12].load(); }
    void setLoadPreInsertData(bool load) override { store(12, load); }
    bool loadPostInsertData() const override { return m_flags[13].load(); }
    void setLoadPostInsertData(bool load) override { store(13, load); }
    bool loadBusGroupSendData() const override { return m_flags[14].load(); }
    void setLoadBusGroupSendData(bool load) override { store(14, load); }
    bool loadBusAuxSendData() const override { return m_flags[15].load(); }
    void setLoadBusAuxSendData(bool load) override { store(15, load); }
    bool loadPanData() const override { return m_flags[16].load(); }
    void setLoadPanData(bool load) override { store(16, load); }
    bool loadFilterData() const override { return m_flags[17].load(); }
    void setLoadFilterData(bool load) override { store(17, load); }
    bool loadEqualiserData() const override { return m_flags[18].load(); }
    void setLoadEqualiserData(bool load) override { store(18, load); }
    bool loadMultibandDynamicsData() const override { return m_flags[19].load(); }
    void setLoadMultibandDynamicsData(bool load) override { store(19, load); }
    bool loadKeyedDynamicsData() const override { return m_flags[20].load(); }
    void setLoadKeyedDynamicsData(bool load) override { store(20, load); }

    // Every flag at once.
    void setAll(bool load)
    {
        // Goes round store, so changeCount stays as it was even where flags flip; a record can be
        // prepared this way without disturbing the count.
        for (auto &flag : m_flags)
            flag.store(load);
    }
    // Counts flips, not setter calls: on a new record, setting one flag to true, false, false and
    // true gives 2.
    int changeCount() const { return m_changes.load(); }

private:
    void store(int index, bool load)
    {
        // exchange hands back the old value in the same atomic step as the write, so two threads
        // storing the same new value can't both count it. The counter follows the flag, so another
        // thread may briefly see the new flag with the old count.
        if (m_flags[index].exchange(load) != load)
            ++m_changes;
    }

    const int m_scopeType;
    const int m_channelType;
    const quint16 m_channelNumber;
    // The initialiser has to grow with the array, because entries left out of it would start as
    // false and a new record would then hold that group back.
    std::atomic<bool> m_flags[21] = {true, true, true, true, true, true, true, true, true, true, true,
                                     true, true, true, true, true, true, true, true, true, true};
    std::atomic<int> m_changes{0};
};

// An object scope record; new records are not recall-safe.
class InMemoryLoadScope : public OrvennaCore::ILoadScope
{
public:
    InMemoryLoadScope(int scopeType, int objectType, quint64 identifier)
        : m_scopeType(scopeType), m_objectType(objectType), m_identifier(identifier)
    {}

    int scopeType() const override { return m_scopeType; }
    int objectType() const override { return m_objectType; }
    quint64 objectIdentifier() const override { return m_identifier; }
    bool scopeEnabled() const override { return m_enabled.load(); }
    void setScopeEnabled(bool enabled) override
    {
        // Only transitions count: a new record starts disabled, so enabling it twice and then
        // disabling it gives 2.
        if (m_enabled.exchange(enabled) != enabled)
            ++m_changes;
    }
    int changeCount() const { return m_changes.load(); }

private:
    const int m_scopeType;
    const int m_objectType;
    const quint64 m_identifier;
    // Starts false where the channel records' flags start true. GlobalScope shows the inverse of
    // this value, so a new record still reads there as a switch that is on.
    std::atomic<bool> m_enabled{false};
    std::atomic<int> m_changes{0};
};

// Table ChannelLoadScope in memory. With creation off, a missing record stays missing.
class InMemoryChannelScopeRepository : public OrvennaCore::IChannelScopeRepository
{
public:
    // The setting governs only the two interface lookups. With false they return an empty weak_ptr
    // for an unknown key, which lets a live scope be tried without a record.
    explicit InMemoryChannelScopeRepository(bool createMissing = true) : m_createMissing(createMissing) {}

    std::weak_ptr<OrvennaCore::IChannelLoadScopeData> channelScope(int channelType,
                                                                   quint16 channelNumber) override
    {
        // Scope type 0 holds the records of single channels. The result doesn't keep the record
        // alive; the map does that until drop.
        return find(0, channelType, channelNumber);
    }
    std::weak_ptr<OrvennaCore::IChannelLoadScopeData> channelTypeScope(int scopeKind) override
    {
        // Kind-wide records share the map with those of single channels, and scope type 1 keeps
        // them apart: kind 5 is filed as (1, 5, 0), while channel 0 of type 5 is (0, 5, 0).
        return find(1, scopeKind, 0);
    }

    // The record, created whatever the creation setting.
    std::shared_ptr<InMemoryChannelLoadScopeData> record(int scopeType, int channelType,
                                                         quint16 channelNumber)
    {
        // Returns the concrete type as an owner, so the caller can reach setAll and changeCount,
        // and the record lives on in the caller's hands even after drop.
        std::lock_guard<std::mutex> lock(m_mutex);
        return findLocked(scopeType, channelType, channelNumber, true);
    }
    // Does nothing when the key is absent. Weak pointers given out earlier expire, unless a
    // shared_ptr from record() is still held. The removal isn't logged, but a later creating
    // lookup makes a fresh record with its flags true and logs a second INSERT for the same key.
    void drop(int scopeType, int channelType, quint16 channelNumber)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records.erase(std::make_tuple(scopeType, channelType, channelNumber));
    }
    // Gives a copy, so the caller can go through it without the lock. It has one line for each
    // creation, in order; finding an existing record or changing a flag adds none.
    QStringList statements() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_statements;
    }

private:
    std::weak_ptr<OrvennaCore::IChannelLoadScopeData> find(int scopeType, int channelType,
                                                           quint16 channelNumber)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // The shared_ptr turns into a weak_ptr on return, so the copy in the map is what keeps a
        // newly made record alive past this line.
        return findLocked(scopeType, channelType, channelNumber, m_createMissing);
    }
    // The caller must hold m_mutex. The mutex isn't recursive, so this must not call any of the
    // public methods, which lock it themselves.
    std::shared_ptr<InMemoryChannelLoadScopeData> findLocked(int scopeType, int channelType,
                                                             quint16 channelNumber, bool create)
    {
        const auto key = std::make_tuple(scopeType, channelType, channelNumber);
        auto it = m_records.find(key);
        if (it != m_records.end())
            return it->second;
        // The empty shared_ptr becomes a weak_ptr whose lock() gives null, which a live scope
        // treats as having no record.
        if (!create)
            return {};
        auto record = std::make_shared<InMemoryChannelLoadScopeData>(scopeType, channelType, channelNumber);
        m_records.emplace(key, record);
        // Reached only when a record was made, so asking twice for channel 3 of type 5 leaves a
        // single line ending in scopeType=0 channelType=5 channelNumber=3.
        m_statements << QStringLiteral(
                            "INSERT INTO ChannelLoadScope scopeType=%1 channelType=%2 channelNumber=%3")
                            .arg(scopeType)
                            .arg(channelType)
                            .arg(channelNumber);
        return record;
    }

    const bool m_createMissing;
    // Guards the map and the log but not the contents of the records. Those are atomic because
    // holders go on using them after the lock is released.
    mutable std::mutex m_mutex;
    std::map<std::tuple<int, int, quint16>, std::shared_ptr<InMemoryChannelLoadScopeData>> m_records;
    QStringList m_statements;
};

// Table Scope in memory. With creation off, a missing record stays missing.
class InMemoryScopeRepository : public OrvennaCore::IScopeRepository
{
public:
    explicit InMemoryScopeRepository(bool createMissing = true) : m_createMissing(createMissing) {}

    // Works as the channel repository does, with a 64-bit identifier in the key. Records can't be
    // removed here, so a pointer to one stays valid for as long as the repository lives.
    std::weak_ptr<OrvennaCore::ILoadScope> objectScope(int objectKind, quint64 identifier) override
    {
        return find(0, objectKind, identifier);
    }
    std::weak_ptr<OrvennaCore::ILoadScope> objectTypeScope(int objectKind) override
    {
        // The 0 only fills the key. Scope type 1 keeps this record apart from object 0 of the same
        // kind, which is filed under scope type 0.
        return find(1, objectKind, 0);
    }

    // The record, created whatever the creation setting.
    std::shared_ptr<InMemoryLoadScope> record(int scopeType, int objectKind, quint64 identifier)
    {
        // Gives an owner of the concrete type, for the sake of changeCount. A record created here
        // is logged like any other.
        std::lock_guard<std::mutex> lock(m_mutex);
        return findLocked(scopeType, objectKind, identifier, true);
    }
    QStringList statements() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_statements;
    }

private:
    std::weak_ptr<OrvennaCore::ILoadScope> find(int scopeType, int objectKind, quint64 identifier)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return findLocked(scopeType, objectKind, identifier, m_createMissing);
    }
    // The caller must hold m_mutex across the search and the insert. Otherwise two threads could
    // both miss the key and both build a record, and one of them would go on writing to a record
    // that the map never took in.
    std::shared_ptr<InMemoryLoadScope> findLocked(int scopeType, int objectKind, quint64 identifier,
                                                  bool create)
    {
        const auto key = std::make_tuple(scopeType, objectKind, identifier);
        auto it = m_records.find(key);
        if (it != m_records.end())
            return it->second;
        // Leaves the map and the log untouched, so a failed lookup can be repeated and a later
        // record() call still creates and logs the entry.
        if (!create)
            return {};
        auto record = std::make_shared<InMemoryLoadScope>(scopeType, objectKind, identifier);
        m_records.emplace(key, record);
        m_statements << QStringLiteral("INSERT INTO Scope scopeType=%1 objectType=%2 objectIdentifier=%3")
                            .arg(scopeType)
                            .arg(objectKind)
                            .arg(identifier);
        return record;
    }

    const bool m_createMissing;
    mutable std::mutex m_mutex;
    std::map<std::tuple<int, int, quint64>, std::shared_ptr<InMemoryLoadScope>> m_records;
    QStringList m_statements;
};

// The live scope of a channel or channel kind over its record. Without a record every getter
// answers true and setters store nothing; every setter call is logged.
class ChannelLoadScope : public OrvennaCore::IChannelLoadScope
{
    Q_OBJECT
public:
    // Has no record until setData supplies one, so a new object reads true for each setting. The
    // kind is fixed for life and matters to the setters: kind 80 never writes.
    explicit ChannelLoadScope(int kind, QObject *parent = nullptr)
        : OrvennaCore::IChannelLoadScope(parent), m_kind(kind)
    {}

    int kind() const override { return m_kind; }

    bool loadChannelStereoData() const override
    {
        // The record's getter travels as a member pointer and is applied to the record at the time
        // of the call. No value is cached, so two live scopes over one record agree, and a change
        // made directly in the record shows at once, though without a signal.
        return get(&OrvennaCore::IChannelLoadScopeData::loadChannelStereoData);
    }
    // The name, getter, setter and signal passed on must all belong to one setting. The member
    // pointers have the same types for all the settings, so the compiler would accept a mix-up.
    void setLoadChannelStereoData(bool load) override
    {
        set("loadChannelStereoData", load, &OrvennaCore::IChannelLoadScopeData::loadChannelStereoData,
            &OrvennaCore::IChannelLoadScopeData::setLoadChannelStereoData,
            &ChannelLoadScope::loadChannelStereoDataChanged);
    }
    bool loadChannelInputRouteData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadChannelInputRouteData);
    }
    void setLoadChannelInputRouteData(bool load) override
    {
        set("loadChannelInputRouteData", load, &OrvennaCore::IChannelLoadScopeData::loadChannelInputRouteData,
            &OrvennaCore::IChannelLoadScopeData::setLoadChannelInputRouteData,
            &ChannelLoadScope::loadChannelInputRouteDataChanged);
    }
    bool loadChannelNameData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadChannelNameData);
    }
    void setLoadChannelNameData(bool load) override
    {
        set("loadChannelNameData", load, &OrvennaCore::IChannelLoadScopeData::loadChannelNameData,
            &OrvennaCore::IChannelLoadScopeData::setLoadChannelNameData,
            &ChannelLoadScope::loadChannelNameDataChanged);
    }
    bool loadChannelMuteData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadChannelMuteData);
    }
    void setLoadChannelMuteData(bool load) override
    {
        set("loadChannelMuteData", load, &OrvennaCore::IChannelLoadScopeData::loadChannelMuteData,
            &OrvennaCore::IChannelLoadScopeData::setLoadChannelMuteData,
            &ChannelLoadScope::loadChannelMuteDataChanged);
    }
    bool loadChannelGainData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadChannelGainData);
    }
    void setLoadChannelGainData(bool load) override
    {
        set("loadChannelGainData", load, &OrvennaCore::IChannelLoadScopeData::loadChannelGainData,
            &OrvennaCore::IChannelLoadScopeData::setLoadChannelGainData,
            &ChannelLoadScope::loadChannelGainDataChanged);
    }
    bool loadChannelOutputRouteData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadChannelOutputRouteData);
    }
    void setLoadChannelOutputRouteData(bool load) override
    {
        set("loadChannelOutputRouteData", load,
            &OrvennaCore::IChannelLoadScopeData::loadChannelOutputRouteData,
            &OrvennaCore::IChannelLoadScopeData::setLoadChannelOutputRouteData,
            &ChannelLoadScope::loadChannelOutputRouteDataChanged);
    }
    bool loadBusModeData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadBusModeData);
    }
    void setLoadBusModeData(bool load) override
    {
        set("loadBusModeData", load, &OrvennaCore::IChannelLoadScopeData::loadBusModeData,
            &OrvennaCore::IChannelLoadScopeData::setLoadBusModeData,
            &ChannelLoadScope::loadBusModeDataChanged);
    }
    bool loadControlGroupMemberData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadControlGroupMemberData);
    }
    void setLoadControlGroupMemberData(bool load) override
    {
        set("loadControlGroupMemberData", load,
            &OrvennaCore::IChannelLoadScopeData::loadControlGroupMemberData,
            &OrvennaCore::IChannelLoadScopeData::setLoadControlGroupMemberData,
            &ChannelLoadScope::loadControlGroupMemberDataChanged);
    }
    bool loadInputTrimData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadInputTrimData);
    }
    void setLoadInputTrimData(bool load) override
    {
        set("loadInputTrimData", load, &OrvennaCore::IChannelLoadScopeData::loadInputTrimData,
            &OrvennaCore::IChannelLoadScopeData::setLoadInputTrimData,
            &ChannelLoadScope::loadInputTrimDataChanged);
    }
    bool loadInputDelayData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadInputDelayData);
    }
    void setLoadInputDelayData(bool load) override
    {
        set("loadInputDelayData", load, &OrvennaCore::IChannelLoadScopeData::loadInputDelayData,
            &OrvennaCore::IChannelLoadScopeData::setLoadInputDelayData,
            &ChannelLoadScope::loadInputDelayDataChanged);
    }
    bool loadInputBalanceAndWitdthData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadInputBalanceAndWitdthData);
    }
    // The logged name is the getter's, without the leading "set", here as in the other setters; a
    // test comparing setterCalls has to use that form.
    void setLoadInputBalanceAndWitdthData(bool load) override
    {
        set("loadInputBalanceAndWitdthData", load,
            &OrvennaCore::IChannelLoadScopeData::loadInputBalanceAndWitdthData,
            &OrvennaCore::IChannelLoadScopeData::setLoadInputBalanceAndWitdthData,
            &ChannelLoadScope::loadInputBalanceAndWitdthDataChanged);
    }
    bool loadValvixData() const override { return get(&OrvennaCore::IChannelLoadScopeData::loadValvixData); }
    void setLoadValvixData(bool load) override
    {
        set("loadValvixData", load, &OrvennaCore::IChannelLoadScopeData::loadValvixData,
            &OrvennaCore::IChannelLoadScopeData::setLoadValvixData, &ChannelLoadScope::loadValvixDataChanged);
    }
    bool loadPreInsertData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadPreInsertData);
    }
    void setLoadPreInsertData(bool load) override
    {
        set("loadPreInsertData", load, &OrvennaCore::IChannelLoadScopeData::loadPreInsertData,
            &OrvennaCore::IChannelLoadScopeData::setLoadPreInsertData,
            &ChannelLoadScope::loadPreInsertDataChanged);
    }
    bool loadPostInsertData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadPostInsertData);
    }
    void setLoadPostInsertData(bool load) override
    {
        set("loadPostInsertData", load, &OrvennaCore::IChannelLoadScopeData::loadPostInsertData,
            &OrvennaCore::IChannelLoadScopeData::setLoadPostInsertData,
            &ChannelLoadScope::loadPostInsertDataChanged);
    }
    bool loadBusGroupSendData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadBusGroupSendData);
    }
    void setLoadBusGroupSendData(bool load) override
    {
        set("loadBusGroupSendData", load, &OrvennaCore::IChannelLoadScopeData::loadBusGroupSendData,
            &OrvennaCore::IChannelLoadScopeData::setLoadBusGroupSendData,
            &ChannelLoadScope::loadBusGroupSendDataChanged);
    }
    bool loadBusAuxSendData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadBusAuxSendData);
    }
    void setLoadBusAuxSendData(bool load) override
    {
        set("loadBusAuxSendData", load, &OrvennaCore::IChannelLoadScopeData::loadBusAuxSendData,
            &OrvennaCore::IChannelLoadScopeData::setLoadBusAuxSendData,
            &ChannelLoadScope::loadBusAuxSendDataChanged);
    }
    bool loadPanData() const override { return get(&OrvennaCore::IChannelLoadScopeData::loadPanData); }
    // Over a record that holds true, and with a kind other than 80, passing false writes the
    // record and emits loadPanDataChanged(false). Passing false again is only logged.
    void setLoadPanData(bool load) override
    {
        set("loadPanData", load, &OrvennaCore::IChannelLoadScopeData::loadPanData,
            &OrvennaCore::IChannelLoadScopeData::setLoadPanData, &ChannelLoadScope::loadPanDataChanged);
    }
    bool loadFilterData() const override { return get(&OrvennaCore::IChannelLoadScopeData::loadFilterData); }
    void setLoadFilterData(bool load) override
    {
        set("loadFilterData", load, &OrvennaCore::IChannelLoadScopeData::loadFilterData,
            &OrvennaCore::IChannelLoadScopeData::setLoadFilterData, &ChannelLoadScope::loadFilterDataChanged);
    }
    bool loadEqualiserData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadEqualiserData);
    }
    void setLoadEqualiserData(bool load) override
    {
        set("loadEqualiserData", load, &OrvennaCore::IChannelLoadScopeData::loadEqualiserData,
            &OrvennaCore::IChannelLoadScopeData::setLoadEqualiserData,
            &ChannelLoadScope::loadEqualiserDataChanged);
    }
    bool loadMultibandDynamicsData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadMultibandDynamicsData);
    }
    void setLoadMultibandDynamicsData(bool load) override
    {
        set("loadMultibandDynamicsData", load, &OrvennaCore::IChannelLoadScopeData::loadMultibandDynamicsData,
            &OrvennaCore::IChannelLoadScopeData::setLoadMultibandDynamicsData,
            &ChannelLoadScope::loadMultibandDynamicsDataChanged);
    }
    bool loadKeyedDynamicsData() const override
    {
        return get(&OrvennaCore::IChannelLoadScopeData::loadKeyedDynamicsData);
    }
    void setLoadKeyedDynamicsData(bool load) override
    {
        set("loadKeyedDynamicsData", load, &OrvennaCore::IChannelLoadScopeData::loadKeyedDynamicsData,
            &OrvennaCore::IChannelLoadScopeData::setLoadKeyedDynamicsData,
            &ChannelLoadScope::loadKeyedDynamicsDataChanged);
    }

    // Swaps the record and then announces each setting, changed or not, since the new record may
    // differ in any of them. No setter runs, so nothing is logged and the record isn't written. An
    // empty or expired pointer is accepted, and the signals then carry true.
    void setData(std::weak_ptr<OrvennaCore::IChannelLoadScopeData> data) override
    {
        {
            // The inner block limits the lock to the swap. The getters below take the same
            // non-recursive mutex through data(), and so may slots that the signals run, so
            // holding it any longer would deadlock.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_data = std::move(data);
        }
        // Each value is read just before its own signal goes out. If a directly connected slot
        // changes a later setting or swaps the record, the signals that follow carry the newer
        // values.
        emit loadChannelStereoDataChanged(loadChannelStereoData());
        emit loadChannelInputRouteDataChanged(loadChannelInputRouteData());
        emit loadChannelNameDataChanged(loadChannelNameData());
        emit loadChannelMuteDataChanged(loadChannelMuteData());
        emit loadChannelGainDataChanged(loadChannelGainData());
        emit loadChannelOutputRouteDataChanged(loadChannelOutputRouteData());
        emit loadBusModeDataChanged(loadBusModeData());
        emit loadControlGroupMemberDataChanged(loadControlGroupMemberData());
        emit loadInputTrimDataChanged(loadInputTrimData());
        emit loadInputDelayDataChanged(loadInputDelayData());
        emit loadInputBalanceAndWitdthDataChanged(loadInputBalanceAndWitdthData());
        emit loadValvixDataChanged(loadValvixData());
        emit loadPreInsertDataChanged(loadPreInsertData());
        emit loadPostInsertDataChanged(loadPostInsertData());
        emit loadBusGroupSendDataChanged(loadBusGroupSendData());
        emit loadBusAuxSendDataChanged(loadBusAuxSendData());
        emit loadPanDataChanged(loadPanData());
        emit loadFilterDataChanged(loadFilterData());
        emit loadEqualiserDataChanged(loadEqualiserData());
        emit loadMultibandDynamicsDataChanged(loadMultibandDynamicsData());
        emit loadKeyedDynamicsDataChanged(loadKeyedDynamicsData());
    }

    // A copy in call order. It includes the calls that had no effect, so its length can exceed the
    // record's changeCount.
    QList<QPair<QString, bool>> setterCalls() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_calls;
    }

private:
    using Getter = bool (OrvennaCore::IChannelLoadScopeData::*)() const;
    using Setter = void (OrvennaCore::IChannelLoadScopeData::*)(bool);
    using Signal = void (OrvennaCore::IChannelLoadScope::*)(bool);

    // Turns the weak_ptr into an owner for the length of one call, so the repository can drop the
    // record meanwhile without it being freed under the caller. The result is null when no record
    // was given or it has expired.
    std::shared_ptr<OrvennaCore::IChannelLoadScopeData> data() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_data.lock();
    }
    bool get(Getter getter) const
    {
        const auto record = data();
        // The null test comes first so that the member pointer is applied only to a live record.
        // Only an existing record with its flag off yields false.
        return !record || ((*record).*getter)();
    }
    void set(const char *name, bool load, Getter getter, Setter setter, Signal signal)
    {
        {
            // Logged ahead of the checks below, so a call that is then ignored still shows. The
            // lock has to end before data(), which takes it again, and before the signal, whose
            // slots may read this object.
            std::lock_guard<std::mutex> lock(m_mutex);
            m_calls.append(qMakePair(QString::fromLatin1(name), load));
        }
        // The same locked record serves the comparison and the write, so both reach one object
        // even if setData swaps in another between them.
        const auto record = data();
        // Three cases stop here with neither a write nor a signal: kind 80, which leaves its
        // record as it is; no record, which leaves nowhere to write; and an equal value. With a
        // flag at true, true stops here and false goes on.
        if (m_kind == 80 || !record || ((*record).*getter)() == load)
            return;
        ((*record).*setter)(load);
        // Comes after the write, so a slot that calls the getter reads the same value as the
        // signal carries.
        emit(this->*signal)(load);
    }

    const int m_kind;
    // Guards both the record pointer and the call log; mutable because the const getters and
    // setterCalls lock it.
    mutable std::mutex m_mutex;
    std::weak_ptr<OrvennaCore::IChannelLoadScopeData> m_data;
    QList<QPair<QString, bool>> m_calls;
};

// The session's global scope over five channel-kind scopes (given as kinds 0, 5, 6, 4, 2) and
// seven kind-wide object records. A switch is the inverse of its record's scopeEnabled.
class GlobalScope : public OrvennaCore::IGlobalScope
{
    Q_OBJECT
public:
    // The arguments are stored in this order and the accessors below return them by position, so
    // the two must change together. The kinds aren't checked, and the scopes aren't deleted here,
    // so whoever made them must keep them alive while they are in use.
    GlobalScope(ChannelLoadScope *inputScope, ChannelLoadScope *kind5Scope, ChannelLoadScope *kind6Scope,
                ChannelLoadScope *matrixScope, ChannelLoadScope *controlGroupScope, QObject *parent = nullptr)
        : OrvennaCore::IGlobalScope(parent), m_scopes{inputScope, kind5Scope, kind6Scope, matrixScope,
                                                      controlGroupScope}
    {}

    OrvennaCore::IChannelLoadScope *inputChannelScope() const override { return m_scopes[0]; }
    OrvennaCore::IChannelLoadScope *channelKind5Scope() const override { return m_scopes[1]; }
    OrvennaCore::IChannelLoadScope *channelKind6Scope() const override { return m_scopes[2]; }
    OrvennaCore::IChannelLoadScope *matrixChannelScope() const override { return m_scopes[3]; }
    OrvennaCore::IChannelLoadScope *controlGroupChannelScope() const override { return m_scopes[4]; }

    // The indexes 0 to 6 tie each switch to the record in the same position of setData's
    // arguments. A getter, its setter and setData must agree on the index, or a switch would act
    // on another group's record.
    bool loadGraphicEqualiserData() const override { return get(0); }
    void setLoadGraphicEqualiserData(bool load) override
    {
        set(0, load, &GlobalScope::loadGraphicEqualiserDataChanged);
    }
    bool loadEffectData() const override { return get(1); }
    void setLoadEffectData(bool load) override { set(1, load, &GlobalScope::loadEffectDataChanged); }
    bool loadMatrixData() const override { return get(2); }
    void setLoadMatrixData(bool load) override { set(2, load, &GlobalScope::loadMatrixDataChanged); }
    bool loadSocketPropertyData() const override { return get(3); }
    void setLoadSocketPropertyData(bool load) override
    {
        set(3, load, &GlobalScope::loadSocketPropertyDataChanged);
    }
    // Follows the same inverse rule as the load switches: true means that record 4 has
    // scopeEnabled false or is missing, and passing true to the setter writes false there.
    bool crossfadeEnabledData() const override { return get(4); }
    void setCrossfadeEnabledData(bool enabled) override
    {
        set(4, enabled, &GlobalScope::crossfadeEnabledDataChanged);
    }
    bool automixerEnabledData() const override { return get(5); }
    void setAutomixerEnabledData(bool enabled) override
    {
        set(5, enabled, &GlobalScope::automixerEnabledDataChanged);
    }
    bool controlGroupNameEnabledData() const override { return get(6); }
    void setControlGroupNameEnabledData(bool enabled) override
    {
        set(6, enabled, &GlobalScope::controlGroupNameEnabledDataChanged);
    }

    // The arguments come in index order. Any of them may be empty or expired; that switch then
    // reads true and its setter does nothing.
    void setData(std::weak_ptr<OrvennaCore::ILoadScope> graphicEqualiser,
                 std::weak_ptr<OrvennaCore::ILoadScope> effect, std::weak_ptr<OrvennaCore::ILoadScope> matrix,
                 std::weak_ptr<OrvennaCore::ILoadScope> socketProperty,
                 std::weak_ptr<OrvennaCore::ILoadScope> crossfade,
                 std::weak_ptr<OrvennaCore::ILoadScope> automixer,
                 std::weak_ptr<OrvennaCore::ILoadScope> controlGroupName) override
    {
        {
            // All seven change under one lock, which is released before the signals because a slot
            // that reads a switch locks the mutex again through record().
            std::lock_guard<std::mutex> lock(m_mutex);
            m_records[0] = std::move(graphicEqualiser);
            m_records[1] = std::move(effect);
            m_records[2] = std::move(matrix);
            m_records[3] = std::move(socketProperty);
            m_records[4] = std::move(crossfade);
            m_records[5] = std::move(automixer);
            m_records[6] = std::move(controlGroupName);
        }
        // Sent for each switch, whether or not its value changed. Unlike the channel scope's
        // signals these carry no value, so a slot has to call the getter to learn it.
        emit loadGraphicEqualiserDataChanged();
        emit loadEffectDataChanged();
        emit loadMatrixDataChanged();
        emit loadSocketPropertyDataChanged();
        emit crossfadeEnabledDataChanged();
        emit automixerEnabledDataChanged();
        emit controlGroupNameEnabledDataChanged();
    }

private:
    using Signal = void (OrvennaCore::IGlobalScope::*)();

    // The returned owner keeps the record alive while get or set works on it after the lock is
    // gone. The index isn't checked and must lie within 0 to 6.
    std::shared_ptr<OrvennaCore::ILoadScope> record(int index) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_records[index].lock();
    }
    bool get(int index) const
    {
        const auto scope = record(index);
        // A new record has scopeEnabled false, so it reads true, just as a missing one does; only
        // an enabled scope turns the switch off.
        return !scope || !scope->scopeEnabled();
    }
    void set(int index, bool value, Signal signal)
    {
        const auto scope = record(index);
        // The stored value is the inverse, so a difference means the switch already stands as
        // asked. For value false, scopeEnabled true returns here, while scopeEnabled false is
        // equal, goes on and becomes true below.
        if (!scope || scope->scopeEnabled() != value)
            return;
        scope->setScopeEnabled(!value);
        // The record is written and the mutex is free by now, so a slot can read the switch and
        // gets its new value.
        emit(this->*signal)();
    }

    // The pointers are const: the same five scopes serve for the object's life, and what they show
    // changes through each scope's own setData, not through the one above.
    ChannelLoadScope *const m_scopes[5];
    // Covers m_records only; m_scopes is fixed at construction and so is read without it.
    mutable std::mutex m_mutex;
    std::weak_ptr<OrvennaCore::ILoadScope> m_records[7];
};
