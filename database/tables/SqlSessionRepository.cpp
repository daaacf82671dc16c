/*
 * Keeps the session settings as a single tracked record and maps it to and from table Session.
 * Both create and sessionData first make sure the table has been loaded, then take the list lock:
 * exclusively for an insert, shared for a lookup. The overridden track holds the list to one
 * record, so sessionData can simply return the last one. The statement methods, bind and read form
 * one contract, in which the parameter names in the SQL must equal those in bind and the column
 * names must equal those in read. Callers get weak pointers; the tracked list owns the record.
 */
#include "database/tables/SqlSessionRepository.h"

#include "database/sqlite/SqLiteRow.h"

namespace Orvenna {
namespace Database {

using OrvennaDatabase::SqlSessionData;

namespace {
// The id given to every session row created here. Rows loaded from a table keep the id they were
// stored with.
constexpr std::uint64_t sessionRowId = 1;
}

// Passes no identity provider, because create uses the fixed sessionRowId and never asks for a
// fresh id.
SqlSessionRepository::SqlSessionRepository(ISessionDatabase &database)
    : BaseRepository(database, QStringLiteral("Session"), nullptr)
{}

// Builds a record with default settings and the given name, then inserts and tracks it. An empty
// pointer means that nothing was created.
std::weak_ptr<Orvenna::Core::ISessionData> SqlSessionRepository::create(const QString &name)
{
    // Refused until this open's table has been read, so that row 1 of a file is never replaced blindly.
    const std::uint64_t generation = ensureLoaded();
    // Generation 0 is treated as no loaded table, so the method gives up before it builds a
    // record.
    if (generation == 0)
        return {};
    // Made before the lock is taken, which keeps the allocation out of the locked section.
    const auto record = std::make_shared<SqlSessionData>(sessionRowId, name);
    // Taken only after ensureLoaded has returned. The state may change between the two steps, so
    // the generation obtained from the load goes along to insertAndTrack, which can still refuse
    // the insert.
    std::unique_lock lock(m_listLock);
    if (!insertAndTrack(record, generation))
        return {};
    // The local shared pointer ends with this method, so the caller's weak pointer lives on only
    // through the tracked copy.
    return record;
}

// Returns the current session record, or an empty pointer when no row is tracked.
std::weak_ptr<Orvenna::Core::ISessionData> SqlSessionRepository::sessionData()
{
    // The result is not needed here: if nothing was loaded and the list is empty, the check below
    // already gives the empty answer.
    ensureLoaded();
    std::shared_lock lock(m_listLock);
    if (m_records.empty())
        return {};
    // Because track clears earlier records, the last element is also the only one.
    return m_records.back();
}

// Overrides the base so that a second record displaces the first instead of joining it. It changes
// the list, so it relies on the same exclusive access as any other change to m_records.
void SqlSessionRepository::track(const std::shared_ptr<SqlSessionData> &record)
{
    if (!record)
        return;
    // With rows A and B read in turn, A is tracked first, then B differs from the last record, so
    // the list is cleared and only B remains. A record that is already the last one is not cleared
    // away, and the base deals with the repeat.
    if (m_records.empty() || m_records.back() != record)
        clear();
    BaseRepository::track(record);
}

// Names the columns and the parameters in two parallel lists. SQL pairs them by position, so a new
// column must go to the same place in both.
std::string SqlSessionRepository::insertStatement() const
{
    // Adjacent string literals are joined with nothing between them, so each piece must end in its
    // own space or comma; otherwise the last word of one piece would fuse with the first word of
    // the next.
    return "INSERT INTO Session (id, name, fileUrl, defaultSnapshotNumber, autoSaveOn, crashRecovery, "
           "sampleRate, "
           "syncSource, surfaceBrightness, overBridgeBrightness, auxesToFadersEnabled, soloSelectsChannel, "
           "screenBrightness, disableSnapshotButtons, disableMasterMuteButton, disableMasterFader, "
           "globalTapTempo, "
           "globalTapTempoEnabled, soloAssignsAuxesToFaders, soloOnChannelBusSetupSelect, soloOpensCgSpill, "
           "soloSoloesCgMembers, controlGroupSpillPosition, meterAttack, meterRelease, meterPeakHold, "
           "meterOversTimeout, masterFaderChannelNumber, masterFaderChannelType, automixerWeightsOnFaders, "
           "wrexaTarnakPort1Mode, wrexaTarnakPort2Mode, wrexaPort1AutoSrc, wrexaPort2AutoSrc, "
           "animateLayerChange, "
           "doubleTapFlattensEqBand, wrexaPort1MadiMode, wrexaPort2MadiMode, gpiSnapshotTrigger) VALUES "
           "(:id, "
           ":name, :fileUrl, :defaultSnapshotNumber, :autoSaveOn, :crashRecovery, :sampleRate, :syncSource, "
           ":surfaceBrightness, :overBridgeBrightness, :auxesToFadersEnabled, :soloSelectsChannel, "
           ":screenBrightness, :disableSnapshotButtons, :disableMasterMuteButton, :disableMasterFader, "
           ":globalTapTempo, :globalTapTempoEnabled, :soloAssignsAuxesToFaders, "
           ":soloOnChannelBusSetupSelect, "
           ":soloOpensCgSpill, :soloSoloesCgMembers, :controlGroupSpillPosition, :meterAttack, "
           ":meterRelease, "
           ":meterPeakHold, :meterOversTimeout, :masterFaderChannelNumber, :masterFaderChannelType, "
           ":automixerWeightsOnFaders, :wrexaTarnakPort1Mode, :wrexaTarnakPort2Mode, :wrexaPort1AutoSrc, "
           ":wrexaPort2AutoSrc, :animateLayerChange, :doubleTapFlattensEqBand, :wrexaPort1MadiMode, "
           ":wrexaPort2MadiMode, :gpiSnapshotTrigger) ";
}

// Writes the whole row each time instead of only the changed setting, so one statement serves
// every setter.
std::string SqlSessionRepository::updateStatement() const
{
    // Uses the parameter names of the insert, which lets the same bind method fill both
    // statements. The :id parameter is a stored value there and the row selector here; if no row
    // has that id, SQL changes nothing and reports no error.
    return "UPDATE Session SET name = :name, fileUrl = :fileUrl, defaultSnapshotNumber = "
           ":defaultSnapshotNumber, "
           "autoSaveOn = :autoSaveOn, crashRecovery = :crashRecovery, sampleRate = :sampleRate, syncSource = "
           ":syncSource, surfaceBrightness = :surfaceBrightness, overBridgeBrightness = "
           ":overBridgeBrightness, "
           "auxesToFadersEnabled = :auxesToFadersEnabled, soloSelectsChannel = :soloSelectsChannel,"
           "screenBrightness = :screenBrightness, disableSnapshotButtons = :disableSnapshotButtons, "
           "disableMasterMuteButton = :disableMasterMuteButton, disableMasterFader = :disableMasterFader, "
           "globalTapTempo = :globalTapTempo, globalTapTempoEnabled = :globalTapTempoEnabled, "
           "soloAssignsAuxesToFaders = :soloAssignsAuxesToFaders, soloOnChannelBusSetupSelect = "
           ":soloOnChannelBusSetupSelect, soloOpensCgSpill = :soloOpensCgSpill, soloSoloesCgMembers = "
           ":soloSoloesCgMembers, controlGroupSpillPosition = :controlGroupSpillPosition, meterAttack = "
           ":meterAttack, meterRelease = :meterRelease, meterPeakHold = :meterPeakHold, meterOversTimeout = "
           ":meterOversTimeout, masterFaderChannelNumber = :masterFaderChannelNumber, masterFaderChannelType "
           "= "
           ":masterFaderChannelType, automixerWeightsOnFaders = :automixerWeightsOnFaders, "
           "wrexaTarnakPort1Mode "
           "= :wrexaTarnakPort1Mode, wrexaTarnakPort2Mode = :wrexaTarnakPort2Mode, wrexaPort1AutoSrc = "
           ":wrexaPort1AutoSrc, wrexaPort2AutoSrc = :wrexaPort2AutoSrc, animateLayerChange = "
           ":animateLayerChange, "
           "doubleTapFlattensEqBand= :doubleTapFlattensEqBand, wrexaPort1MadiMode = :wrexaPort1MadiMode, "
           "wrexaPort2MadiMode = :wrexaPort2MadiMode, gpiSnapshotTrigger = :gpiSnapshotTrigger WHERE id = "
           ":id";
}

// Has neither a filter nor an order, so a table with several rows delivers them in no promised
// sequence; track then keeps the last one delivered.
std::string SqlSessionRepository::selectStatement() const
{
    // The star is enough because read fetches each column by name, so the column order in the
    // table does not matter.
    return "SELECT * FROM Session";
}

// The two auto-source parameters are never bound: SQLite writes NULL for them.
void SqlSessionRepository::bind(SqLiteBindings &bindings, const SqlSessionData &record) const
{
    // There are 37 bindings: id, name and fileUrl plus the 34 entries of the macro list. They
    // follow the order of the insert for easy comparison, but they are matched by name.
    bindings.bind(":id", record.id());
    bindings.bind(":name", record.name());
    bindings.bind(":fileUrl", record.fileUrl());
    bindings.bind(":defaultSnapshotNumber", record.defaultSnapshotNumber());
    bindings.bind(":autoSaveOn", record.autoSaveOn());
    bindings.bind(":crashRecovery", record.crashRecovery());
    bindings.bind(":sampleRate", record.sampleRate());
    bindings.bind(":syncSource", record.syncSource());
    bindings.bind(":surfaceBrightness", record.surfaceBrightness());
    bindings.bind(":overBridgeBrightness", record.overBridgeBrightness());
    bindings.bind(":auxesToFadersEnabled", record.auxesToFadersEnabled());
    bindings.bind(":soloSelectsChannel", record.soloSelectsChannel());
    bindings.bind(":screenBrightness", record.screenBrightness());
    bindings.bind(":disableSnapshotButtons", record.disableSnapshotButtons());
    bindings.bind(":disableMasterMuteButton", record.disableMasterMuteButton());
    bindings.bind(":disableMasterFader", record.disableMasterFader());
    bindings.bind(":globalTapTempo", record.globalTapTempo());
    bindings.bind(":globalTapTempoEnabled", record.globalTapTempoEnabled());
    bindings.bind(":soloAssignsAuxesToFaders", record.soloAssignsAuxesToFaders());
    bindings.bind(":soloOnChannelBusSetupSelect", record.soloOnChannelBusSetupSelect());
    bindings.bind(":soloOpensCgSpill", record.soloOpensCgSpill());
    bindings.bind(":soloSoloesCgMembers", record.soloSoloesCgMembers());
    bindings.bind(":controlGroupSpillPosition", record.controlGroupSpillPosition());
    bindings.bind(":meterAttack", record.meterAttack());
    bindings.bind(":meterRelease", record.meterRelease());
    bindings.bind(":meterPeakHold", record.meterPeakHold());
    bindings.bind(":meterOversTimeout", record.meterOversTimeout());
    bindings.bind(":masterFaderChannelNumber", record.masterFaderChannelNumber());
    bindings.bind(":masterFaderChannelType", record.masterFaderChannelType());
    bindings.bind(":automixerWeightsOnFaders", record.automixerWeightsOnFaders());
    bindings.bind(":wrexaTarnakPort1Mode", record.wrexaTarnakPort1Mode());
    bindings.bind(":wrexaTarnakPort2Mode", record.wrexaTarnakPort2Mode());
    bindings.bind(":animateLayerChange", record.animateLayerChange());
    bindings.bind(":doubleTapFlattensEqBand", record.doubleTapFlattensEqBand());
    bindings.bind(":wrexaPort1MadiMode", record.wrexaPort1MadiMode());
    bindings.bind(":wrexaPort2MadiMode", record.wrexaPort2MadiMode());
    bindings.bind(":gpiSnapshotTrigger", record.gpiSnapshotTrigger());
}

// Builds a new record from one row and fills it through the setters. The record is not shared with
// anyone until it is returned, so no connected receiver can see it half filled.
std::shared_ptr<SqlSessionData> SqlSessionRepository::read(const SqLiteRow &row) const
{
    // Keeps the id found in the row instead of assuming sessionRowId, so that a later update
    // addresses the very row that was read.
    auto record = std::make_shared<SqlSessionData>(static_cast<std::uint64_t>(row.getInt64("id")),
                                                   row.getQString("name"));
    record->setFileUrl(row.getQString("fileUrl"));
    // The column is read as an int and narrowed to 16 bits: 17 stays 17, while 65537 would become
    // 1.
    record->setDefaultSnapshotNumber(static_cast<quint16>(row.getInt("defaultSnapshotNumber")));
    record->setAutoSaveOn(row.getBool("autoSaveOn"));
    record->setCrashRecovery(row.getBool("crashRecovery"));
    record->setSampleRate(row.getInt("sampleRate"));
    record->setSyncSource(row.getInt("syncSource"));
    record->setSurfaceBrightness(row.getInt("surfaceBrightness"));
    record->setOverBridgeBrightness(row.getInt("overBridgeBrightness"));
    record->setAuxesToFadersEnabled(row.getBool("auxesToFadersEnabled"));
    record->setSoloSelectsChannel(row.getBool("soloSelectsChannel"));
    record->setScreenBrightness(row.getInt("screenBrightness"));
    record->setDisableSnapshotButtons(row.getBool("disableSnapshotButtons"));
    record->setDisableMasterMuteButton(row.getBool("disableMasterMuteButton"));
    record->setDisableMasterFader(row.getBool("disableMasterFader"));
    record->setGlobalTapTempo(row.getInt("globalTapTempo"));
    // Read as a number and compared with zero, so any nonzero value counts as enabled.
    record->setGlobalTapTempoEnabled(row.getInt("globalTapTempoEnabled") != 0);
    record->setSoloAssignsAuxesToFaders(row.getBool("soloAssignsAuxesToFaders"));
    record->setSoloOnChannelBusSetupSelect(row.getBool("soloOnChannelBusSetupSelect"));
    record->setSoloOpensCgSpill(row.getBool("soloOpensCgSpill"));
    record->setSoloSoloesCgMembers(row.getBool("soloSoloesCgMembers"));
    record->setControlGroupSpillPosition(row.getInt("controlGroupSpillPosition"));
    record->setMeterAttack(row.getFloat("meterAttack"));
    record->setMeterRelease(row.getFloat("meterRelease"));
    record->setMeterPeakHold(row.getFloat("meterPeakHold"));
    record->setMeterOversTimeout(row.getFloat("meterOversTimeout"));
    // Narrowed to 16 bits like defaultSnapshotNumber; the channel type below stays a full int.
    record->setMasterFaderChannelNumber(static_cast<quint16>(row.getInt("masterFaderChannelNumber")));
    record->setMasterFaderChannelType(row.getInt("masterFaderChannelType"));
    record->setAutomixerWeightsOnFaders(row.getBool("automixerWeightsOnFaders"));
    record->setWrexaTarnakPort1Mode(row.getInt("wrexaTarnakPort1Mode"));
    record->setWrexaTarnakPort2Mode(row.getInt("wrexaTarnakPort2Mode"));
    record->setAnimateLayerChange(row.getBool("animateLayerChange"));
    record->setDoubleTapFlattensEqBand(row.getBool("doubleTapFlattensEqBand"));
    record->setWrexaPort1MadiMode(row.getInt("wrexaPort1MadiMode"));
    record->setWrexaPort2MadiMode(row.getInt("wrexaPort2MadiMode"));
    record->setGpiSnapshotTrigger(static_cast<quint16>(row.getInt("gpiSnapshotTrigger")));
    return record;
}

} // namespace Database
} // namespace Orvenna
