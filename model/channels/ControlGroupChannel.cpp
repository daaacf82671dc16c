/*
 * Keeps an ordered list of the channels a control group steers, and marks a limited number of them
 * as spilled, with indices that follow the list order. Members enter and leave through their own
 * joinControlGroup and leaveControlGroup, which call addMember and removeMember back. A load runs
 * in two steps: loadMembers parses records into a pending list, and resolveMembers turns them into
 * live members. One mutex guards both lists; calls into members that lead back here and signals
 * are made after it is released. In mute group mode the fader is held at 0 dB.
 */
#include "model/channels/ControlGroupChannel.h"

#include "model/CoreLog.h"
#include "model/channels/IControlGroupChannelMemberResolver.h"

#include <QtGlobal>

#include <algorithm>
#include <exception>

namespace Orvenna::Core {

using OrvennaCore::ChannelType;
using OrvennaCore::ControlGroupControlMode;

namespace {

constexpr Common::ValueChangeOrigin EditOrigin = 0;
constexpr Common::ValueChangeOrigin ReannounceOrigin = 2;
// Upper bound for the type byte in loadMembers; a channel type with a higher value would be
// refused there as malformed.
constexpr int HighestChannelType = OrvennaCore::SoloChannelType;

} // namespace

// A control group uses its channel number as its address number too.
ControlGroupChannel::ControlGroupChannel(OrvennaCore::IConsoleState *consoleState, ushort channelNumber,
                                         OrvennaCore::IChannelLoadScope *loadScope, QObject *parent)
    : OrvennaCore::Channel<OrvennaCore::IControlGroupChannel>(consoleState, channelNumber, channelNumber,
                                                              loadScope, OrvennaCore::PerSnapshot, parent)
{}

// Members are not owned: each is let go.
ControlGroupChannel::~ControlGroupChannel()
{
    // Emptied under the lock first: leaveControlGroup calls removeMember, which takes the same
    // mutex and then finds nothing left to announce.
    std::vector<Entry> members;
    {
        std::lock_guard<std::mutex> lock(m_membersMutex);
        members.swap(m_members);
    }
    for (const Entry &entry : members)
        entry.member->leaveControlGroup(this);
}

quint32 ControlGroupChannel::memberKey(ushort number, ChannelType type, bool inSpillSelection)
{
    // The number takes bits 0 to 15, the type bits 16 to 23 and the spill flag bit 24. Number 5 of
    // type 2 in the selection gives 0x01020005.
    return quint32(number) | (quint32(quint8(type)) << 16) | (quint32(inSpillSelection ? 1 : 0) << 24);
}

ControlGroupChannel::Entry ControlGroupChannel::entryOf(IControlGroupMember *member, std::uint8_t spillIndex)
{
    // Type and number are copied because memberDestroyed has to announce a member that can no
    // longer be asked.
    return {member, spillIndex, member->memberChannelType(), member->channelNumber()};
}

bool ControlGroupChannel::sameMember(IControlGroupMember *a, IControlGroupMember *b)
{
    // Two objects standing for the same channel type and number count as one member.
    return a == b ||
           (a->memberChannelType() == b->memberChannelType() && a->channelNumber() == b->channelNumber());
}

// The caller holds the mutex when it passes m_members; resolveMembers also passes a local list,
// which needs no lock.
int ControlGroupChannel::findLocked(const std::vector<Entry> &entries, IControlGroupMember *member) const
{
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (sameMember(entries[i].member, member))
            return int(i);
    }
    return -1;
}

int ControlGroupChannel::spilledCountLocked() const
{
    return int(std::count_if(m_members.begin(), m_members.end(),
                             [](const Entry &entry) { return entry.spillIndex != NotSpilled; }));
}

ControlGroupChannel::SpillMoves ControlGroupChannel::renumberSpillLocked()
{
    // Gives the spilled entries 0, 1, 2 and so on in list order and returns just the moves to a
    // lower index, as the shifts upward follow from them. Indices 2, 0, 1 in list order become 0,
    // 1, 2 with the single move 2 to 0.
    SpillMoves moves;
    int k = 0;
    for (Entry &entry : m_members) {
        if (entry.spillIndex == NotSpilled)
            continue;
        if (entry.spillIndex != k) {
            if (k < entry.spillIndex)
                moves.emplace_back(entry.spillIndex, k);
            entry.spillIndex = std::uint8_t(k);
        }
        ++k;
    }
    return moves;
}

