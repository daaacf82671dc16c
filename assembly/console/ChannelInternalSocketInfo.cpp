/*
 * Answers for a channel's internal sockets: their numbers, names and part in a recall. Most
 * answers are read from the current channel at each call, so setChannel has to come first; until
 * then, and again once the channel is deleted, numbers are 0 and names empty. Socket numbers build
 * on the channel's address number, while display and scope questions use its channel number. Scope
 * questions about routes meet in routeKindInScope, which picks the scope manager's method for the
 * kind.
 */
#include "assembly/console/ChannelInternalSocketInfo.h"

#include "assembly/scopes/IScopeManager.h"

#include "model/QueuedCallBatch.h"
#include "model/channels/IChannel.h"

namespace OrvennaCore {

ChannelInternalSocketInfo::ChannelInternalSocketInfo(std::shared_ptr<IScopeManager> scopeManager,
                                                     int channelType, QObject *parent)
    : IInternalSocketInfo(parent), m_scopeManager(std::move(scopeManager)), m_channelType(channelType)
{}

int ChannelInternalSocketInfo::channelType() const
{
    return m_channelType;
}

IChannel *ChannelInternalSocketInfo::channel() const
{
    return m_channel;
}

void ChannelInternalSocketInfo::setChannel(IChannel *channel)
{
    // The old link goes first, otherwise a replaced channel would still report its renames here.
    // On the first call the connection is empty and disconnecting it does nothing.
    QObject::disconnect(m_nameConnection);
    m_nameConnection = {};
    m_channel = channel;
    if (!channel)
        return;
    // A recall renames the channel off this thread: the name arrives with the other changes of its pass.
    if (!m_changes)
        m_changes = new Orvenna::Core::QueuedCallBatch(this, Orvenna::Core::QueuedCallBatch::threadQueue());
    m_nameConnection =
        m_changes->relayAcross(channel, &IChannel::nameChanged, this, &IInternalSocketInfo::nameChanged);
}

namespace {

constexpr int SoloChannelTypeCode = 5;
constexpr int RightMode = 2;
constexpr int CentreMode = 4;
constexpr int DuckerKind = 11;

// Offsets of the left, right and centre sockets of each kind within the channel's 30 numbers.
struct KindOffsets
{
    int kind;
    int left;
    int right;
    int centre;
};

// Kinds 0 and 8 share their numbers, and both give the centre the left socket's number. The other
// kinds have a separate centre socket, placed after the left and right pairs.
constexpr KindOffsets ChannelKindOffsets[] = {{0, 0, 1, 0},     {8, 0, 1, 0},    {1, 2, 3, 15},
                                              {2, 4, 5, 16},    {3, 6, 7, 17},   {4, 8, 9, 18},
                                              {12, 10, 11, 19}, {13, 12, 13, 20}};

// Mono, Left and SideChain (a key input's side) read the left column.
int sideOffset(const KindOffsets &offsets, int mode)
{
    if (mode == RightMode)
        return offsets.right;
    return mode == CentreMode ? offsets.centre : offsets.left;
}

} // namespace

quint16 ChannelInternalSocketInfo::socketNumber(int kind, int mode) const
{
    if (!m_channel)
        return 0;
    // This kind has one fixed pair of numbers, the same for each channel, so it must be handled
    // before the channel's own range is worked out.
    if (kind == DuckerKind)
        return quint16(mode == RightMode ? 30501 : 30500);
    // Each address owns a block of 30 numbers. Address 2 starts at 60, so kind 3 gives 66 for
    // left, 67 for right (mode 2) and 77 for centre (mode 4). A kind missing from the table gives
    // 0.
    const int base = 30 * m_channel->addressNumber();
    for (const auto &offsets : ChannelKindOffsets) {
        if (offsets.kind == kind)
            return quint16(base + sideOffset(offsets, mode));
    }
    return 0;
}

quint16 ChannelInternalSocketInfo::ownerNumber() const
{
    return m_channel ? m_channel->addressNumber() : 0;
}

QString ChannelInternalSocketInfo::name(int kind) const
{
    if (!m_channel)
        return {};
    // Kind 8 has the same socket numbers as kind 0, so the prefix tells the two apart: a channel
    // named Vocal reads "No Vocal".
    return kind == 8 ? QStringLiteral("No ") + m_channel->name() : m_channel->name();
}

quint16 ChannelInternalSocketInfo::displayNumber() const
{
    return m_channel ? m_channel->channelNumber() : 0;
}

int ChannelInternalSocketInfo::category(int) const
{
    // Depends on the type given at construction, so it is valid even before a channel is set.
    return m_channelType == SoloChannelTypeCode ? 2 : 1;
}

bool ChannelInternalSocketInfo::routeKindInScope(int kind, quint64 snapshotId) const
{
    // With no manager or no channel there is nothing to restrict the route, so it counts as in
    // scope.
    if (!m_scopeManager || !m_channel)
        return true;
    const int number = m_channel->channelNumber();
    switch (kind) {
    case 0:
        return m_scopeManager->isInputRouteInScope(m_channelType, number, snapshotId);
    case 1:
        return m_scopeManager->isOutputRouteInScope(m_channelType, number, snapshotId);
    case 2:
        return m_scopeManager->isPreInsertRouteInScope(m_channelType, number, snapshotId);
    case 3:
        return m_scopeManager->isPostInsertRouteInScope(m_channelType, number, snapshotId);
    case 4:
        return m_scopeManager->isKeyInputRouteInScope(m_channelType, number, snapshotId);
    default:
        return true;
    }
}

bool ChannelInternalSocketInfo::isRouteInScope(int kind, quint64 snapshotId) const
{
    // Only kinds 1 to 3 are looked up here. Kinds 0 and 4 are reported in scope, although
    // isRecalled does ask the scope manager about them.
    if (kind < 1 || kind > 3)
        return true;
    return routeKindInScope(kind, snapshotId);
}

bool ChannelInternalSocketInfo::isRecalled(int kind, quint64 snapshotId,
                                           const std::function<bool()> &predicate) const
{
    // For these kinds the scope decides alone and the predicate is not called.
    if (m_channel && kind >= 0 && kind <= 4)
        return routeKindInScope(kind, snapshotId);
    // These kinds are not recalled while a channel is set. What remains, such as kind 12 or a call
    // without a channel, is left to the predicate, and a missing predicate means yes.
    if (m_channel && (kind == 8 || kind == DuckerKind || kind == 13))
        return false;
    return !predicate || predicate();
}

} // namespace OrvennaCore
