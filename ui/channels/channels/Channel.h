/*
 * Describes one channel strip for QML: the bundle of block wrappers it carries and the base
 * wrapper that the channel kinds share. The block pointers are handed to the constructor and
 * offered through constant properties, while gain, mute, solo, gang and bank state goes through
 * getters with change signals. Placement data takes another way in: it is attached after
 * construction through a weak pointer, so it can be absent or gone. Subclasses can use the
 * protected audio and gangable views of the core channel, and control groups use the core pointer
 * to let a channel join or leave.
 */
#pragma once

#include "ui/channels/OrvennaTypes.h"
#include "ui/channels/blocks/Input.h"
#include "ui/channels/blocks/Insert.h"
#include "ui/channels/blocks/KeyedDynamics.h"
#include "ui/channels/blocks/MultiDynamics.h"
#include "ui/channels/blocks/Output.h"
#include "ui/channels/blocks/Valvix.h"
#include "ui/channels/channels/AbstractGangable.h"
#include "ui/channels/channels/GroupMembersModel.h"
#include "ui/channels/channels/IGang.h"
#include "ui/channels/channels/ISoloable.h"
#include "ui/channels/equalisers/Equaliser.h"
#include "ui/channels/scopes/ChannelScope.h"
#include "ui/channels/scopes/ISocketProperitesScope.h"
#include "ui/channels/sends/ChannelBusSends.h"
#include "ui/io/automixer/ChannelAutoMixer.h"
#include "ui/io/sockets/AudioReceiver.h"

#include <QColor>
#include <QString>

#include <functional>
#include <memory>

namespace OrvennaCore {
class IAudioChannel;
class IChannel;
class IGangableChannel;
} // namespace OrvennaCore

namespace OrvennaDatabase {
// Held through a weak pointer only, and std::weak_ptr accepts an incomplete type, so a declaration
// is enough here.
class IUiChannelData;
}

namespace Orvenna::Core {
class ICopyableChannel;
}

namespace Orvenna::UI {
class ChannelCopyMonitor;
class ChannelCopyScopeModel;
class Preset;
} // namespace Orvenna::UI