bool ControlGroupChannel::isOwnMember(IControlGroupMember *member) const
{
    // Keeps a group out of its own list; a different control group is not refused here.
    return member == static_cast<const IControlGroupMember *>(this);
}

void ControlGroupChannel::emitSpillMoves(const SpillMoves &moves)
{
    // The moves build on one another and have to be applied in this order. For indices 1, 2, 0
    // they are 1 to 0, then 2 to 1, which carries the first one to the end.
    for (const auto &[from, to] : moves)
        emit spillMemberMoved(from, to);
}

void ControlGroupChannel::addMember(IControlGroupMember *member)
{
    if (!member || isOwnMember(member))
        return;
    bool spilled = false;
    {
        std::lock_guard<std::mutex> lock(m_membersMutex);
        // A member already listed changes nothing, so joining can be started from the member or
        // from a load without a double entry.
        if (findLocked(m_members, member) >= 0)
            return;
        // Spill indices run from 0 without gaps, so the count is also the next free index. Once
        // the selection is full, further members join unspilled.
        const int spilledCount = spilledCountLocked();
        spilled = spilledCount < SpillSelectionSize;
        m_members.push_back(entryOf(member, spilled ? std::uint8_t(spilledCount) : NotSpilled));
    }
    emit controlGroupMemberAdded(member->memberChannelType(), member->channelNumber());
    if (spilled)
        emit spillSelectionAdded(member);
    emit controlGroupMemberDataChanged();
}

// The remaining spilled members close the gap, so the next member takes the free index.
void ControlGroupChannel::removeMember(IControlGroupMember *member)
{
    if (!member)
        return;
    // Noted during removal, because the entry is gone by the time the signals are sent.
    bool wasSpilled = false;
    {
        std::lock_guard<std::mutex> lock(m_membersMutex);
        const auto end = std::remove_if(m_members.begin(), m_members.end(), [&](const Entry &entry) {
            if (!sameMember(entry.member, member))
                return false;
            wasSpilled = wasSpilled || entry.spillIndex != NotSpilled;
            return true;
        });
        if (end == m_members.end())
            return;
        m_members.erase(end, m_members.end());
        // The returned moves are not announced: closing the gap follows from the removal itself,
        // as when 2 becomes 1 after index 1 is taken out.
        renumberSpillLocked();
    }
    if (wasSpilled)
        emit spillSelectionRemoved(member->memberChannelType(), member->channelNumber());
    emit controlGroupMemberRemoved(member->memberChannelType(), member->channelNumber());
    emit controlGroupMemberDataChanged();
}

void ControlGroupChannel::memberDestroyed(IControlGroupMember *member)
{
    // Called from the destructor of Channel, when the derived part of the member is already gone.
    // The member is therefore matched by pointer alone, and the signals use the type and number
    // recorded in the entry instead of asking it.
    std::vector<Entry> gone;
    {
        std::lock_guard<std::mutex> lock(m_membersMutex);
        const auto end = std::remove_if(m_members.begin(), m_members.end(), [&](const Entry &entry) {
            if (entry.member != member)
                return false;
            gone.push_back(entry);
            return true;
        });
        if (end == m_members.end())
            return;
        m_members.erase(end, m_members.end());
        renumberSpillLocked();
    }
    for (const Entry &entry : gone) {
        if (entry.spillIndex != NotSpilled)
            emit spillSelectionRemoved(entry.type, entry.number);
        emit controlGroupMemberRemoved(entry.type, entry.number);
    }
    emit controlGroupMemberDataChanged();
}

void ControlGroupChannel::addToSpillSelection(IControlGroupMember *member)
{
    if (!member)
        return;
    SpillMoves moves;
    {
        std::lock_guard<std::mutex> lock(m_membersMutex);
        const int spilledCount = spilledCountLocked();
        const int index = findLocked(m_members, member);
        // Strangers, members already spilled and a full selection are left as they are.
        if (index < 0 || m_members[index].spillIndex != NotSpilled || spilledCount >= SpillSelectionSize)
            return;
        // The member first takes the last index and is then sorted into list order. With A at 0, B
        // unspilled and C at 1, adding B gives it 2, and renumbering makes B 1 and C 2, announced
        // as an addition followed by the move 2 to 1.
        m_members[index].spillIndex = std::uint8_t(spilledCount);
        moves = renumberSpillLocked();
    }
    emit spillSelectionAdded(member);
    emitSpillMoves(moves);
    emit controlGroupMemberDataChanged();
}

