/*
 * Keeps the state of a routing selection for a view and plans it as a list of Route objects.
 * Settings come in through the property setters and taps through senderSelected and
 * receiverSelected; results go out through read-only properties and the two route models. Banks,
 * channels, sockets, device and port are held by QPointer, so one that was there in an earlier
 * call may read null in the next. The two models are fixed for the life of the object, and only
 * their contents change.
 */
#pragma once

#include "ui/io/routing/RouteSelectionTypeClass.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace UserInterface {
class AbstractSocket;
class Channel;
class ChannelBank;
class ChannelModel;
class ConsoleBanks;
class IIODevice;
class MatrixInputModel;
class Port;
} // namespace UserInterface

namespace Orvenna::UI {

class OverwritingRouteModel;
class Route;
class RoutingModel;

// Turns the sockets tapped in the routing view into planned routes: in single mode one tap takes as many
// consecutive sockets as the selected channel needs; in ripple mode a first and a last tap take the range
// between them, dealt out over the selected channel and the channels after it in the bank layout.
class RippleRouteData : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool rippleRoutingEnabled READ rippleRoutingEnabled WRITE setRippleRoutingEnabled NOTIFY
                   rippleRoutingEnabledChanged)
    Q_PROPERTY(bool autoRoutingEnabled READ autoRoutingEnabled WRITE setAutoRoutingEnabled NOTIFY
                   autoRoutingEnabledChanged)
    Q_PROPERTY(bool rippleUnrouteEnabled READ rippleUnrouteEnabled WRITE setRippleUnrouteEnabled NOTIFY
                   rippleUnrouteEnabledChanged)
    Q_PROPERTY(bool selectionReady READ selectionReady NOTIFY selectionReadyChanged)
    Q_PROPERTY(Orvenna::UI::RouteSelectionTypeClass::RouteSelectionType routeSelectionType READ
                   routeSelectionType WRITE setRouteSelectionType NOTIFY routeSelectionTypeChanged)
    Q_PROPERTY(
        UserInterface::ConsoleBanks *bankModel READ bankModel WRITE setBankModel NOTIFY bankModelChanged)
    Q_PROPERTY(
        UserInterface::ChannelBank *masterBank READ masterBank WRITE setMasterBank NOTIFY masterBankChanged)
    Q_PROPERTY(UserInterface::ChannelModel *pinnedChannels READ pinnedChannels WRITE setPinnedChannels NOTIFY
                   pinnedChannelsChanged)
    Q_PROPERTY(UserInterface::MatrixInputModel *matrixInputModel READ matrixInputModel WRITE
                   setMatrixInputModel NOTIFY matrixInputModelChanged)
    Q_PROPERTY(UserInterface::Channel *selectedChannel READ selectedChannel WRITE setSelectedChannel NOTIFY
                   selectedChannelChanged)
    Q_PROPERTY(UserInterface::AbstractSocket *selectedMatrixInputSocket READ selectedMatrixInputSocket WRITE
                   setSelectedMatrixInputSocket NOTIFY selectedMatrixInputSocketChanged)
    Q_PROPERTY(UserInterface::AbstractSocket *firstSocket READ firstSocket NOTIFY firstSocketChanged)
    Q_PROPERTY(UserInterface::AbstractSocket *lastSocket READ lastSocket NOTIFY lastSocketChanged)
    Q_PROPERTY(QString firstSocketName READ firstSocketName NOTIFY firstSocketNameChanged)
    Q_PROPERTY(QString lastSocketName READ lastSocketName NOTIFY lastSocketNameChanged)
    Q_PROPERTY(UserInterface::Channel *firstChannel READ firstChannel NOTIFY firstChannelChanged)
    Q_PROPERTY(UserInterface::Channel *lastChannel READ lastChannel NOTIFY lastChannelChanged)
    Q_PROPERTY(QString firstItemName READ firstItemName NOTIFY firstItemNameChanged)
    Q_PROPERTY(QString lastItemName READ lastItemName NOTIFY lastItemNameChanged)
    Q_PROPERTY(Orvenna::UI::RoutingModel *routingModel READ routingModel NOTIFY routingModelChanged)
    Q_PROPERTY(Orvenna::UI::OverwritingRouteModel *overwriteModel READ overwriteModel CONSTANT)

