/*
 * Runs a small piece of QML against the routing types and reads the outcome back through its
 * properties. The suite set-up registers the types under the module the QML imports, so it has to
 * come before any component is created. The test routes a sender to a channel input, hands the C++
 * objects over as context properties, and lets bindings and the completion handler fill plain
 * integers. The C++ side compares those once creation has returned.
 */
#include "tests/ui/RoutingFixture.h"

#include "ui/channels/matrix/MatrixSelectionList.h"
#include "ui/channels/matrix/MatrixSelectionModel.h"
#include "ui/io/routing/RippleRouteData.h"
#include "ui/io/routing/RouteListModel.h"
#include "ui/io/routing/RouteModel.h"
#include "ui/io/routing/RoutingHelper.h"
#include "ui/io/sockets/AudioReceiver.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

using namespace UserInterface;

namespace {

class RoutingQmlTest : public UiTest::RoutingTest
{
protected:
    // A static function of this name hides the one in the base class, so the base set-up has to be
    // called by hand.
    static void SetUpTestSuite()
    {
        RoutingTest::SetUpTestSuite();
        const char *uri = "orvenna";
        qmlRegisterType<RouteModel>(uri, 1, 0, "RouteModel");
        // The QML name differs from the class name; documents must write MatrixSendSelectionModel.
        qmlRegisterType<MatrixSelectionModel>(uri, 1, 0, "MatrixSendSelectionModel");
        qmlRegisterType<Orvenna::UI::RippleRouteData>(uri, 1, 0, "RippleRouteData");
        // Registering the meta-object makes the enumeration values readable from QML, while an
        // attempt to create the type gives the message.
        qmlRegisterUncreatableMetaObject(Orvenna::UI::RouteSelectionTypeClass::staticMetaObject, uri, 1, 0,
                                         "RouteSelectionType",
                                         QStringLiteral("Cannot create RouteSelectionType object from QML"));
        // QML only reads this type through ripple.routingModel, so it needs to be known but not
        // creatable.
        qmlRegisterUncreatableType<Orvenna::UI::RoutingModel>(
            uri, 1, 0, "RoutingModel", QStringLiteral("Cannot create RoutingModel from QML"));
        qmlRegisterUncreatableType<MatrixSelectionList>(
            uri, 1, 0, "MatrixSelectionList", QStringLiteral("Cannot create MatrixSelectionList from QML"));
        // The engine calls this function on the first use of RoutingUtils and keeps the one object
        // it returns.
        qmlRegisterSingletonType<Orvenna::UI::RoutingHelper>(
            uri, 1, 0, "RoutingUtils", [](QQmlEngine *engine, QJSEngine *) -> QObject * {
                return new Orvenna::UI::RoutingHelper(engine);
            });
        // The composition root registers the route kind by this name; QML needs it as a return type.
        qRegisterMetaType<Orvenna::UI::RouteSelectionTypeClass::RouteSelectionType>(
            "Orvenna::UI::RouteSelectionTypeClass::RouteSelectionType");
        qRegisterMetaType<ISocketStore *>();
        qRegisterMetaType<SenderSocket *>();
        qRegisterMetaType<ConsoleBanks *>();
        qRegisterMetaType<Channel *>();
        qRegisterMetaType<AbstractSocket *>();
    }
};

TEST_F(RoutingQmlTest, QmlMakesTheListingTheSelectionAndTheRippleData)
{
    SenderSocket *sender = senderOf(local, 0);
    // This single route is what the listing finds, hence the 1 expected for listed.
    input(1)->inputSockets()->leftSocket()->setAudioSource(sender);
    ChannelBank *bank = addStoredBank(1);
    place(input(1), -1, -1);
    ASSERT_TRUE(bank->insertRow(0, input(1)));

    // Declared before the component and the root object, so it is destroyed after both.
    QQmlEngine engine;
    QQmlContext *context = engine.rootContext();
    // Context properties go in before create(), because the bindings look these names up while the
    // object is made.
    context->setContextProperty(QStringLiteral("socketStorage"), &layer.blocks.store);
    context->setContextProperty(QStringLiteral("sender"), sender);
    context->setContextProperty(QStringLiteral("tapped"), senderOf(local, 2));
    context->setContextProperty(QStringLiteral("device"), local);
    context->setContextProperty(QStringLiteral("channel"), input(1));
    context->setContextProperty(QStringLiteral("banks"), banks);
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQml 2.15
        import orvenna 1.0
        QtObject {
            property RouteModel listing: RouteModel { socketStore: socketStorage; senderSocket: sender }
            property MatrixSendSelectionModel selection: MatrixSendSelectionModel {}
            property RippleRouteData ripple: RippleRouteData {
                routeSelectionType: RouteSelectionType.InputRoute
                selectedChannel: channel
                bankModel: banks
            }
            property int listed: listing.count
            property int paired: RoutingUtils.autoRouteTypeForRouteType(RouteSelectionType.PreInsertSendRoute)
            property int planned: 0
            property int selected: -1
            Component.onCompleted: {
                ripple.senderSelected(tapped, null, device)
                planned = ripple.routingModel.rowCount()
                selection.clear()
                selected = selection.currentSelection.count()
            }
        })",
                      QUrl());
    // The completion handler has run by the time create() returns. With an error in the QML the
    // result is null and the assertion prints the reason.
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    EXPECT_EQ(root->property("listed").toInt(), 1);
    EXPECT_EQ(root->property("paired").toInt(),
              int(Orvenna::UI::RouteSelectionTypeClass::PreInsertReturnRoute));
    EXPECT_EQ(root->property("planned").toInt(), 1);
    // The property starts at -1, so a 0 also proves that the handler ran to its last line.
    EXPECT_EQ(root->property("selected").toInt(), 0);
}

} // namespace