namespace UserInterface {

// The wrappers a channel carries; any of them may be null for a kind.
struct ChannelBlocks
{
    // Null for control groups. Bus and solo channels do get an object here, but one created around
    // a null core receiver, so a non-null pointer does not prove that a receiver stands behind it.
    AudioReceiver *inputSockets = nullptr;
    Input *input = nullptr;
    // Set for input and bus channels, null for solo channels and control groups.
    Valvix *valvix = nullptr;
    Output *output = nullptr;
    Insert *preInsert = nullptr;
    Insert *postInsert = nullptr;
    // Set for input channels only. Bus and solo channels have just the pre and post inserts, and
    // control groups have no insert at all.
    Insert *recordingInsert = nullptr;
    Equaliser *eq = nullptr;
    MultiDynamics *multiDynamics = nullptr;
    KeyedDynamics *keyedDynamics = nullptr;
    // Null for solo channels and control groups.
    ChannelBusSends *sends = nullptr;
    // Null for solo channels and control groups. A bus creates the model with its bus members, an
    // input channel with a null list.
    GroupMembersModel *members = nullptr;
    // Filled for each of the four kinds the factory builds, control groups included.
    ChannelScope *safes = nullptr;
    ISocketProperitesScope *socketPropertiesScope = nullptr;
    // Input channels only; it is created together with a meter for the automixer.
    Orvenna::UI::ChannelAutoMixer *channelAutomixer = nullptr;
};

// The solo bus of a core solo target bus (1, 2, 3); anything else is the first bus.
OrvennaTypes::SoloBusNumber soloBusNumberOf(int coreSoloBus);

// One channel strip as QML sees it: getters ask the core channel, setters hand values to it,
// and the core's change signals come out as this wrapper's signals.
class Channel : public ISoloable, public AbstractGangable
{
    Q_OBJECT
    Q_PROPERTY(OrvennaTypes::StripType type READ stripType WRITE setStripType NOTIFY typeChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged)
    Q_PROPERTY(float totalGain READ totalGain NOTIFY totalGainChanged)
    Q_PROPERTY(float faderGain READ faderGain WRITE setFaderGain NOTIFY faderGainChanged)
    Q_PROPERTY(bool muteEnabled READ muteEnabled WRITE setMuteEnabled NOTIFY muteEnabledChanged)
    Q_PROPERTY(bool faderTouched READ faderTouched NOTIFY faderTouchedChanged)
    Q_PROPERTY(bool rotaryTouched READ rotaryTouched NOTIFY rotaryTouchedChanged)
    Q_PROPERTY(UserInterface::AudioReceiver *inputSockets READ inputSockets CONSTANT)
    Q_PROPERTY(UserInterface::Input *input READ input CONSTANT)
    Q_PROPERTY(UserInterface::Valvix *valvix READ valvix CONSTANT)
    Q_PROPERTY(UserInterface::Output *output READ output CONSTANT)
    Q_PROPERTY(UserInterface::Insert *preInsert READ preInsert CONSTANT)
    Q_PROPERTY(UserInterface::Insert *postInsert READ postInsert CONSTANT)
    Q_PROPERTY(UserInterface::Insert *recordingInsert READ recordingInsert CONSTANT)
    Q_PROPERTY(UserInterface::Equaliser *eq READ eq CONSTANT)
    Q_PROPERTY(UserInterface::MultiDynamics *multiDynamics READ multiDynamics CONSTANT)
    Q_PROPERTY(UserInterface::KeyedDynamics *keyedDynamics READ keyedDynamics CONSTANT)
    Q_PROPERTY(UserInterface::ChannelBusSends *sends READ sends CONSTANT)
    Q_PROPERTY(UserInterface::GroupMembersModel *members READ members CONSTANT)
    Q_PROPERTY(UserInterface::ChannelScope *safes READ safes CONSTANT)
    Q_PROPERTY(
        UserInterface::ISocketProperitesScope *socketPropertiesScope READ socketPropertiesScope CONSTANT)
    Q_PROPERTY(bool isStereo READ isStereo WRITE setIsStereo NOTIFY isStereoChanged)
    Q_PROPERTY(UserInterface::Channel::ChannelMode stereoMode READ stereoMode WRITE setStereoMode NOTIFY
                   stereoModeChanged)
    Q_PROPERTY(int indexInBank READ indexInBank WRITE setIndexInBank NOTIFY indexInBankChanged)
    Q_PROPERTY(int bankIndex READ bankIndex NOTIFY assignedBankNumberChanged)
    Q_PROPERTY(bool inControlGroup READ inControlGroup NOTIFY inControlGroupChanged)
    Q_PROPERTY(bool controlGroupMuted READ controlGroupMuted NOTIFY controlGroupMutedChanged)
    Q_PROPERTY(bool controlGroupSoloed READ controlGroupSoloed NOTIFY controlGroupSoloedChanged)
    Q_PROPERTY(OrvennaTypes::SoloBusNumber soloBusNumber READ soloBus NOTIFY soloBusChanged)
    Q_PROPERTY(QString soloBusName READ soloBusName NOTIFY soloBusChanged)
    Q_PROPERTY(bool onSoloBus1 READ onSoloBus1 NOTIFY soloBusChanged)
    Q_PROPERTY(bool onSoloBus2 READ onSoloBus2 NOTIFY soloBusChanged)
    Q_PROPERTY(bool safeEnabled READ safeEnabled WRITE setSafeEnabled NOTIFY safeEnabledChanged)
    Q_PROPERTY(bool gangLock READ gangLock NOTIFY gangLockChanged)
    Q_PROPERTY(bool belongsToGang READ belongsToGang NOTIFY belongsToGangChanged)
    Q_PROPERTY(QColor gangColor READ gangColor NOTIFY gangColorChanged)
    Q_PROPERTY(UserInterface::Channel::EqDynOrder eqDynOrder READ eqDynOrder WRITE setEqDynOrder NOTIFY
                   eqDynOrderChanged)
    Q_PROPERTY(float crossfadeTime READ crossfadeTime WRITE setCrossfadeTime NOTIFY crossfadeTimeChanged)
    Q_PROPERTY(Orvenna::UI::ChannelAutoMixer *channelAutomixer READ channelAutomixer CONSTANT)

public:
    // QML sees these names through Q_ENUM. The numbers are written out, so moving a line does not
    // change a value that is passed around as an int.
    enum ChannelMode
    {
        Mono = 0,
        Stereo = 1,
        LCR = 2,
        LRM = 3,
    };
    Q_ENUM(ChannelMode)

    enum EqDynOrder
    {
        EqualiserFirst = 0,
        DynamicsFirst = 1,
    };
    Q_ENUM(EqDynOrder)