public:
    explicit RippleRouteData(QObject *parent = nullptr);

    bool rippleRoutingEnabled() const { return m_rippleRoutingEnabled; }
    void setRippleRoutingEnabled(bool enabled);
    bool autoRoutingEnabled() const { return m_autoRoutingEnabled; }
    void setAutoRoutingEnabled(bool enabled);
    bool rippleUnrouteEnabled() const { return m_rippleUnrouteEnabled; }
    void setRippleUnrouteEnabled(bool enabled);
    // Has no setter: a view can read and watch this value, but only the class itself can change
    // it.
    bool selectionReady() const { return m_selectionReady; }
    RouteSelectionTypeClass::RouteSelectionType routeSelectionType() const { return m_routeSelectionType; }
    void setRouteSelectionType(RouteSelectionTypeClass::RouteSelectionType type);
    // The getters that read a QPointer cannot be written inline here. Turning a QPointer into a
    // plain pointer needs the full type, and this header only forward declares those types.
    UserInterface::ConsoleBanks *bankModel() const;
    void setBankModel(UserInterface::ConsoleBanks *banks);
    UserInterface::ChannelBank *masterBank() const;
    void setMasterBank(UserInterface::ChannelBank *bank);
    UserInterface::ChannelModel *pinnedChannels() const;
    void setPinnedChannels(UserInterface::ChannelModel *channels);
    UserInterface::MatrixInputModel *matrixInputModel() const;
    void setMatrixInputModel(UserInterface::MatrixInputModel *model);
    UserInterface::Channel *selectedChannel() const;
    void setSelectedChannel(UserInterface::Channel *channel);
    UserInterface::AbstractSocket *selectedMatrixInputSocket() const;
    void setSelectedMatrixInputSocket(UserInterface::AbstractSocket *socket);

    UserInterface::AbstractSocket *firstSocket() const;
    UserInterface::AbstractSocket *lastSocket() const;
    // The names have change signals of their own, so a new text can be announced while firstSocket
    // and lastSocket still return the same objects.
    QString firstSocketName() const;
    QString lastSocketName() const;
    UserInterface::Channel *firstChannel() const;
    UserInterface::Channel *lastChannel() const;
    QString firstItemName() const;
    QString lastItemName() const;
    // The pointer is set once at construction, so a routingModelChanged signal can never mean that
    // a different model object is in place.
    RoutingModel *routingModel() const { return m_routingModel; }
    // Declared CONSTANT as a property, so a binding on the pointer is not evaluated again. Follow
    // the model's own countChanged instead, which it emits after each append and each clear.
    OverwritingRouteModel *overwriteModel() const { return m_overwriteModel; }

    // The selected sockets in order (a signal generator output may stand twice).
    QList<UserInterface::AbstractSocket *> socketList() const;
    // Gives plain pointers although m_channels holds weak ones. They carry no protection against
    // deletion, so use them at once and do not store them.
    QList<UserInterface::Channel *> channelList() const;

    // A QML binding that calls this is not evaluated again when the selection changes, because the
    // call itself has no notify signal. The binding must also read a property that does notify.
    Q_INVOKABLE bool contains(UserInterface::AbstractSocket *socket) const;
    // The device is the one the socket was tapped on; paired routes find their partner on the port.
    Q_INVOKABLE void senderSelected(UserInterface::AbstractSocket *socket, QObject *port, QObject *device);
    // Port and device arrive as plain QObject pointers, while m_port and m_device are typed. They
    // need a cast before they can be stored, and a checked cast gives null for an object of
    // another type.
    Q_INVOKABLE void receiverSelected(UserInterface::AbstractSocket *socket, QObject *port, QObject *device);
    Q_INVOKABLE void clearData();

signals:
    // The signals carry no value, so a listener reads the new state back through the getter. The
    // member must therefore be updated before its signal is emitted.
    void rippleRoutingEnabledChanged();
    void autoRoutingEnabledChanged();
    void rippleUnrouteEnabledChanged();
    void selectionReadyChanged();
    void routeSelectionTypeChanged();
    void bankModelChanged();
    void masterBankChanged();
    void pinnedChannelsChanged();
    void matrixInputModelChanged();
    void selectedChannelChanged();
    void selectedMatrixInputSocketChanged();
    void firstSocketChanged();
    void lastSocketChanged();
    void firstSocketNameChanged();
    void lastSocketNameChanged();
    void firstChannelChanged();
    void lastChannelChanged();
    void firstItemNameChanged();
    void lastItemNameChanged();
    void routingModelChanged();
    // Belongs to no property, so no binding follows it by itself; a listener has to connect to it
    // by name.
    void rippleRouteListChanged();

