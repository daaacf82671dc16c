#pragma once

#include "model/channels/Channel.h"
#include "model/channels/IControlGroupChannel.h"

#include <atomic>
#include <cstdint>
#include <mutex>
#include <utility>
#include <vector>

namespace Orvenna::Core {

// A channel without audio whose fader, mute and solo act on an ordered list of members.
// A subset of at most ten members, in member order, forms the spill selection.
//
// A recall loads the members from a pool thread while the GUI thread reads them, so the
// member sequence and the pending stored members are guarded by one mutex, released
// before any signal and before any call into a member.
class ControlGroupChannel : public OrvennaCore::Channel<OrvennaCore::IControlGroupChannel>
{
    Q_OBJECT
public:
    static constexpr int SpillSelectionSize = 10;
    static constexpr int StoredRecordSize = 4;

    ControlGroupChannel(OrvennaCore::IConsoleState *consoleState, ushort channelNumber,
                        OrvennaCore::IChannelLoadScope *loadScope, QObject *parent = nullptr);
    ~ControlGroupChannel() override;

    // A stored member record read as one little-endian 32-bit value.
    static quint32 memberKey(ushort number, OrvennaCore::ChannelType type, bool inSpillSelection);

    // IControlGroupChannel
    void addMember(IControlGroupMember *member) override;
    void removeMember(IControlGroupMember *member) override;
    void memberDestroyed(IControlGroupMember *member) override;
    void addToSpillSelection(IControlGroupMember *member) override;
    void removeFromSpillSelection(IControlGroupMember *member) override;
    void setControlMode(OrvennaCore::ControlGroupControlMode mode) override;
    void moveMember(int fromIndex, int toIndex) override;
    std::vector<OrvennaCore::ControlGroupMemberRecord> memberList() const override;
    QByteArray serializeMembers() const override;
    void loadMembers(const QByteArray &bytes) override;
    void resolveMembers(const IControlGroupChannelMemberResolver *resolver) override;
    bool applyControlMode(OrvennaCore::ControlGroupControlMode mode) override;

    // ICopyableControlGroupChannel
    OrvennaCore::ControlGroupControlMode controlMode() const override;
    int memberCount() const override;
    IControlGroupMember *memberAt(int index) const override;
    std::uint8_t spillIndexAt(int index) const override;

    // ICopyableChannel / IControlGroupMember
    OrvennaCore::ChannelType channelType() const override;
    OrvennaCore::ChannelType memberChannelType() const override;
    ChannelCopyProperties copyProperties() const override;

    // Channel
    void copyFrom(const ICopyableChannel *source, const ChannelCopyProperties &properties,
                  ICopyLimitReporter *reporter) override;
    float applyFaderGain(float gain) override;
    float offsetFaderGain(float change) override;
    QString defaultName() const override;
    float defaultFaderGain() const override;

public slots:
    void setDefaults() override;

private:
    struct Entry
    {
        IControlGroupMember *member;
        std::uint8_t spillIndex;
        // Kept to announce a member that is being destroyed.
        OrvennaCore::ChannelType type;
        ushort number;
    };
    struct StoredEntry
    {
        OrvennaCore::ChannelType type;
        ushort number;
        bool inSpillSelection;
    };
    using SpillMoves = std::vector<std::pair<int, int>>;

    static Entry entryOf(IControlGroupMember *member, std::uint8_t spillIndex);
    static bool sameMember(IControlGroupMember *a, IControlGroupMember *b);
    // Callers hold m_membersMutex.
    int findLocked(const std::vector<Entry> &entries, IControlGroupMember *member) const;
    int spilledCountLocked() const;
    // Spill indices 0, 1, 2 ... in member order; returns the (old, new) pairs that decreased.
    SpillMoves renumberSpillLocked();
    bool isOwnMember(IControlGroupMember *member) const;
    // Drops, without signals, members no stored entry names; each then leaves the group.
    void dropUnstoredMembers();
    void emitSpillMoves(const SpillMoves &moves);

    mutable std::mutex m_membersMutex;
    std::vector<Entry> m_members;
    std::vector<StoredEntry> m_pendingMembers;
    std::atomic<OrvennaCore::ControlGroupControlMode> m_controlMode{OrvennaCore::ControlGroup};
};

} // namespace Orvenna::Core