void ControlGroupChannel::removeFromSpillSelection(IControlGroupMember *member)
{
    if (!member)
        return;
    {
        std::lock_guard<std::mutex> lock(m_membersMutex);
        const int index = findLocked(m_members, member);
        if (index < 0 || m_members[index].spillIndex == NotSpilled)
            return;
        // The member stays in the group and keeps its place in the list; it just gives up its
        // index, and the later ones move down.
        m_members[index].spillIndex = NotSpilled;
        renumberSpillLocked();
    }
    emit spillSelectionRemoved(member->memberChannelType(), member->channelNumber());
    emit controlGroupMemberDataChanged();
}

void ControlGroupChannel::setControlMode(ControlGroupControlMode mode)
{
    controlModeProperty.set(mode, false, EditOrigin);
}

bool ControlGroupChannel::applyControlMode(ControlGroupControlMode mode)
{
    // False means nothing was stored: the mode is neither of these two, or it is already set.
    if (mode != OrvennaCore::ControlGroup && mode != OrvennaCore::MuteGroup)
        return false;
    if (mode == m_controlMode.load())
        return false;
    // The fader moves to 0 dB while the fader is still free, so its observers see it.
    if (mode == OrvennaCore::MuteGroup)
        setFaderGain(0.0f);
    // From here on applyFaderGain refuses changes. Going back to control group mode does not move
    // the fader.
    m_controlMode.store(mode);
    return true;
}

ControlGroupControlMode ControlGroupChannel::controlMode() const
{
    return m_controlMode.load();
}

void ControlGroupChannel::moveMember(int fromIndex, int toIndex)
{
    SpillMoves moves;
    {
        std::lock_guard<std::mutex> lock(m_membersMutex);
        const int count = int(m_members.size());
        // An index outside the list, or a move onto itself, does nothing and sends no signal.
        if (fromIndex < 0 || toIndex < 0 || fromIndex >= count || toIndex >= count || fromIndex == toIndex)
            return;
        const auto from = m_members.begin() + fromIndex;
        const auto to = m_members.begin() + toIndex;
        // The members between the two places shift by one. In A, B, C, D, moving 0 to 2 gives B,
        // C, A, D, and moving 3 to 1 gives A, D, B, C.
        if (fromIndex < toIndex)
            std::rotate(from, from + 1, to + 1);
        else
            std::rotate(to, from, from + 1);
        // Spill indices follow the list order, so a reordering may change them too.
        moves = renumberSpillLocked();
    }
    emit memberMoved(fromIndex, toIndex);
    emitSpillMoves(moves);
    emit controlGroupMemberDataChanged();
}

std::vector<OrvennaCore::ControlGroupMemberRecord> ControlGroupChannel::memberList() const
{
    std::lock_guard<std::mutex> lock(m_membersMutex);
    std::vector<OrvennaCore::ControlGroupMemberRecord> records;
    records.reserve(m_members.size());
    for (const Entry &entry : m_members)
        records.push_back({entry.member->memberChannelType(), entry.member->channelNumber(),
                           entry.spillIndex != NotSpilled});
    return records;
}

QByteArray ControlGroupChannel::serializeMembers() const
{
    std::lock_guard<std::mutex> lock(m_membersMutex);
    QByteArray bytes;
    bytes.reserve(int(m_members.size()) * StoredRecordSize);
    // Records keep the list order. The spill index itself is not stored, just the flag, since
    // resolveMembers counts the indices up again in this order.
    for (const Entry &entry : m_members) {
        const quint32 key = memberKey(entry.member->channelNumber(), entry.member->memberChannelType(),
                                      entry.spillIndex != NotSpilled);
        // Lowest byte first, whatever the machine's byte order: the key 0x01020005 is written as
        // 05 00 02 01.
        for (int shift = 0; shift < 32; shift += 8)
            bytes.append(char((key >> shift) & 0xff));
    }
    return bytes;
}

namespace {

// A record naming no channel type or with a flag other than 0 and 1 is not ours.
class MalformedRecord : public std::exception
{
public:
    const char *what() const noexcept override { return "malformed control group member record"; }
};

} // namespace