private:
    using SocketList = QList<QPointer<UserInterface::AbstractSocket>>;

    // Takes the same three arguments as senderSelected and receiverSelected, plus the mode that
    // tells the two directions apart.
    void select(UserInterface::AbstractSocket *socket, QObject *port, QObject *device,
                RouteSelectionModeClass::RouteSelectionMode mode);
    // Null when the device or its core device is gone.
    UserInterface::IIODevice *currentDevice() const;
    int currentDeviceType() const;
    QList<UserInterface::AbstractSocket *> deviceSockets() const;
    void addSocket(UserInterface::AbstractSocket *socket);
    void appendSocket(UserInterface::AbstractSocket *socket);
    // Orders two sockets as they occur on the current device.
    std::pair<UserInterface::AbstractSocket *, UserInterface::AbstractSocket *>
    orderByOccurrence(UserInterface::AbstractSocket *a, UserInterface::AbstractSocket *b) const;
    void extendRange(int extra);
    void collectMatrixSockets();
    bool acceptsRoute(const UserInterface::Channel *channel) const;
    void computeChannels();
    void computeRoutes();
    // A new Route has null pointers, NoRoute and SelectSender. Each of its five values therefore
    // comes in as an argument here, and one that is left out would keep that default.
    Route *appendRoute(UserInterface::Channel *channel, UserInterface::AbstractSocket *channelSocket,
                       UserInterface::AbstractSocket *selection,
                       RouteSelectionTypeClass::RouteSelectionType type,
                       RouteSelectionModeClass::RouteSelectionMode mode);
    // Emptying a route model deletes no Route, because the models hold weak pointers only. The
    // route objects have to be released separately.
    void clearRoutes();
    // A Route may stand in both models at once, since neither owns it. The overwrite list depends
    // on the planned routes, so it is out of date once they change.
    void rebuildOverwrites();

    // The switches start off, so a new object is in single mode, with no automatic routing and no
    // ripple unrouting until a setter is called.
    bool m_rippleRoutingEnabled = false;
    bool m_autoRoutingEnabled = false;
    bool m_selectionReady = false;
    bool m_rippleUnrouteEnabled = false;
    // NoRoute is also the default type of a Route, so both sides start from the same neutral
    // value.
    RouteSelectionTypeClass::RouteSelectionType m_routeSelectionType = RouteSelectionTypeClass::NoRoute;
    // The weak pointers here and below keep nothing alive. When a target is destroyed its pointer
    // turns null silently: QPointer emits none of the change signals, so code that uses one has to
    // test it each time.
    QPointer<UserInterface::ConsoleBanks> m_bankModel;
    QPointer<UserInterface::ChannelBank> m_masterBank;
    QPointer<UserInterface::ChannelModel> m_pinnedChannels;
    QPointer<UserInterface::MatrixInputModel> m_matrixInputModel;
    // Starts as SelectReceiver, whereas a fresh Route starts as SelectSender. The mode must be
    // handed to each route and cannot be left to the defaults.
    RouteSelectionModeClass::RouteSelectionMode m_selectionMode = RouteSelectionModeClass::SelectReceiver;
    QPointer<UserInterface::Channel> m_selectedChannel;
    QPointer<UserInterface::AbstractSocket> m_selectedMatrixInputSocket;
    // A destroyed channel leaves a null entry and does not shorten the list. With three channels
    // and one deleted, size() is still 3, so test each entry before use.
    QList<QPointer<UserInterface::Channel>> m_channels;
    // The order carries meaning and duplicates are allowed, so this must stay a list and not
    // become a set. Null entries can appear here in the same way as in m_channels.
    SocketList m_sockets;
    SocketList m_matrixSockets;
    QPointer<UserInterface::IIODevice> m_device;
    QPointer<UserInterface::Port> m_port;
    // Both model pointers are const and have to be set in the constructor's initializer list.
    // Views can hold on to them without watching for a replacement.
    RoutingModel *const m_routingModel;
    OverwritingRouteModel *const m_overwriteModel;
};

} // namespace Orvenna::UI
