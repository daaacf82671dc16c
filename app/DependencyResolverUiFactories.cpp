/*
 * Builds the user-interface half of the program's object graph on demand, from the desktop
 * settings up to the session and bank managers. Accessors that keep a member make the object at
 * the first call and return the same one later, so the parent argument counts only that once. The
 * first uiConsole call runs createUiFactories, which wires the factories from the bottom up.
 * createSessionFrontEnd needs that console and puts the managers on top of it. Whoever asks first
 * therefore decides the parent of an object and of those it pulls in.
 */
#include "app/DependencyResolver.h"

#include "assembly/console/ConsoleSettings.h"
#include "assembly/console/IConsole.h"
#include "assembly/gangs/GangManager.h"
#include "assembly/presets/PresetManager.h"
#include "database/tables/SqlBankRepository.h"
#include "database/tables/SqlUiChannelRepository.h"
#include "database/worker/SqlWorker.h"
#include "engine/link/Engine.h"
#include "model/ConsoleState.h"
#include "ui/channels/blocks/DynamicsFactory.h"
#include "ui/channels/blocks/DynamicsProcessorFactory.h"
#include "ui/channels/blocks/InputFactory.h"
#include "ui/channels/blocks/InsertFactory.h"
#include "ui/channels/blocks/OutputFactory.h"
#include "ui/channels/blocks/PanFactory.h"
#include "ui/channels/blocks/PassbandFactory.h"
#include "ui/channels/blocks/ValvixFactory.h"
#include "ui/channels/channels/ChannelFactory.h"
#include "ui/channels/channels/GroupMember.h"
#include "ui/channels/channels/GroupMembersModel.h"
#include "ui/channels/channels/SoloChannel.h"
#include "ui/channels/console/BankManager.h"
#include "ui/channels/console/ChannelAssigner.h"
#include "ui/channels/console/ChannelList.h"
#include "ui/channels/console/Console.h"
#include "ui/channels/console/ConsoleBanks.h"
#include "ui/channels/console/ConsoleFactory.h"
#include "ui/channels/console/UiChannelDataProvider.h"
#include "ui/channels/console/UiChannelResolver.h"
#include "ui/channels/effects/EffectFactory.h"
#include "ui/channels/effects/EffectModelFactory.h"
#include "ui/channels/equalisers/EqualiserBandFactory.h"
#include "ui/channels/equalisers/EqualiserBandsFactory.h"
#include "ui/channels/equalisers/EqualiserFactory.h"
#include "ui/channels/equalisers/GraphicEqItem.h"
#include "ui/channels/equalisers/GraphicEqItemFactory.h"
#include "ui/channels/equalisers/GraphicEqModelFactory.h"
#include "ui/channels/macros/MacroModelFactory.h"
#include "ui/channels/matrix/MatrixBusSend.h"
#include "ui/channels/matrix/MatrixBusSendModel.h"
#include "ui/channels/matrix/MatrixInput.h"
#include "ui/channels/matrix/MatrixInputModel.h"
#include "ui/channels/meters/MeterFactory.h"
#include "ui/channels/meters/SpectrumAnalyzerFactory.h"
#include "ui/channels/presets/OrderedPresetGroupModel.h"
#include "ui/channels/presets/PresetGroupsModel.h"
#include "ui/channels/presets/PresetManager.h"
#include "ui/channels/scopes/ChannelScopeFactory.h"
#include "ui/channels/scopes/GlobalScopeFactory.h"
#include "ui/channels/sends/ChannelBusSendFactory.h"
#include "ui/channels/sends/ChannelBusSendsFactory.h"
#include "ui/channels/session/Session.h"
#include "ui/channels/session/SessionFactory.h"
#include "ui/channels/session/SessionManager.h"
#include "ui/channels/snapshots/SnapshotDetailFactory.h"
#include "ui/channels/snapshots/SnapshotFactory.h"
#include "ui/channels/snapshots/SnapshotModelFactory.h"
#include "ui/io/GangManager.h"
#include "ui/io/notifications/NotificationCenter.h"
#include "ui/io/notifications/Notifications.h"
#include "ui/io/settings/DesktopSettings.h"
#include "ui/io/sockets/AudioReceiverFactory.h"
#include "ui/io/sockets/AudioSourceFactory.h"
#include "ui/io/sockets/SocketFactory.h"
#include "ui/io/sockets/SocketStore.h"