    enum CopyProperty
    {
        // The values run from 0 to 22 without a gap. A new property placed after the last one
        // leaves the existing numbers as they are.
        NameProperty = 0,
        TypeProperty = 1,
        GainProperty = 2,
        MuteProperty = 3,
        IsStereoProperty = 4,
        ChannelAmmProperty = 5,
        BusChannelModeProperty = 6,
        InputProperty = 7,
        ValvixProperty = 8,
        PreInsertProperty = 9,
        PostInsertProperty = 10,
        RecordingInsertProperty = 11,
        EqualiserProperty = 12,
        FiltersProperty = 13,
        MultiBandDynamicsProperty = 14,
        KeyedDynamicsProperty = 15,
        PanProperty = 16,
        InputTrimProperty = 17,
        InputPolarityProperty = 18,
        InputDelayProperty = 19,
        InputDelayEnabledProperty = 20,
        InputGainTrackingEnabledProperty = 21,
        InputWidthAndBalanceProperty = 22,
    };
    Q_ENUM(CopyProperty)

    Channel(OrvennaCore::IChannel *coreChannel, const ChannelBlocks &blocks, QObject *parent = nullptr);

    // The matching signal soloEnabledChanged is inherited, not declared below. The solo channel is
    // connected to it for each soloable channel.
    bool soloEnabled() const override;
    void setSoloEnabled(bool enabled) override;
    // The properties soloBusNumber, soloBusName, onSoloBus1 and onSoloBus2 share the signal
    // soloBusChanged, so one emission makes QML read all four again.
    OrvennaTypes::SoloBusNumber soloBus() const override;
    // Emits soloBusChanged after every write, also an ignored one.
    void setSoloBus(OrvennaTypes::SoloBusNumber bus) override;
    virtual OrvennaTypes::StripType stripType() const;
    // Only a bus channel changes its type.
    virtual void setStripType(OrvennaTypes::StripType type);

    // Membership, color and id each have a change signal of their own, so code that caches one of
    // them must connect to the matching signal.
    bool belongsToGang() const override;
    QColor gangColor() const override;
    // No property exposes the id to QML; C++ code can follow it through gangIdChanged.
    quint64 gangId() const override;
    // The type is written with its namespace because moc records types as they are spelled, and
    // QML looks them up by that text.
    Q_INVOKABLE UserInterface::IGang *currentGang() const override;
    Q_INVOKABLE bool assignToGang(UserInterface::IGang *gang) override;
    Q_INVOKABLE bool removeFromGang() override;

    QString name() const;
    void setName(const QString &name);
    // Has no setter: QML can write the fader gain but can only watch the total.
    float totalGain() const;
    float faderGain() const;
    void setFaderGain(float gain);
    // A control group listens to the change signal of this value, on its members and on itself, to
    // keep its partial mute state current.
    bool muteEnabled() const;
    void setMuteEnabled(bool muted);
    bool faderTouched() const;
    bool rotaryTouched() const;
    // The block getters return what the constructor received, and there is no setter to replace a
    // block. A binding on a CONSTANT property gets no change signal, so it must cope with null
    // from the start where a kind lacks the block.
    AudioReceiver *inputSockets() const { return m_blocks.inputSockets; }
    Input *input() const { return m_blocks.input; }
    Valvix *valvix() const { return m_blocks.valvix; }
    Output *output() const { return m_blocks.output; }
    Insert *preInsert() const { return m_blocks.preInsert; }
    Insert *postInsert() const { return m_blocks.postInsert; }
    Insert *recordingInsert() const { return m_blocks.recordingInsert; }
    Equaliser *eq() const { return m_blocks.eq; }
    MultiDynamics *multiDynamics() const { return m_blocks.multiDynamics; }
    KeyedDynamics *keyedDynamics() const { return m_blocks.keyedDynamics; }
    ChannelBusSends *sends() const { return m_blocks.sends; }
    GroupMembersModel *members() const { return m_blocks.members; }
    ChannelScope *safes() const { return m_blocks.safes; }
    ISocketProperitesScope *socketPropertiesScope() const { return m_blocks.socketPropertiesScope; }
    Orvenna::UI::ChannelAutoMixer *channelAutomixer() const { return m_blocks.channelAutomixer; }
    bool isStereo() const;
    void setIsStereo(bool stereo);
    ChannelMode stereoMode() const;
    void setStereoMode(ChannelMode mode);
    int indexInBank() const;
    void setIndexInBank(int index);
    // Read-only for QML and announced by assignedBankNumberChanged, not by a signal of its own
    // name. The bank is set from C++ through setAssignedBank.
    int bankIndex() const;
    bool inControlGroup() const;
    bool controlGroupMuted() const;
    bool controlGroupSoloed() const;
    QString soloBusName() const;
    bool onSoloBus1() const;
    bool onSoloBus2() const;
    bool safeEnabled() const;
    void setSafeEnabled(bool safe);
    bool gangLock() const;
    EqDynOrder eqDynOrder() const;
    void setEqDynOrder(EqDynOrder order);
    float crossfadeTime() const;
    // Seconds; negative and NaN store 0, anything else is truncated to whole milliseconds.
    void setCrossfadeTime(float seconds);