void ControlGroupChannel::loadMembers(const QByteArray &bytes)
{
    std::lock_guard<std::mutex> lock(m_membersMutex);
    // Just the pending list is replaced; the live members stay until resolveMembers runs.
    m_pendingMembers.clear();
    try {
        // A trailing part of a record is ignored: with four-byte records, 10 bytes yield two.
        const int whole = bytes.size() / StoredRecordSize * StoredRecordSize;
        for (int offset = 0; offset < whole; offset += StoredRecordSize) {
            const auto byte = [&](int i) { return quint8(bytes.at(offset + i)); };
            // The mirror of serializeMembers: the bytes 05 00 02 01 read back as number 5, type 2,
            // spilled.
            const int type = byte(2);
            const int flag = byte(3);
            if (type > HighestChannelType || flag > 1)
                throw MalformedRecord();
            m_pendingMembers.push_back({ChannelType(type), ushort(byte(0) | (byte(1) << 8)), flag == 1});
        }
    } catch (const std::exception &) {
        // The exception ends the parse but not the load, and the records read before the malformed
        // one stay pending.
        qCWarning(coreLog, "Failure in control group member load");
    }
}

void ControlGroupChannel::dropUnstoredMembers()
{
    // The members are taken out under the lock and let go after it, because leaveControlGroup
    // calls removeMember, which locks the same mutex. That call then finds no entry, so no removal
    // signal is sent for them.
    std::vector<IControlGroupMember *> dropped;
    {
        std::lock_guard<std::mutex> lock(m_membersMutex);
        const auto stored = [&](IControlGroupMember *member) {
            return std::any_of(m_pendingMembers.begin(), m_pendingMembers.end(),
                               [&](const StoredEntry &entry) {
                                   return entry.type == member->memberChannelType() &&
                                          entry.number == member->channelNumber();
                               });
        };
        const auto end = std::remove_if(m_members.begin(), m_members.end(), [&](const Entry &entry) {
            if (stored(entry.member))
                return false;
            dropped.push_back(entry.member);
            return true;
        });
        m_members.erase(end, m_members.end());
    }
    for (IControlGroupMember *member : dropped)
        member->leaveControlGroup(this);
}

// The pending entries stay, so resolving twice gives the same members.
void ControlGroupChannel::resolveMembers(const IControlGroupChannelMemberResolver *resolver)
{
    if (!resolver)
        return;
    dropUnstoredMembers();
    std::vector<StoredEntry> pending;
    {
        std::lock_guard<std::mutex> lock(m_membersMutex);
        // Worked on as a copy, since the resolver and joinControlGroup are called without the
        // lock.
        pending = m_pendingMembers;
    }
    // With nothing stored, dropUnstoredMembers has already let the members go, so there is just
    // the change to announce.
    if (pending.empty()) {
        emit controlGroupMembersChanged();
        emit controlGroupMemberDataChanged();
        return;
    }
    std::vector<Entry> resolved;
    int spillCounter = 0;
    for (const StoredEntry &entry : pending) {
        IControlGroupMember *member = resolver->resolveMember(entry.type, entry.number);
        // Records without a channel to match, and one naming this group itself, are passed over.
        if (!member || isOwnMember(member))
            continue;
        bool joined = false;
        {
            std::lock_guard<std::mutex> lock(m_membersMutex);
            // Entered before joining, so that addMember neither announces the member nor spills it
            // by itself; the stored flag decides about that below.
            if (findLocked(m_members, member) < 0) {
                m_members.push_back(entryOf(member, NotSpilled));
                joined = true;
            }
        }
        // The group's addMember finds the member present and does nothing.
        if (joined)
            member->joinControlGroup(this);
        // Two records for the same channel make one member, and the first one's flag counts.
        if (findLocked(resolved, member) >= 0)
            continue;
        // The stored flags 1, 0, 1 give index 0, none and index 1. Flags beyond the size of the
        // selection are dropped while the member stays.
        const bool spilled = entry.inSpillSelection && spillCounter < SpillSelectionSize;
        resolved.push_back(entryOf(member, spilled ? std::uint8_t(spillCounter++) : NotSpilled));
    }
    std::vector<Entry> previous;
    {
        std::lock_guard<std::mutex> lock(m_membersMutex);
        previous.swap(m_members);
        m_members = resolved;
    }
    // A member that resolved to another object for the same channel is let go.
    for (const Entry &entry : previous) {
        const bool kept = std::any_of(resolved.begin(), resolved.end(),
                                      [&](const Entry &r) { return r.member == entry.member; });
        if (!kept)
            entry.member->leaveControlGroup(this);
    }
    emit controlGroupMemberDataChanged();
    emit controlGroupMembersChanged();
}

int ControlGroupChannel::memberCount() const
{
    std::lock_guard<std::mutex> lock(m_membersMutex);
    return int(m_members.size());
}

