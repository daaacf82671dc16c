/*
 * Turns taps on I/O sockets into a list of planned routes. A tap enters through select(), which
 * settles the device, then the socket range (addSocket, extendRange), then the other ends
 * (collectMatrixSockets or computeChannels), and last pairs the two in computeRoutes. The steps
 * share m_sockets, m_channels and m_matrixSockets, and each reads what the earlier ones left, so
 * their order matters. computeRoutes ends with routingModelChanged, which rebuilds the list of
 * routes that would replace an existing one. The setters store and signal without recomputing, so
 * a new value shapes the plan at the next tap.
 */
#include "ui/io/routing/RippleRouteData.h"

#include "ui/io/routing/Route.h"
#include "ui/io/routing/RouteListModel.h"
#include "ui/io/routing/RoutingRules.h"

#include "ui/UiLog.h"
#include "ui/channels/channels/Channel.h"
#include "ui/channels/console/ChannelBank.h"
#include "ui/channels/console/ChannelModel.h"
#include "ui/channels/console/ConsoleBanks.h"
#include "ui/channels/matrix/MatrixInput.h"
#include "ui/channels/matrix/MatrixInputModel.h"
#include "ui/io/iotree/CardModel.h"
#include "ui/io/iotree/IIODevice.h"
#include "ui/io/iotree/Port.h"
#include "ui/io/sockets/AbstractSocket.h"
#include "ui/io/sockets/AudioReceiver.h"
#include "ui/io/sockets/AudioSource.h"
#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/SenderSocket.h"

#include <QDebug>

