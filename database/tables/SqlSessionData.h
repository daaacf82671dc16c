/*
 * Declares the in-memory record for the session row, holding its id, name, fileUrl and a long list
 * of settings. The settings are written once, as a macro list, and that list is expanded twice
 * inside the class: first into a getter and setter declaration per entry, then into a field with
 * its starting value. ORVENNA_SESSION_COLUMNS stays defined after the class, while the two helper
 * macros are undefined right after use. A new entry yields only the accessors and the field; the
 * repository's SQL texts, bind and read name each column by hand and have to be extended with it.
 */
#pragma once

#include "model/records/ISessionData.h"

#include <QString>

#include <cstdint>

// The settings columns of table Session beside id, name and fileUrl: X(type, getter, Setter suffix,
// new-session value).
#define ORVENNA_SESSION_COLUMNS(X)                                                                           \
    X(quint16, defaultSnapshotNumber, DefaultSnapshotNumber, 1)                                              \
    X(bool, autoSaveOn, AutoSaveOn, false)                                                                   \
    X(bool, crashRecovery, CrashRecovery, false)                                                             \
    X(int, sampleRate, SampleRate, 96000)                                                                    \
    X(int, syncSource, SyncSource, 0)                                                                        \
    X(int, surfaceBrightness, SurfaceBrightness, 255)                                                        \
    X(int, overBridgeBrightness, OverBridgeBrightness, 255)                                                  \
    X(int, screenBrightness, ScreenBrightness, 255)                                                          \
    X(bool, auxesToFadersEnabled, AuxesToFadersEnabled, false)                                               \
    X(bool, soloSelectsChannel, SoloSelectsChannel, false)                                                   \
    X(bool, soloAssignsAuxesToFaders, SoloAssignsAuxesToFaders, false)                                       \
    X(bool, soloOnChannelBusSetupSelect, SoloOnChannelBusSetupSelect, false)                                 \
    X(bool, soloOpensCgSpill, SoloOpensCgSpill, false)                                                       \
    X(bool, soloSoloesCgMembers, SoloSoloesCgMembers, true)                                                  \
    X(int, controlGroupSpillPosition, ControlGroupSpillPosition, 2)                                          \
    X(bool, animateLayerChange, AnimateLayerChange, false)                                                   \
    X(bool, doubleTapFlattensEqBand, DoubleTapFlattensEqBand, true)                                          \
    X(bool, disableSnapshotButtons, DisableSnapshotButtons, false)                                           \
    X(bool, disableMasterMuteButton, DisableMasterMuteButton, false)                                         \
    X(bool, disableMasterFader, DisableMasterFader, false)                                                   \
    X(int, globalTapTempo, GlobalTapTempo, 250)                                                              \
    X(bool, globalTapTempoEnabled, GlobalTapTempoEnabled, false)                                             \
    X(quint16, masterFaderChannelNumber, MasterFaderChannelNumber, 17)                                       \
    X(int, masterFaderChannelType, MasterFaderChannelType, 3)                                                \
    X(quint16, gpiSnapshotTrigger, GpiSnapshotTrigger, 0)                                                    \
    X(float, meterAttack, MeterAttack, 0.01f)                                                                \
    X(float, meterRelease, MeterRelease, 0.6f)                                                               \
    X(float, meterPeakHold, MeterPeakHold, 2.0f)                                                             \
    X(float, meterOversTimeout, MeterOversTimeout, 0.0f)                                                     \
    X(bool, automixerWeightsOnFaders, AutomixerWeightsOnFaders, false)                                       \
    X(int, wrexaTarnakPort1Mode, WrexaTarnakPort1Mode, 0)                                                    \
    X(int, wrexaTarnakPort2Mode, WrexaTarnakPort2Mode, 0)                                                    \
    X(int, wrexaPort1MadiMode, WrexaPort1MadiMode, 0)                                                        \
    X(int, wrexaPort2MadiMode, WrexaPort2MadiMode, 0)

namespace OrvennaDatabase {

// The one row of table Session; a new record holds the settings of a new session.
class SqlSessionData : public Orvenna::Core::ISessionData
{
    Q_OBJECT
public:
    // Takes only the id and the name: fileUrl starts as an empty string and every macro column
    // starts at the last value of its entry. A record built this way is therefore complete enough
    // to be inserted at once.
    SqlSessionData(std::uint64_t id, const QString &name);

    // Implements the model's face, which lists only some of these columns; the repository
    // reads and writes every column through them.
    std::uint64_t id() const { return m_id; }
    QString name() const { return m_name; }
    void setName(const QString &name);
    QString fileUrl() const { return m_fileUrl; }
    void setFileUrl(const QString &fileUrl);

// Pastes the getter name and the Setter suffix into code, which is why each entry spells the name
// in both cases. The entry (int, sampleRate, SampleRate, 96000) gives int sampleRate() const,
// returning m_sampleRate, and the declaration void setSampleRate(int value). The initial value is
// not used in this expansion.
#define ORVENNA_DECLARE_SESSION_COLUMN(Type, getter, Setter, initial)                                        \
    Type getter() const                                                                                      \
    {                                                                                                        \
        return m_##getter;                                                                                   \
    }                                                                                                        \
    void set##Setter(Type value);
    ORVENNA_SESSION_COLUMNS(ORVENNA_DECLARE_SESSION_COLUMN)
#undef ORVENNA_DECLARE_SESSION_COLUMN

private:
    // Fixed for the life of the record, because the UPDATE statement finds its row through this
    // id.
    const std::uint64_t m_id;
    QString m_name;
    QString m_fileUrl;
// Turns the same entry into a field with a default member initializer: (int, sampleRate,
// SampleRate, 96000) becomes int m_sampleRate = 96000. The Type column thus sets the range as
// well, so a quint16 entry holds 0 to 65535.
#define ORVENNA_SESSION_FIELD(Type, getter, Setter, initial) Type m_##getter = initial;
    // The fields are declared in list order, so moving an entry moves its field too; nothing in
    // the SQL depends on that order, since columns are addressed by name.
    ORVENNA_SESSION_COLUMNS(ORVENNA_SESSION_FIELD)
#undef ORVENNA_SESSION_FIELD
};

} // namespace OrvennaDatabase