namespace UserInterface {

Orvenna::UI::DesktopSettings *DependencyResolver::desktopSettings(QObject *parent)
{
    // A later call with another parent gets the existing object back; it is neither rebuilt nor
    // moved to the new parent.
    if (!m_desktopSettings) {
        const auto settings = consoleSettings();
        m_desktopSettings = new Orvenna::UI::DesktopSettings(settings, parent);
    }
    return m_desktopSettings;
}

// The first call also makes the desktop settings if nobody has asked for them yet, and gives them
// the same parent.
Orvenna::UI::NotificationCenter *DependencyResolver::notificationCenter(QObject *parent)
{
    if (!m_notificationCenter) {
        m_notificationCenter = new Orvenna::UI::NotificationCenter(desktopSettings(parent), parent);
        // The database worker is looked at only while the centre is being made. If it does not
        // exist at that moment, the two connections are not added by later calls, so the worker
        // has to come first.
        if (m_database) {
            Orvenna::UI::Notifications *const list = m_notificationCenter->notifications();
            // The list is the receiver, so the connection ends with it, and a signal emitted in
            // another thread is queued to the thread the list lives in.
            QObject::connect(m_database.get(), &Orvenna::Database::SqlWorker::writesFailing, list,
                             &Orvenna::UI::Notifications::onSessionWritesFailing);
            QObject::connect(m_database.get(), &Orvenna::Database::SqlWorker::writesStoredAgain, list,
                             &Orvenna::UI::Notifications::onSessionWritesStoredAgain);
        }
    }
    return m_notificationCenter;
}

Console *DependencyResolver::uiConsole(QObject *parent)
{
    if (!m_uiConsole) {
        // This has to stay inside the null check: another run would make a second set of factories
        // and destroy the spectrum analyser factory that the first console factory points to.
        ConsoleFactory *const factory = createUiFactories(parent);
        m_uiConsole = factory->create(coreConsole(parent), parent);
    }
    return m_uiConsole;
}

// Returns a fresh list with solo channel 1 before solo channel 2. A null channel or one of another
// class is left out, so the list holds 0, 1 or 2 entries, and Program::soloMeter checks for
// exactly 2.
QList<SoloChannel *> DependencyResolver::uiSoloChannels(QObject *parent)
{
    // The cast result is used unchecked, so the UI console's session must be a Session.
    const ChannelList *const channels = qobject_cast<Session *>(uiConsole(parent)->session())->channels();
    QList<SoloChannel *> solos;
    for (Channel *channel : {channels->soloChannel1(), channels->soloChannel2()}) {
        if (auto *solo = qobject_cast<SoloChannel *>(channel))
            solos << solo;
    }
    return solos;
}

// One meter factory serves the socket factory and the block factories in createUiFactories alike.
MeterFactory *DependencyResolver::uiMeterFactory(QObject *parent)
{
    if (!m_uiMeterFactory)
        m_uiMeterFactory = new MeterFactory(parent);
    return m_uiMeterFactory;
}

SocketFactory *DependencyResolver::uiSocketFactory(QObject *parent)
{
    if (!m_uiSocketFactory) {
        // Both accessors run before the constructor, so asking for the socket factory is enough to
        // bring the meter factory and the socket store into being.
        MeterFactory *const meters = uiMeterFactory(parent);
        SocketStore *const store = socketStore(parent);
        m_uiSocketFactory = new SocketFactory(meters, store, parent);
    }
    return m_uiSocketFactory;
}

SocketStore *DependencyResolver::socketStore(QObject *parent)
{
    if (!m_socketStore) {
        m_socketStore = new SocketStore(parent);
        m_socketStore->setObjectName(QStringLiteral("socketStorage"));
    }
    return m_socketStore;
}

// Builds each factory after those it takes as arguments, so the order of the lines is the
// dependency order and a factory can move up only as far as its last argument. The shared
// accessors at the top may already have been called elsewhere; the rest is made anew on each run.
ConsoleFactory *DependencyResolver::createUiFactories(QObject *application)
{
    MeterFactory *const meters = uiMeterFactory(application);
    SocketFactory *const sockets = uiSocketFactory(application);
    OrvennaCore::ConsoleState *const state = consoleState(application);
    Orvenna::UI::DesktopSettings *const settings = desktopSettings(application);

    // The global scopes and the channel factory must work on this same scope factory, which lives
    // as long as any holder of the shared pointer.
    const auto channelScopes = std::make_shared<ChannelScopeFactory>();
    const auto globalScopes = std::make_shared<GlobalScopeFactory>(channelScopes);
    // The channel factory and the session factory receive the same resolver, so what one side puts
    // into it the other can find.
    const auto channelResolver = std::make_shared<UiChannelResolver>();
    auto *receivers = new AudioReceiverFactory(sockets, application);
    auto *sources = new AudioSourceFactory(sockets, application);
    auto *inputs = new InputFactory(meters, application);
    auto *valvixes = new ValvixFactory(meters, application);
    // Shared by the channel outputs and the bus sends, just as the passband factory below serves
    // both equalisers and dynamics.
    auto *pans = new PanFactory(application);
    auto *outputs = new OutputFactory(pans, sources, meters, application);
    auto *inserts = new InsertFactory(receivers, sources, application);
    auto *passbands = new PassbandFactory(application);
    auto *bands = new EqualiserBandFactory(meters, application);
    auto *bandLists = new EqualiserBandsFactory(bands, application);
    auto *equalisers = new EqualiserFactory(passbands, bandLists, sources, application);
    auto *processors = new DynamicsProcessorFactory(meters, application);
    auto *dynamics = new DynamicsFactory(processors, passbands, sockets, meters, application);
    auto *sends = new ChannelBusSendFactory(pans, application);
    auto *sendLists = new ChannelBusSendsFactory(sends, state, application);
    auto *members = new GroupMemberFactory(application);
    auto *memberLists = new GroupMembersModelFactory(members, application);
    auto *channels =
        new ChannelFactory(inputs, valvixes, outputs, inserts, equalisers, dynamics, sendLists, memberLists,
                           channelResolver, channelScopes, receivers, meters, application);
    auto *channelLists = new ChannelListFactory(channels, application);
    auto *banks = new ConsoleBanksFactory(application);
    auto *snapshots = new SnapshotFactory(application);
    auto *snapshotModels = new SnapshotModelFactory(std::make_shared<SnapshotDetailFactory>(), application);
    auto *graphicEqItems = new GraphicEqItemFactory(sockets, meters, application);
    auto *graphicEqModels = new GraphicEqModelFactory(graphicEqItems, application);
    auto *effects = new EffectFactory(receivers, sources, application);
    auto *effectModels = new EffectModelFactory(effects, application);
    auto *matrixSends = new MatrixBusSendFactory(application);
    auto *matrixSendModels = new MatrixBusSendModelFactory(matrixSends, application);
    auto *matrixInputs = new MatrixInputFactory(sockets, matrixSendModels, application);
    auto *matrixInputModels = new MatrixInputModelFactory(matrixInputs, application);
    auto *macroModels = new MacroModelFactory(application);
    auto *sessions =
        new SessionFactory(channelLists, snapshotModels, snapshots, graphicEqModels, effectModels,
                           matrixInputModels, macroModels, globalScopes, channelResolver, application);
    // The resolver owns this factory and the console factory gets a bare pointer, so the member
    // must stay in place while that console factory is in use.
    m_spectrumAnalyzerFactory = std::make_unique<SpectrumAnalyzerFactory>(meters);
    return new ConsoleFactory(sessions, banks, m_spectrumAnalyzerFactory.get(), settings, application);
}

// Sets both manager members without checking for earlier ones, so it is meant to run once; a
// second run would overwrite the pointers that callers already hold copies of.
void DependencyResolver::createSessionFrontEnd(QObject *application)
{
    Console *const console = uiConsole(application);
    Orvenna::UI::DesktopSettings *const settings = desktopSettings(application);
    const auto &repositories = sessionRepositories();
    ChannelList *const channels = qobject_cast<Session *>(console->session())->channels();

    const auto dataProvider = std::make_shared<UiChannelDataProvider>(settings);
    // The assigner and the bank manager take the same bank factory, so banks from either side are
    // made under the same settings.
    const auto bankFactory = std::make_shared<ChannelBankFactory>(settings);
    auto *assigner =
        new ChannelAssigner(bankFactory, console, channels, console->consoleBanks(),
                            console->unusedChannels(), console->pinnedChannels(), repositories.banks,
                            repositories.uiChannels, dataProvider, settings, application);
    m_bankManager = new BankManager(console->consoleBanks(), channels, console->unusedChannels(),
                                    repositories.banks, bankFactory, settings, application);
    // Converts the engine pointer to its interface while still sharing ownership; the move below
    // then hands this share to the session manager without another count.
    std::shared_ptr<Orvenna::Core::IEngine> adapter = engine();
    m_sessionManager = new SessionManager(coreConsole(application), m_database.get(), m_consoleDataLoader,
                                          assigner, std::move(adapter), application);
}

std::shared_ptr<Orvenna::UI::PresetGroupsModel> DependencyResolver::presetGroups()
{
    if (!m_presetGroups)
        m_presetGroups = std::make_shared<Orvenna::UI::PresetGroupsModel>();
    return m_presetGroups;
}

Orvenna::UI::OrderedPresetGroupModel *DependencyResolver::orderedPresetGroupModel(QObject *parent)
{
    // The model gets only a bare pointer. The groups stay alive because presetGroups keeps its own
    // shared reference in the resolver.
    if (!m_orderedPresetGroupModel)
        m_orderedPresetGroupModel = new Orvenna::UI::OrderedPresetGroupModel(presetGroups().get(), parent);
    return m_orderedPresetGroupModel;
}

Orvenna::UI::PresetManager *DependencyResolver::uiPresetManager(QObject *parent)
{
    if (!m_uiPresetManager)
        m_uiPresetManager = new Orvenna::UI::PresetManager(corePresetManager(), parent);
    return m_uiPresetManager;
}

GangManager *DependencyResolver::uiGangManager(QObject *parent)
{
    if (!m_uiGangManager) {
        // The maker takes over the core gang by move, so the new UI gang holds the reference that
        // was passed in.
        m_uiGangManager = new GangManager(coreGangManager(), parent);
        // Without a parent, as the manager's channel gangs: QML owns the gang object.
        m_uiGangManager->setGraphicEqGangMaker(
            [](auto coreGang) { return new GraphicEqGang(std::move(coreGang)); });
    }
    return m_uiGangManager;
}

SessionManager *DependencyResolver::sessionManager(QObject *parent)
{
    // The member is read again after createPersistence, so the caller gets whatever that call left
    // there, and null if it left nothing. bankManager works the same way.
    if (!m_sessionManager)
        createPersistence(parent);
    return m_sessionManager;
}

BankManager *DependencyResolver::bankManager(QObject *parent)
{
    if (!m_bankManager)
        createPersistence(parent);
    return m_bankManager;
}

} // namespace UserInterface