IControlGroupMember *ControlGroupChannel::memberAt(int index) const
{
    std::lock_guard<std::mutex> lock(m_membersMutex);
    // An index may go stale between memberCount and this call, so one out of range gives null
    // instead of a fault.
    if (index < 0 || index >= int(m_members.size()))
        return nullptr;
    return m_members[index].member;
}

std::uint8_t ControlGroupChannel::spillIndexAt(int index) const
{
    std::lock_guard<std::mutex> lock(m_membersMutex);
    if (index < 0 || index >= int(m_members.size()))
        return NotSpilled;
    return m_members[index].spillIndex;
}

ChannelType ControlGroupChannel::channelType() const
{
    return OrvennaCore::ControlGroupChannelType;
}

ChannelType ControlGroupChannel::memberChannelType() const
{
    return OrvennaCore::ControlGroupChannelType;
}

ChannelCopyProperties ControlGroupChannel::copyProperties() const
{
    return ChannelCopyProperties::forControlGroupChannel(controlMode());
}

void ControlGroupChannel::copyFrom(const ICopyableChannel *source, const ChannelCopyProperties &properties,
                                   ICopyLimitReporter *reporter)
{
    if (!source || isOwnFace(source))
        return;
    const auto *group = dynamic_cast<const ICopyableControlGroupChannel *>(source);
    // Members are copied just from another control group, and when the properties ask for them;
    // other sources go straight to the shared copy below.
    if (group && properties.controlGroupMembers.any()) {
        // Walked from the end, because a member that leaves closes its gap and would shift the
        // ones still to visit.
        for (int i = memberCount() - 1; i >= 0; --i) {
            if (IControlGroupMember *member = memberAt(i))
                member->leaveControlGroup(this);
        }
        const int count = group->memberCount();
        for (int i = 0; i < count; ++i) {
            IControlGroupMember *member = group->memberAt(i);
            if (!member || isOwnMember(member))
                continue;
            // Joining spills the member by itself while there is room, so the lines below bring it
            // in line with the source. Taking an unspilled one out at once leaves its index free
            // for the next.
            member->joinControlGroup(this);
            if (group->spillIndexAt(i) >= SpillSelectionSize)
                removeFromSpillSelection(member);
            else
                addToSpillSelection(member);
        }
    }
    Channel::copyFrom(source, properties, reporter);
}

// A mute group holds its fader at 0 dB: a request is refused and the views fall back.
float ControlGroupChannel::applyFaderGain(float gain)
{
    if (m_controlMode.load() == OrvennaCore::MuteGroup) {
        // Announced again just when the request differs from the gain shown; the returned 0 says
        // the fader did not move.
        if (Common::Detail::differs(gain, currentFaderGain()))
            faderGainProperty.announce(ReannounceOrigin);
        return 0.0f;
    }
    return Channel::applyFaderGain(gain);
}

float ControlGroupChannel::offsetFaderGain(float change)
{
    // A zero offset tells the caller that this fader took no part in the move.
    if (m_controlMode.load() == OrvennaCore::MuteGroup)
        return 0.0f;
    return Channel::offsetFaderGain(change);
}

QString ControlGroupChannel::defaultName() const
{
    // Channel numbers start at 0, so channel 0 is named CG 1.
    return QStringLiteral("CG %1").arg(channelNumber() + 1);
}

float ControlGroupChannel::defaultFaderGain() const
{
    // A group's gain is added to its members' gains, so 0 dB leaves them as they are, where the
    // minimum used by Channel would pull them down.
    return 0.0f;
}

void ControlGroupChannel::setDefaults()
{
    // The mode is reset first, because a mute group would refuse the fader default set by
    // Channel::setDefaults.
    controlModeProperty.set(OrvennaCore::ControlGroup, false, Common::DefaultsOrigin);
    Channel::setDefaults();
    {
        std::lock_guard<std::mutex> lock(m_membersMutex);
        // With nothing pending, dropUnstoredMembers lets the whole list go, and a later
        // resolveMembers cannot bring the old members back.
        m_pendingMembers.clear();
    }
    dropUnstoredMembers();
    // Finds work just for members added again in the meantime. The lock is released before the
    // calls, which take it themselves.
    for (;;) {
        IControlGroupMember *last = nullptr;
        {
            std::lock_guard<std::mutex> lock(m_membersMutex);
            if (m_members.empty())
                break;
            last = m_members.back().member;
        }
        // Removed here first, so the list shrinks even if the member does not know this group and
        // leaveControlGroup returns early.
        removeMember(last);
        last->leaveControlGroup(this);
    }
}

} // namespace Orvenna::Core