    Q_INVOKABLE ushort channelNumber() const;
    Q_INVOKABLE void toggleSoloBus1();
    Q_INVOKABLE void toggleSoloBus2();
    // Only the first touch and the last release reach the core channel.
    Q_INVOKABLE void onFaderTouched(bool touched);
    // Rotary touches have their own counter, apart from the fader touches, so both controls can be
    // held at once.
    Q_INVOKABLE void onRotaryTouched(bool touched);
    // Copies from another channel what the scope selects; nothing without a source or a scope.
    Q_INVOKABLE void copy(UserInterface::Channel *from, Orvenna::UI::ChannelCopyScopeModel *scope,
                          Orvenna::UI::ChannelCopyMonitor *reporter);
    // The same from a stored preset; nothing without a preset or a scope.
    Q_INVOKABLE void load(Orvenna::UI::Preset *preset, Orvenna::UI::ChannelCopyScopeModel *scope,
                          Orvenna::UI::ChannelCopyMonitor *reporter);

    // The value list models show under a role name ("channel", "name", "type", "output", ...); empty for
    // others.
    QVariant roleValue(const QByteArray &roleName) const;

    // Group changes go through this pointer: a control group calls join or leave on it, and hands
    // it to the core group as a spill member.
    OrvennaCore::IChannel *coreChannel() const { return m_coreChannel; }
    // A plain int, so this header does not need the definition of the core's enum.
    int coreChannelType() const { return m_coreChannelType; }

    // The placement record, attached by the channel assigner after each load.
    void setUiChannelData(std::weak_ptr<OrvennaDatabase::IUiChannelData> data);
    // The caller must lock the pointer and test the result: it is empty until a record is
    // attached, and it expires when the last owner of the record lets go.
    std::weak_ptr<OrvennaDatabase::IUiChannelData> uiChannelData() const { return m_uiChannelData; }
    void setAssignedBank(int bankNumber);
    // -1 without a record.
    int pinnedIndex() const;
    // The pinned index has neither a property nor a signal here, so QML bindings do not see it
    // change.
    void setPinnedIndex(int index);

signals:
    void typeChanged();
    void nameChanged();
    void totalGainChanged();
    void faderGainChanged();
    void muteEnabledChanged();
    void faderTouchedChanged();
    void rotaryTouchedChanged();
    void isStereoChanged();
    void stereoModeChanged();
    void indexInBankChanged();
    void assignedBankNumberChanged();
    void inControlGroupChanged();
    void controlGroupMutedChanged();
    void controlGroupSoloedChanged();
    void soloBusChanged();
    void safeEnabledChanged();
    void gangLockChanged();
    void belongsToGangChanged();
    void gangColorChanged();
    void gangIdChanged();
    void eqDynOrderChanged();
    void crossfadeTimeChanged();

protected:
    // Already typed, so a subclass need not cast the core channel itself.
    OrvennaCore::IAudioChannel *audioChannel() const { return m_audioChannel; }
    OrvennaCore::IGangableChannel *gangableChannel() const { return m_gangableChannel; }

private:
    void tellCoreFaderTouched();
    // The source comes as a pointer to const: it is only read, and the changes land in this
    // channel.
    void copyFrom(const Orvenna::Core::ICopyableChannel *source, Orvenna::UI::ChannelCopyScopeModel *scope,
                  Orvenna::UI::ChannelCopyMonitor *reporter);

    // Not owned. The factory passes the same object as the parent, so Qt deletes this wrapper from
    // the QObject destructor of the core channel. The derived part of the core channel is gone by
    // then, and code that runs during destruction must not call it.
    OrvennaCore::IChannel *const m_coreChannel;
    // Fixed at creation; kept so that look-ups work while core channels are being destroyed.
    const int m_coreChannelType;
    // Const, so it is set once at construction. Type and number together are what the resolver is
    // asked with when a control group looks for a member's wrapper.
    const ushort m_channelNumber;
    OrvennaCore::IAudioChannel *const m_audioChannel;
    OrvennaCore::IGangableChannel *const m_gangableChannel;
    // A copy of plain pointers that owns nothing. The factory creates the blocks with the core
    // channel as their parent.
    ChannelBlocks m_blocks;
    // Weak, so the wrapper does not keep a placement record alive after its owner has dropped it.
    std::weak_ptr<OrvennaDatabase::IUiChannelData> m_uiChannelData;
    // A count instead of a flag, so overlapping touches can be told apart: two of them run 0, 1,
    // 2, 1, 0, and only the first and the last step matter to the core. The type holds at most
    // 255.
    quint8 m_faderTouchCount = 0;
    quint8 m_rotaryTouchCount = 0;
};

} // namespace UserInterface
