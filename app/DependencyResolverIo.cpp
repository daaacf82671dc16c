/*
 * Builds the input and output tree of the user interface, the controller of the emulated card
 * slots and the routing manager. Each of these three is made on first request and kept in a
 * member, so the parent given by the first call is the one used. The controller takes its ports
 * from the tree, and the tree takes its port scanners from the core console, so asking for the
 * controller may set up both. The routing manager starts from the solo channels instead.
 */
#include "app/DependencyResolver.h"

#include "assembly/console/IConsole.h"
#include "io/cardslots/WrexaController.h"
#include "model/io/HeadphoneController.h"
#include "ui/channels/channels/SoloChannel.h"
#include "ui/io/iotree/CardFactory.h"
#include "ui/io/iotree/CardModelFactory.h"
#include "ui/io/iotree/HeadphonesFactory.h"
#include "ui/io/iotree/IODeviceFactory.h"
#include "ui/io/iotree/IODeviceModelFactory.h"
#include "ui/io/iotree/IOModel.h"
#include "ui/io/iotree/IOModelFactory.h"
#include "ui/io/iotree/Port.h"
#include "ui/io/iotree/PortFactory.h"
#include "ui/io/iotree/PortModel.h"
#include "ui/io/iotree/PortModelFactory.h"
#include "ui/io/routing/RoutingManager.h"
#include "ui/io/settings/DesktopSettings.h"
#include "ui/io/sockets/AudioReceiver.h"
#include "ui/io/sockets/SocketFactory.h"
#include "ui/io/wrexa/WrexaCard.h"
#include "ui/io/wrexa/WrexaController.h"

namespace UserInterface {

// Each factory wraps the one for the level below, from cards up to port models. The device factory
// is used twice: inside that chain and directly by the result. Nothing is cached, so every call
// makes a new chain.
IIOModelFactory *DependencyResolver::ioModelFactory(QObject *parent)
{
    SocketFactory *const sockets = uiSocketFactory(parent);
    OrvennaCore::HeadphoneController *const headphones = headphoneController(parent);
    auto *cards = new CardFactory(sockets, parent);
    auto *cardModels = new CardModelFactory(cards, parent);
    auto *devices = new IODeviceFactory(cardModels, parent);
    auto *deviceModels = new IODeviceModelFactory(devices, parent);
    auto *ports = new PortFactory(deviceModels, parent);
    auto *portModels = new PortModelFactory(ports, parent);
    auto *headphonesFactory = new HeadphonesFactory(headphones, parent);
    return new IOModelFactory(portModels, headphonesFactory, devices, parent);
}

IOModel *DependencyResolver::ioModel(QObject *parent)
{
    if (!m_ioModel)
        m_ioModel = ioModelFactory(parent)->create(coreConsole(parent)->portScanners(), parent);
    return m_ioModel;
}

Orvenna::UI::WrexaController *DependencyResolver::uiWrexaController(QObject *parent)
{
    if (!m_uiWrexaController) {
        PortModel *const portModel = ioModel(parent)->ports();
        QList<Port *> ports;
        QList<Orvenna::UI::WrexaCard *> cards;
        for (int index = 0; index < portModel->rowCount(); ++index) {
            Port *const port = portModel->portAt(index);
            // Skipped rows keep both lists parallel but shift the indexes: if just rows 1 and 3
            // qualify, row 3 is entry 1 in each.
            if (!port || !port->wrexaPort())
                continue;
            ports.append(port);
            cards.append(new Orvenna::UI::WrexaCard(port->wrexaPort(), port));
        }
        m_uiWrexaController =
            new Orvenna::UI::WrexaController(cardSlotEmulation(), ports, cards, cardSlotController(), parent);
        // The cards of an earlier run are back in their emulated slots before a session looks for them.
        Orvenna::UI::DesktopSettings *const settings = desktopSettings(parent);
        for (ushort slot = 0; slot < ushort(m_uiWrexaController->rowCount()); ++slot) {
            const int card = settings->emulatedCard(slot);
            if (card != Port::Empty)
                m_uiWrexaController->connectWrexaCard(slot, card);
        }
        // Connected after the restore loop, so a choice signalled while cards are put back is not
        // written to the settings again.
        QObject::connect(m_uiWrexaController, &Orvenna::UI::WrexaController::emulatedCardChosen, settings,
                         &Orvenna::UI::DesktopSettings::setEmulatedCard);
    }
    return m_uiWrexaController;
}

Orvenna::UI::RoutingManager *DependencyResolver::routingManager(QObject *parent)
{
    if (!m_routingManager) {
        // Holds left then right for each solo channel with an alternative source; three channels
        // of which two have one give four entries.
        QList<ReceiverSocket *> soloSources;
        for (const SoloChannel *solo : uiSoloChannels(parent)) {
            if (solo->altSource())
                soloSources << solo->altSource()->leftSocket() << solo->altSource()->rightSocket();
        }
        m_routingManager = new Orvenna::UI::RoutingManager(soloSources, parent);
    }
    return m_routingManager;
}

} // namespace UserInterface
