/*
 * Provides in-memory fakes that keep what they are given and announce or log what happens to them,
 * so tests can inspect the effects without a database. The record fakes store plain values and
 * emit dataChanged when a setter really changes one. The repository creates such snapshot records,
 * lets a provider fill them and writes down an insert statement. The context and the data loader
 * append to one journal owned by the test, which puts their calls in a single order. Several
 * overrides are deliberately empty, so calls to them leave no trace.
 */
#pragma once

// In-memory stand-ins for the stored records, the snapshot repository and the
// recall objects that the session and the snapshot services reach through faces.

#include "assembly/snapshots/ISnapshotDataLoader.h"
#include "model/ISnapshotContext.h"
#include "model/records/ISessionData.h"
#include "model/records/ISnapshotData.h"
#include "model/records/ISnapshotDataList.h"
#include "model/records/ISnapshotDataProvider.h"
#include "model/repositories/ISnapshotRepository.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace Fakes {

// Expands to a getter, a setter and a private member named after the getter: sampleRate gives
// m_sampleRate. The setter returns early on an equal value, so dataChanged marks real changes
// only. The expansion ends in a private section, so anything declared after it is private unless
// it states its own access.
#define FAKE_COLUMN(Type, getter, setter, initial)                                                           \
public:                                                                                                      \
    Type getter() const override                                                                             \
    {                                                                                                        \
        return m_##getter;                                                                                   \
    }                                                                                                        \
    void setter(Type value) override                                                                         \
    {                                                                                                        \
        if (m_##getter == value)                                                                             \
            return;                                                                                          \
        m_##getter = value;                                                                                  \
        emit dataChanged();                                                                                  \
    }                                                                                                        \
                                                                                                             \
private:                                                                                                     \
    Type m_##getter = initial;

// A session record of table Session.
class SessionRecord : public Orvenna::Core::ISessionData
{
public:
    quint16 defaultSnapshotNumber() const override { return m_defaultSnapshotNumber; }
    // Compares before storing, as the generated setters do, so writing the same number twice emits
    // once.
    void setDefaultSnapshotNumber(quint16 number) override
    {
        if (m_defaultSnapshotNumber == number)
            return;
        m_defaultSnapshotNumber = number;
        emit dataChanged();
    }
    QString name() const override { return m_name; }
    // The string columns are written out by hand because their setters take a const reference,
    // while the macro generates a by-value parameter that would not match the overridden
    // signature.
    void setName(const QString &name) override
    {
        if (m_name == name)
            return;
        m_name = name;
        emit dataChanged();
    }
    QString fileUrl() const override { return m_fileUrl; }
    void setFileUrl(const QString &fileUrl) override
    {
        if (m_fileUrl == fileUrl)
            return;
        m_fileUrl = fileUrl;
        emit dataChanged();
    }

private:
    quint16 m_defaultSnapshotNumber = 0;
    QString m_name;
    QString m_fileUrl;

    // Tests depend on several of these initial values. Brightness 100 and tap tempo 500 differ
    // from what the session answers without a record, 255 and 0, and master fader type 3 with
    // number 0 names no channel, which makes the session fall back to its master.
    FAKE_COLUMN(int, sampleRate, setSampleRate, 48000)
    FAKE_COLUMN(int, syncSource, setSyncSource, 0)
    FAKE_COLUMN(int, surfaceBrightness, setSurfaceBrightness, 100)
    FAKE_COLUMN(int, overBridgeBrightness, setOverBridgeBrightness, 100)
    FAKE_COLUMN(int, screenBrightness, setScreenBrightness, 100)
    FAKE_COLUMN(bool, autoSaveOn, setAutoSaveOn, false)
    FAKE_COLUMN(bool, crashRecovery, setCrashRecovery, false)
    FAKE_COLUMN(bool, auxesToFadersEnabled, setAuxesToFadersEnabled, false)
    FAKE_COLUMN(bool, automixerWeightsOnFaders, setAutomixerWeightsOnFaders, false)
    FAKE_COLUMN(bool, soloSelectsChannel, setSoloSelectsChannel, false)
    FAKE_COLUMN(bool, soloAssignsAuxesToFaders, setSoloAssignsAuxesToFaders, false)
    FAKE_COLUMN(bool, soloOnChannelBusSetupSelect, setSoloOnChannelBusSetupSelect, false)
    FAKE_COLUMN(bool, soloOpensCgSpill, setSoloOpensCgSpill, false)
    FAKE_COLUMN(bool, soloSoloesCgMembers, setSoloSoloesCgMembers, false)
    FAKE_COLUMN(int, controlGroupSpillPosition, setControlGroupSpillPosition, 0)
    FAKE_COLUMN(bool, animateLayerChange, setAnimateLayerChange, false)
    FAKE_COLUMN(bool, doubleTapFlattensEqBand, setDoubleTapFlattensEqBand, false)
    FAKE_COLUMN(bool, disableSnapshotButtons, setDisableSnapshotButtons, false)
    FAKE_COLUMN(bool, disableMasterMuteButton, setDisableMasterMuteButton, false)
    FAKE_COLUMN(bool, disableMasterFader, setDisableMasterFader, false)
    FAKE_COLUMN(int, globalTapTempo, setGlobalTapTempo, 500)
    FAKE_COLUMN(bool, globalTapTempoEnabled, setGlobalTapTempoEnabled, false)
    FAKE_COLUMN(quint16, masterFaderChannelNumber, setMasterFaderChannelNumber, 0)
    FAKE_COLUMN(int, masterFaderChannelType, setMasterFaderChannelType, 3)
    FAKE_COLUMN(quint16, gpiSnapshotTrigger, setGpiSnapshotTrigger, 0)
    FAKE_COLUMN(int, wrexaPort1MadiMode, setWrexaPort1MadiMode, 0)
    FAKE_COLUMN(int, wrexaPort2MadiMode, setWrexaPort2MadiMode, 0)
    FAKE_COLUMN(int, wrexaTarnakPort1Mode, setWrexaTarnakPort1Mode, 0)
    FAKE_COLUMN(int, wrexaTarnakPort2Mode, setWrexaTarnakPort2Mode, 0)
    FAKE_COLUMN(float, meterAttack, setMeterAttack, 0.01f)
    FAKE_COLUMN(float, meterRelease, setMeterRelease, 0.6f)
    FAKE_COLUMN(float, meterPeakHold, setMeterPeakHold, 2.0f)
    FAKE_COLUMN(float, meterOversTimeout, setMeterOversTimeout, 0.0f)
};

// A snapshot record of table Snapshot.
class SnapshotRecord : public OrvennaCore::ISnapshotData
{
public:
    // Sets the number through the initialiser, which replaces the macro's initial 0 and emits no
    // signal, unlike a later setNumber.
    SnapshotRecord(quint64 id, quint16 number) : m_id(id), m_number(number) {}

    quint64 id() const override { return m_id; }
    QString name() const override { return m_name; }
    void setName(const QString &name) override
    {
        if (m_name == name)
            return;
        m_name = name;
        emit dataChanged();
    }
    QString note() const override { return m_note; }
    void setNote(const QString &note) override
    {
        if (m_note == note)
            return;
        m_note = note;
        emit dataChanged();
    }
    bool hasUnsavedChanges() const override { return m_unsaved; }
    // A change raises two signals, the general dataChanged first and then the specific one with
    // the new value. The member is updated before both, so a slot on either reads the new state.
    void setHasUnsavedChanges(bool unsaved) override
    {
        if (m_unsaved == unsaved)
            return;
        m_unsaved = unsaved;
        emit dataChanged();
        emit hasUnsavedChangesChanged(unsaved);
    }

private:
    const quint64 m_id;
    QString m_name;
    QString m_note;
    bool m_unsaved = false;

    FAKE_COLUMN(quint16, number, setNumber, 0)
    FAKE_COLUMN(quint8, gpoSnapshotBehaviour, setGpoSnapshotBehaviour, 0)
};

#undef FAKE_COLUMN

// Table Snapshot in memory, logging each statement it would queue.
class InMemorySnapshotRepository : public OrvennaCore::ISnapshotRepository
{
public:
    // Holds the owning references. The repository hands out weak pointers, so a record taken from
    // it expires once it is dropped from here and nobody else holds it.
    std::vector<std::shared_ptr<SnapshotRecord>> records;
    QStringList statements;
    // Set by a test to make create answer an empty pointer. That path leaves before an id is used,
    // the provider is called or a statement is logged.
    bool failCreate = false;
    quint64 nextId = 1;

    // The provider runs after the id and number are set, because it may derive values from them,
    // and before the statement is logged, so the text shows what it filled in. With
    // NamingProvider, a first create for number 5 logs VALUES (1, 5, 'Snapshot 5', '').
    std::weak_ptr<OrvennaCore::ISnapshotData> create(quint16 number,
                                                     OrvennaCore::ISnapshotDataProvider &provider) override
    {
        if (failCreate)
            return {};
        auto record = std::make_shared<SnapshotRecord>(nextId++, number);
        record->setNumber(number);
        provider.provide(*record);
        records.push_back(record);
        statements << QStringLiteral(
                          "INSERT INTO Snapshot (id, number, name, note) VALUES (%1, %2, '%3', '%4')")
                          .arg(record->id())
                          .arg(record->number())
                          .arg(record->name(), record->note());
        // Converts to a weak pointer on return; the copy pushed into records keeps the object
        // alive.
        return record;
    }

    // Scans in creation order, so if two records share a number the older one is returned. An
    // unknown number gives an empty pointer, which the caller sees when lock() returns null.
    std::weak_ptr<OrvennaCore::ISnapshotData> findByNumber(quint16 number) override
    {
        for (const auto &record : records)
            if (record->number() == number)
                return record;
        return {};
    }
    // Has no effect on records or statements, so a removed snapshot can still be found here.
    void remove(quint64) override {}
    void ensureSessionSnapshot() override {}
    void ensureSessionContextSnapshot() override {}
    std::vector<std::weak_ptr<OrvennaCore::ISnapshotData>> snapshots() override
    {
        return {records.begin(), records.end()};
    }
};

// Names a new snapshot after its number, as the default provider does.
class NamingProvider : public OrvennaCore::ISnapshotDataProvider
{
public:
    int calls = 0;
    // Reads the number from the record, so the caller must have set it beforehand. The call count
    // lets a test see whether a provider was consulted at all.
    void provide(OrvennaCore::ISnapshotData &record) override
    {
        ++calls;
        record.setName(QStringLiteral("Snapshot %1").arg(record.number()));
    }
};

// A snapshot context that logs its creation marks into a shared journal.
class RecordingContext : public OrvennaCore::ISnapshotContext
{
public:
    // The data must not be null, since the id, number and name getters read through it without a
    // check. The journal is borrowed and has to outlive the context.
    RecordingContext(std::shared_ptr<OrvennaCore::ISnapshotData> data, QStringList *journal)
        : record(std::move(data)), m_journal(journal)
    {}

    quint64 id() const override { return record->id(); }
    quint16 number() const override { return record->number(); }
    QString name() const override { return record->name(); }
    // Follows the creation marks alone: beginLoad and endLoad are empty here and do not change the
    // answer.
    bool isLoading() const override { return creating; }
    void markUnsaved() override {}
    void save() override {}
    void beginLoad(bool) override {}
    void endLoad() override {}
    void cancelLoad() override {}
    QObject *contextObject() override { return nullptr; }
    std::weak_ptr<OrvennaCore::ISnapshotData> data() const override { return record; }
    // Sets two flags with different lifetimes. endCreation clears creating but leaves fresh set,
    // so a test can still tell afterwards that this context went through a creation.
    void beginCreation() override
    {
        creating = fresh = true;
        *m_journal << QStringLiteral("beginCreation");
    }
    void endCreation() override
    {
        creating = false;
        *m_journal << QStringLiteral("endCreation");
    }

    std::shared_ptr<OrvennaCore::ISnapshotData> record;
    bool creating = false;
    bool fresh = false;

private:
    QStringList *m_journal;
};

// Logs each load it is asked for, and whether the context was being created then.
class RecordingDataLoader : public OrvennaCore::ISnapshotDataLoader
{
public:
    explicit RecordingDataLoader(QStringList *journal) : m_journal(journal) {}

    // Keeps the session's address and a copy of the load context for later checks. Given the same
    // journal as a RecordingContext, a load of snapshot 5 during creation appears as "load 5
    // creating=1" between the two creation marks.
    void load(OrvennaCore::ISession &session, OrvennaCore::ISnapshotContext &context,
              const Orvenna::Core::DataLoadContext &loadContext) override
    {
        sessions.push_back(&session);
        contexts.push_back(loadContext);
        // Gives null when the context is of another class; the entry then says creating=0 and the
        // load is still logged.
        auto *recording = dynamic_cast<RecordingContext *>(&context);
        *m_journal << QStringLiteral("load %1 creating=%2")
                          .arg(loadContext.snapshotId)
                          .arg(recording && recording->creating ? 1 : 0);
    }
    void beginMultiEdit() override {}
    void addToMultiEdit(quint64) override {}
    void removeFromMultiEdit(quint64) override {}
    void endMultiEdit(quint64, bool) override {}

    std::vector<OrvennaCore::ISession *> sessions;
    std::vector<Orvenna::Core::DataLoadContext> contexts;

private:
    QStringList *m_journal;
};

// Holds records and announces each one removed on clear.
class FakeSnapshotDataList : public OrvennaCore::ISnapshotDataList
{
public:
    std::vector<std::shared_ptr<OrvennaCore::ISnapshotData>> entries;

    int count() const override { return int(entries.size()); }
    // Takes ownership of the context and lets it be destroyed on return, leaving entries
    // unchanged. Tests fill entries directly instead.
    void add(std::unique_ptr<OrvennaCore::ISnapshotContext>) override {}
    void remove(int) override {}
    void makeRoom(int) override {}
    void notifyNumberingChanged() override {}
    OrvennaCore::ISnapshotContext *find(int) const override { return nullptr; }
    int nextFreeNumber() const override { return 1; }
    void snapshotChanged(quint64) override {}

    // Emits for every entry before dropping any, so a slot can still lock the weak pointer it
    // receives. Slots must not change entries themselves, because the loop is iterating over it.
    void clear() override
    {
        for (const auto &entry : entries)
            emit snapshotDataRemoved(entry);
        entries.clear();
    }
};

} // namespace Fakes