namespace Orvenna::UI {

namespace {

// Tells whether the value really changed, so that the setters stay silent on a repeated value and
// two-way bindings do not loop.
template <typename Field, typename Value> bool changeField(Field &field, Value value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

// A null endpoint and one without a left socket are both refused; the right socket plays no part.
template <typename Socket> bool hasLeftSocket(const Socket *endpoint)
{
    return endpoint && endpoint->leftSocket();
}

// An insert has two ends: the flag chooses the send source or the return receiver as the one that
// must have a socket.
bool insertAccepts(const UserInterface::Insert *insert, bool send)
{
    if (!insert)
        return false;
    return send ? hasLeftSocket(insert->sendSource()) : hasLeftSocket(insert->returnReceiver());
}

} // namespace

RippleRouteData::RippleRouteData(QObject *parent)
    : QObject(parent), m_routingModel(new RoutingModel(this)),
      m_overwriteModel(new OverwritingRouteModel(this))
{
    // Connected in the constructor, so it runs ahead of slots connected later to the same signal,
    // and those find the overwrite list already matching the routes.
    connect(this, &RippleRouteData::routingModelChanged, this, &RippleRouteData::rebuildOverwrites);
    // Outside matrix routing the item names are channel names, so a channel change is passed on as
    // a name change.
    connect(this, &RippleRouteData::firstChannelChanged, this, &RippleRouteData::firstItemNameChanged);
    connect(this, &RippleRouteData::lastChannelChanged, this, &RippleRouteData::lastItemNameChanged);
}

void RippleRouteData::setRippleRoutingEnabled(bool enabled)
{
    if (changeField(m_rippleRoutingEnabled, enabled))
        emit rippleRoutingEnabledChanged();
}

void RippleRouteData::setAutoRoutingEnabled(bool enabled)
{
    if (changeField(m_autoRoutingEnabled, enabled))
        emit autoRoutingEnabledChanged();
}

void RippleRouteData::setRippleUnrouteEnabled(bool enabled)
{
    if (changeField(m_rippleUnrouteEnabled, enabled))
        emit rippleUnrouteEnabledChanged();
}

// The type decides which channels qualify, how many sockets a channel needs and where item names
// come from. Routes already planned keep the type they were made with.
void RippleRouteData::setRouteSelectionType(RouteSelectionTypeClass::RouteSelectionType type)
{
    if (changeField(m_routeSelectionType, type))
        emit routeSelectionTypeChanged();
}

void RippleRouteData::setBankModel(UserInterface::ConsoleBanks *banks)
{
    if (changeField(m_bankModel, banks))
        emit bankModelChanged();
}

void RippleRouteData::setMasterBank(UserInterface::ChannelBank *bank)
{
    if (changeField(m_masterBank, bank))
        emit masterBankChanged();
}

void RippleRouteData::setPinnedChannels(UserInterface::ChannelModel *channels)
{
    if (changeField(m_pinnedChannels, channels))
        emit pinnedChannelsChanged();
}

void RippleRouteData::setMatrixInputModel(UserInterface::MatrixInputModel *model)
{
    if (changeField(m_matrixInputModel, model))
        emit matrixInputModelChanged();
}

void RippleRouteData::setSelectedChannel(UserInterface::Channel *channel)
{
    if (changeField(m_selectedChannel, channel))
        emit selectedChannelChanged();
}

void RippleRouteData::setSelectedMatrixInputSocket(UserInterface::AbstractSocket *socket)
{
    if (changeField(m_selectedMatrixInputSocket, socket))
        emit selectedMatrixInputSocketChanged();
}

UserInterface::ConsoleBanks *RippleRouteData::bankModel() const
{
    return m_bankModel;
}

UserInterface::ChannelBank *RippleRouteData::masterBank() const
{
    return m_masterBank;
}

UserInterface::ChannelModel *RippleRouteData::pinnedChannels() const
{
    return m_pinnedChannels;
}

UserInterface::MatrixInputModel *RippleRouteData::matrixInputModel() const
{
    return m_matrixInputModel;
}

UserInterface::Channel *RippleRouteData::selectedChannel() const
{
    return m_selectedChannel;
}

UserInterface::AbstractSocket *RippleRouteData::selectedMatrixInputSocket() const
{
    return m_selectedMatrixInputSocket;
}

// This is the user's chosen channel, also when m_channels is empty or begins with a later channel
// because the chosen one does not accept the route type.
UserInterface::Channel *RippleRouteData::firstChannel() const
{
    return m_selectedChannel;
}

// The list holds guarded pointers, so the result is also null when the socket at that end has been
// destroyed.
UserInterface::AbstractSocket *RippleRouteData::firstSocket() const
{
    return m_sockets.isEmpty() ? nullptr : m_sockets.first().data();
}

UserInterface::AbstractSocket *RippleRouteData::lastSocket() const
{
    return m_sockets.isEmpty() ? nullptr : m_sockets.last().data();
}

QString RippleRouteData::firstSocketName() const
{
    const UserInterface::AbstractSocket *socket = firstSocket();
    return socket ? socket->fullName() : QString();
}

QString RippleRouteData::lastSocketName() const
{
    const UserInterface::AbstractSocket *socket = lastSocket();
    return socket ? socket->fullName() : QString();
}

// Taken from the channels computeChannels() gathered, so it is null until a tap has found at least
// one.
UserInterface::Channel *RippleRouteData::lastChannel() const
{
    return m_channels.isEmpty() ? nullptr : m_channels.last().data();
}

// For matrix routing the item is a matrix input socket; for the other types it is the selected
// channel. Without one the name is empty.
QString RippleRouteData::firstItemName() const
{
    if (m_routeSelectionType == RouteSelectionTypeClass::MatrixInputRoute) {
        const UserInterface::AbstractSocket *socket =
            m_matrixSockets.isEmpty() ? nullptr : m_matrixSockets.first();
        return socket ? socket->name() : QString();
    }
    return m_selectedChannel ? m_selectedChannel->name() : QString();
}

QString RippleRouteData::lastItemName() const
{
    if (m_routeSelectionType == RouteSelectionTypeClass::MatrixInputRoute) {
        const UserInterface::AbstractSocket *socket =
            m_matrixSockets.isEmpty() ? nullptr : m_matrixSockets.last();
        return socket ? socket->name() : QString();
    }
    const UserInterface::Channel *channel = lastChannel();
    return channel ? channel->name() : QString();
}

// Destroyed sockets are left out, so the result can be shorter than m_sockets; the order is kept.
QList<UserInterface::AbstractSocket *> RippleRouteData::socketList() const
{
    QList<UserInterface::AbstractSocket *> sockets;
    for (const QPointer<UserInterface::AbstractSocket> &socket : m_sockets) {
        if (socket)
            sockets.append(socket);
    }
    return sockets;
}

QList<UserInterface::Channel *> RippleRouteData::channelList() const
{
    QList<UserInterface::Channel *> channels;
    for (const QPointer<UserInterface::Channel> &channel : m_channels) {
        if (channel)
            channels.append(channel);
    }
    return channels;
}

// The null test matters: a guarded pointer whose socket was destroyed equals null, so a null
// argument could otherwise count as contained.
bool RippleRouteData::contains(UserInterface::AbstractSocket *socket) const
{
    return socket && m_sockets.contains(socket);
}

void RippleRouteData::senderSelected(UserInterface::AbstractSocket *socket, QObject *port, QObject *device)
{
    select(socket, port, device, RouteSelectionModeClass::SelectSender);
}

void RippleRouteData::receiverSelected(UserInterface::AbstractSocket *socket, QObject *port, QObject *device)
{
    select(socket, port, device, RouteSelectionModeClass::SelectReceiver);
}

// Empties the range and the channels and withdraws readiness. m_device, m_port and the selection
// mode stay, so the next tap on the same device passes the device check in select(). The lists are
// cleared before their signals go out, so listeners read the empty state.
void RippleRouteData::clearData()
{
    m_sockets.clear();
    emit firstSocketNameChanged();
    emit lastSocketNameChanged();
    emit firstSocketChanged();
    emit lastSocketChanged();
    emit rippleRouteListChanged();
    m_channels.clear();
    emit firstChannelChanged();
    emit lastChannelChanged();
    m_selectionReady = false;
    emit selectionReadyChanged();
}

// Handles one tap. With ripple routing on, taps on one device build up a range; with it off, each
// tap starts over and takes as many sockets as the selected channel needs.
void RippleRouteData::select(UserInterface::AbstractSocket *socket, QObject *port, QObject *device,
                             RouteSelectionModeClass::RouteSelectionMode mode)
{
    if (!socket)
        return;
    // Stored first because deviceSockets(), used by the steps below, chooses receivers or senders
    // by it.
    m_selectionMode = mode;
    auto *tapped = qobject_cast<UserInterface::IIODevice *>(device);
    // Without a device (or after it went) nothing of an earlier selection is kept.
    if (!tapped || tapped != m_device) {
        clearData();
        m_device = tapped;
        // A port object of another type becomes null here, and computeRoutes() then plans no
        // partner routes.
        m_port = qobject_cast<UserInterface::Port *>(port);
    }
    if (!m_sockets.isEmpty() && m_sockets.first() == socket) {
        // Tapping the starting socket again cancels the selection.
        clearData();
        return;
    }
    int extra = 0;
    // The range is made from this one tap. If the channel needs 2 sockets, extra is 1, and
    // extendRange() adds the next socket on the device. With ripple routing on, the taps set the
    // length and extra stays 0.
    if (!m_rippleRoutingEnabled) {
        clearData();
        extra = RoutingRules::numberOfSocketsRequiredByChannel(m_routeSelectionType, currentDeviceType(),
                                                               m_selectedChannel) -
                1;
    }
    addSocket(socket);
    extendRange(extra);
    if (m_routeSelectionType == RouteSelectionTypeClass::MatrixInputRoute)
        collectMatrixSockets();
    else
        computeChannels();
    computeRoutes();
}

// Two lifetimes are checked: the wrapper may be destroyed, or it may outlive the core device it
// stands for. Either way the result is null.
UserInterface::IIODevice *RippleRouteData::currentDevice() const
{
    return m_device && !m_device->coreDevice().expired() ? m_device.data() : nullptr;
}

// 0 when no device is usable; the value goes to RoutingRules, so those calls must cope with it.
int RippleRouteData::currentDeviceType() const
{
    const UserInterface::IIODevice *device = currentDevice();
    return device ? device->deviceType() : 0;
}

// The order of this list is the order ranges follow. Without a usable device or its cards it is
// empty.
QList<UserInterface::AbstractSocket *> RippleRouteData::deviceSockets() const
{
    const UserInterface::IIODevice *device = currentDevice();
    const UserInterface::CardModel *cards = device ? device->cards() : nullptr;
    if (!cards)
        return {};
    return m_selectionMode == RouteSelectionModeClass::SelectReceiver ? cards->shownReceiverSockets()
                                                                      : cards->shownSenderSockets();
}

void RippleRouteData::addSocket(UserInterface::AbstractSocket *socket)
{
    // A new socket is put at the end even if others lie between; extendRange() fills the gap
    // afterwards.
    if (!m_sockets.contains(socket)) {
        appendSocket(socket);
        return;
    }
    // A tap inside the range shrinks it to end there.
    UserInterface::AbstractSocket *first = firstSocket();
    // The first socket was read beforehand because clearData() empties the list. With a range of
    // sockets 3 to 6 and a tap on 5, the list becomes 3, 5 here and 3, 4, 5 after extendRange().
    clearData();
    appendSocket(first);
    appendSocket(socket);
}

void RippleRouteData::appendSocket(UserInterface::AbstractSocket *socket)
{
    m_sockets.append(socket);
    // The start changes only when the list was empty; the end changes with every socket appended.
    if (m_sockets.size() == 1) {
        emit firstSocketNameChanged();
        emit firstSocketChanged();
    }
    emit lastSocketNameChanged();
    emit lastSocketChanged();
}

// Returns the two ends in device order, so a range can be tapped backwards: socket 7 and then
// socket 4 gives 4, 7. If just one is on the device, that one comes first; if neither is, the
// given order stays.
std::pair<UserInterface::AbstractSocket *, UserInterface::AbstractSocket *>
RippleRouteData::orderByOccurrence(UserInterface::AbstractSocket *a, UserInterface::AbstractSocket *b) const
{
    for (UserInterface::AbstractSocket *socket : deviceSockets()) {
        if (socket == a)
            return {a, b};
        if (socket == b)
            return {b, a};
    }
    qCDebug(uiLog).noquote() << Q_FUNC_INFO << "Could not locate starting socket";
    return {a, b};
}

// Replaces the tapped sockets by an unbroken run of the device's sockets from the first end to the
// last, plus extra ones after it.
void RippleRouteData::extendRange(int extra)
{
    // Both ends must be read before the clear below, since they come from m_sockets.
    const auto [first, last] = orderByOccurrence(firstSocket(), lastSocket());
    m_sockets.clear();
    const QList<UserInterface::AbstractSocket *> device = deviceSockets();
    // lastIndexOf gives -1 for a socket that is not shown, and the run then starts at index 0. A
    // socket shown twice starts the run at its later place.
    const int start = std::max(0, int(device.lastIndexOf(first)));
    bool lastMet = false;
    int position = start;
    for (; position < device.size(); ++position) {
        m_sockets.append(device.at(position));
        if (device.at(position) == last) {
            lastMet = true;
            break;
        }
    }
    // The last end was not met, so no extra sockets are added. Beyond this point last is known to
    // be in the device list, and the last->type() call below relies on that.
    if (!lastMet) {
        emit firstSocketChanged();
        emit lastSocketChanged();
        emit rippleRouteListChanged();
        return;
    }
    // A signal generator can feed several inputs, so it is repeated instead of moving on to its
    // neighbour. Other sockets continue from position: with last at index 5 and extra 1, index 6
    // is added. At the end of the device the range just stays shorter.
    for (int step = 1; step <= extra; ++step) {
        if (last->type() == UserInterface::SocketTypeClass::SignalGenerator)
            m_sockets.append(last);
        else if (position + step < device.size())
            m_sockets.append(device.at(position + step));
    }
    emit rippleRouteListChanged();
    emit firstSocketChanged();
    emit lastSocketChanged();
}

// Gathers one matrix input socket per selected I/O socket, beginning at the chosen input: 3
// sockets and a choice in row 4 give rows 4, 5 and 6. If the rows run out, the list is shorter.
void RippleRouteData::collectMatrixSockets()
{
    m_matrixSockets.clear();
    if (m_matrixInputModel) {
        const int rows = m_matrixInputModel->rowCount();
        // Row 0 is used when no input is chosen or none matches.
        int start = 0;
        for (int row = 0; row < rows; ++row) {
            const UserInterface::MatrixInput *input = m_matrixInputModel->itemAt(row);
            if (input && m_selectedMatrixInputSocket &&
                input->matrixInputSocket() == m_selectedMatrixInputSocket)
                start = row;
        }
        for (int row = start; row < rows && m_matrixSockets.size() < m_sockets.size(); ++row) {
            if (const UserInterface::MatrixInput *input = m_matrixInputModel->itemAt(row))
                m_matrixSockets.append(input->matrixInputSocket());
        }
    }
    // Matrix routing does not pass through computeChannels(), whose channel signals announce the
    // names for the other types, so they are announced here.
    emit firstItemNameChanged();
    emit lastItemNameChanged();
}

// Says whether a channel can take part in the current type of route. computeChannels() passes over
// a refused channel and goes on to the next.
bool RippleRouteData::acceptsRoute(const UserInterface::Channel *channel) const
{
    if (!channel)
        return false;
    switch (m_routeSelectionType) {
    case RouteSelectionTypeClass::InputRoute:
        return channel->stripType() == OrvennaTypes::StripTypeInput;
    case RouteSelectionTypeClass::OutputRoute:
        // The output must exist and have a left socket, or there would be nothing to route from.
        return channel->output() && hasLeftSocket(channel->output()->audioSource());
    case RouteSelectionTypeClass::PreInsertSendRoute:
    // Send and return share a branch; the comparison tells insertAccepts() which end to look at.
    case RouteSelectionTypeClass::PreInsertReturnRoute:
        return insertAccepts(channel->preInsert(),
                             m_routeSelectionType == RouteSelectionTypeClass::PreInsertSendRoute);
    case RouteSelectionTypeClass::RecordingInsertSendRoute:
    case RouteSelectionTypeClass::RecordingInsertReturnRoute:
        return insertAccepts(channel->recordingInsert(),
                             m_routeSelectionType == RouteSelectionTypeClass::RecordingInsertSendRoute);
    case RouteSelectionTypeClass::PostInsertSendRoute:
    case RouteSelectionTypeClass::PostInsertReturnRoute:
        return insertAccepts(channel->postInsert(),
                             m_routeSelectionType == RouteSelectionTypeClass::PostInsertSendRoute);
    // select() sends matrix routing to collectMatrixSockets(), so a normal tap does not reach this
    // branch.
    case RouteSelectionTypeClass::MatrixInputRoute:
        qCDebug(uiLog) << "Matrix routing not handled yet";
        return false;
    case RouteSelectionTypeClass::SideChainRoute:
        // Needs both a keyed dynamics unit and its side chain; a channel without either is passed
        // over.
        return channel->keyedDynamics() && channel->keyedDynamics()->sideChain();
    default:
        return false;
    }
}

// Collects channels from the selected one onwards until their socket needs cover the range. The
// banks are searched first, then the master bank, then the pinned channels; a later source is
// tried only if the earlier ones gave no channel.
void RippleRouteData::computeChannels()
{
    m_channels.clear();
    const int need = m_sockets.size();
    int taken = 0;
    const int deviceType = currentDeviceType();
    // taken counts sockets, not channels. For 3 sockets and channels needing 2 each, two channels
    // are taken and taken ends at 4; computeRoutes() then gives the second channel one socket.
    auto offer = [&](UserInterface::Channel *channel) {
        if (!acceptsRoute(channel))
            return;
        m_channels.append(channel);
        taken += RoutingRules::numberOfSocketsRequiredByChannel(m_routeSelectionType, deviceType, channel);
    };
    if (m_selectedChannel) {
        int index = m_selectedChannel->indexInBank();
        if (m_bankModel) {
            // Channels are dealt across bank boundaries.
            for (int b = m_bankModel->bankIndexOfChannel(m_selectedChannel);
                 b >= 0 && b < m_bankModel->count() && taken < need; ++b) {
                const UserInterface::ChannelBank *bank = m_bankModel->bankAt(b);
                for (int slot = std::max(index, 0); bank && slot < bank->rowCount() && taken < need; ++slot)
                    offer(bank->channelAt(slot));
                // Only the starting bank is entered in the middle; the following ones are read
                // from their first slot.
                index = 0;
            }
        }
        if (m_channels.isEmpty() && m_masterBank && m_masterBank->contains(m_selectedChannel)) {
            for (int slot = std::max(index, 0); slot < m_masterBank->rowCount() && taken < need; ++slot)
                offer(m_masterBank->channelAt(slot));
        }
        // containsChannel() is asked first so that indexOf() below gives a real row to start from.
        if (m_channels.isEmpty() && m_pinnedChannels &&
            m_pinnedChannels->containsChannel(m_selectedChannel)) {
            for (int row = m_pinnedChannels->indexOf(m_selectedChannel);
                 row < m_pinnedChannels->length() && taken < need; ++row)
                offer(m_pinnedChannels->channel(row));
        }
    }
    emit lastChannelChanged();
    emit firstChannelChanged();
}

// Rebuilds the plan in one of three forms: matrix inputs paired with sockets, bare sockets to
// unroute, or channel sockets paired with the range. The old routes are cleared first, so an empty
// range leaves an empty plan.
void RippleRouteData::computeRoutes()
{
    clearRoutes();
    const QList<UserInterface::AbstractSocket *> sockets = socketList();
    if (m_routeSelectionType == RouteSelectionTypeClass::MatrixInputRoute) {
        // Paired by position until the shorter list ends, so surplus sockets get no route.
        for (int i = 0; i < m_matrixSockets.size() && i < sockets.size(); ++i)
            appendRoute(nullptr, m_matrixSockets.at(i), sockets.at(i), m_routeSelectionType, m_selectionMode);
    } else if (m_rippleUnrouteEnabled) {
        // Unrouting needs no other end, so these routes carry the selected socket alone.
        for (UserInterface::AbstractSocket *socket : sockets)
            appendRoute(nullptr, nullptr, socket, m_routeSelectionType, m_selectionMode);
    } else {
        const int deviceType = currentDeviceType();
        const UserInterface::Port *port = m_port;
        // Partner routes need the option, a live port and a device type the rules allow; if one is
        // missing, just the direct routes are planned.
        const bool pair = m_autoRoutingEnabled && port &&
                          RoutingRules::autoRoutingAllowedForDevice(m_routeSelectionType, deviceType);
        // Runs on across channels, unlike k, so each socket of the range is used once: with two
        // channels needing 2 each, sockets 0 and 1 go to the first, 2 and 3 to the second.
        int j = 0;
        for (UserInterface::Channel *channel : channelList()) {
            const QList<UserInterface::AbstractSocket *> channelSockets =
                RoutingRules::channelSocketsForRouteSelectionType(channel, m_routeSelectionType, deviceType);
            const int needed =
                RoutingRules::numberOfSocketsRequiredByChannel(m_routeSelectionType, deviceType, channel);
            // Three limits apply: what the channel needs, the sockets it really has, and what is
            // left of the range.
            for (int k = 0; k < needed && k < channelSockets.size() && j < sockets.size(); ++k, ++j) {
                UserInterface::AbstractSocket *picked = sockets.at(j);
                appendRoute(m_selectedChannel, channelSockets.at(k), picked, m_routeSelectionType,
                            m_selectionMode);
                if (!pair)
                    continue;
                // The partner lies in the other direction: a picked receiver leads to a sender and
                // the reverse. The cast gives both branches the common base type.
                UserInterface::AbstractSocket *partner =
                    m_selectionMode == RouteSelectionModeClass::SelectReceiver
                        ? static_cast<UserInterface::AbstractSocket *>(port->findSenderForReceiverSocket(
                              qobject_cast<UserInterface::ReceiverSocket *>(picked)))
                        : port->findReceiverForSenderSocket(
                              qobject_cast<UserInterface::SenderSocket *>(picked));
                // Planned right after its direct route, with the opposite mode and the matching
                // route type, so both directions are handled together.
                appendRoute(nullptr,
                            RoutingRules::autoRouteSocketForChannelSocket(channel, channelSockets.at(k),
                                                                          m_routeSelectionType, deviceType),
                            partner, RoutingRules::autoRouteTypeForRouteType(m_routeSelectionType),
                            RouteSelectionModeClass::opposite(m_selectionMode));
            }
        }
    }
    // Readiness is only raised here; clearData() is what lowers it.
    if (m_routingModel->rowCount() > 0) {
        m_selectionReady = true;
        emit selectionReadyChanged();
    }
    // Sent for an empty plan too, because rebuildOverwrites() must drop entries that point to the
    // old routes before the event loop deletes them.
    emit routingModelChanged();
}

Route *RippleRouteData::appendRoute(UserInterface::Channel *channel,
                                    UserInterface::AbstractSocket *channelSocket,
                                    UserInterface::AbstractSocket *selection,
                                    RouteSelectionTypeClass::RouteSelectionType type,
                                    RouteSelectionModeClass::RouteSelectionMode mode)
{
    // This object is the parent, so routes still in the model are deleted with it. The fields are
    // set before the append so that a view sees a complete row.
    auto *route = new Route(this);
    route->setChannel(channel);
    route->setChannelSocket(channelSocket);
    route->setSocketSelection(selection);
    route->setRouteType(type);
    route->setSelectionMode(mode);
    m_routingModel->append(route);
    return route;
}

void RippleRouteData::clearRoutes()
{
    // A view may still read the old routes while it handles the reset; they go with the event loop.
    for (int row = 0; row < m_routingModel->rowCount(); ++row) {
        if (Route *route = m_routingModel->routeAt(row))
            route->deleteLater();
    }
    // Comes after the loop, since the loop needs the model to reach the old routes.
    m_routingModel->clear();
}

// Lists the planned routes that would take a receiver away from another sender. The entries are
// the same Route objects as in the routing model, not copies.
void RippleRouteData::rebuildOverwrites()
{
    m_overwriteModel->clear();
    // The list is already empty at this point, so picking senders leaves no entries from an
    // earlier receiver selection.
    if (m_selectionMode != RouteSelectionModeClass::SelectReceiver)
        return;
    for (int row = 0; row < m_routingModel->rowCount(); ++row) {
        Route *route = m_routingModel->routeAt(row);
        UserInterface::ReceiverSocket *receiver = RoutingRules::receiverSocketForRoute(route);
        UserInterface::SenderSocket *sender = RoutingRules::senderSocketForRoute(route);
        // A receiver that is free, or already fed by this very sender, loses nothing and is not
        // listed. Routes without both ends, such as a partner route with no partner found, are
        // left out too.
        if (receiver && sender && receiver->isRouted() && !receiver->isRoutedTo(sender))
            m_overwriteModel->append(route);
    }
}

} // namespace Orvenna::UI
