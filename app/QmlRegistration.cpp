/*
 * Tells the QML type system which C++ classes, enumerations and singletons QML files may name,
 * with version 1.0 for each QML name. registerTypes covers classes that QML creates itself, along
 * with the curve and range singletons. registerUncreatableTypes covers classes whose objects come
 * from C++, enum holders and a few further singletons; an attempt to create one of its uncreatable
 * types shows the text given here. Small helpers fix the version and build these texts. The
 * registrations hold for the whole process, so both functions have to run before an engine loads a
 * file that imports the modules.
 */
#include "app/QmlRegistration.h"

#include "app/DependencyResolver.h"
#include "app/Ranges.h"
#include "app/ShellEnums.h"
#include "pluginhost/PluginListModel.h"
#include "pluginhost/UiSharedViewState.h"
#include "ui/channels/blocks/Dynamics.h"
#include "ui/channels/blocks/DynamicsProcessor.h"
#include "ui/channels/blocks/Input.h"
#include "ui/channels/blocks/Insert.h"
#include "ui/channels/blocks/KeyedDynamics.h"
#include "ui/channels/blocks/MultiDynamics.h"
#include "ui/channels/blocks/Output.h"
#include "ui/channels/blocks/Pan.h"
#include "ui/channels/blocks/Passband.h"
#include "ui/channels/blocks/Valvix.h"
#include "ui/channels/channels/BusChannel.h"
#include "ui/channels/channels/Channel.h"
#include "ui/channels/channels/ControlGroupChannel.h"
#include "ui/channels/channels/GroupMembersModel.h"
#include "ui/channels/channels/IGang.h"
#include "ui/channels/channels/SoloChannel.h"
#include "ui/channels/console/ChannelBank.h"
#include "ui/channels/console/ChannelList.h"
#include "ui/channels/console/ChannelModel.h"
#include "ui/channels/console/ConsoleBanks.h"
#include "ui/channels/effects/DelayFx.h"
#include "ui/channels/effects/Effect.h"
#include "ui/channels/effects/EffectModel.h"
#include "ui/channels/effects/EffectTypeModel.h"
#include "ui/channels/effects/EnhancerFx.h"
#include "ui/channels/effects/FilteredEffectTypeModel.h"
#include "ui/channels/effects/ReverbFx.h"
#include "ui/channels/equalisers/EqGraphModel.h"
#include "ui/channels/equalisers/Equaliser.h"
#include "ui/channels/equalisers/EqualiserBand.h"
#include "ui/channels/equalisers/EqualiserBands.h"
#include "ui/channels/equalisers/GraphicEqBandModel.h"
#include "ui/channels/equalisers/GraphicEqModel.h"
#include "ui/channels/equalisers/IGraphicEqBand.h"
#include "ui/channels/equalisers/IGraphicEqItem.h"
#include "ui/channels/macros/Macro.h"
#include "ui/channels/macros/MacroModel.h"
#include "ui/channels/matrix/IMatrixBusSend.h"
#include "ui/channels/matrix/MatrixBusSendModel.h"
#include "ui/channels/matrix/MatrixInput.h"
#include "ui/channels/matrix/MatrixInputModel.h"
#include "ui/channels/matrix/MatrixSelectionList.h"
#include "ui/channels/matrix/MatrixSelectionModel.h"
#include "ui/channels/meters/Meter.h"
#include "ui/channels/meters/SpectrumAnalyzer.h"
#include "ui/channels/meters/StereoMeter.h"
#include "ui/channels/presets/Preset.h"
#include "ui/channels/presets/PresetGroup.h"
#include "ui/channels/scopes/ChannelCopyMonitor.h"
#include "ui/channels/scopes/ChannelCopyScope.h"
#include "ui/channels/scopes/ChannelCopyScopeModel.h"
#include "ui/channels/scopes/ChannelScope.h"
#include "ui/channels/scopes/GlobalScope.h"
#include "ui/channels/scopes/ISocketProperitesScope.h"
#include "ui/channels/sends/ChannelBusSend.h"
#include "ui/channels/sends/ChannelBusSends.h"
#include "ui/channels/sends/FilteredChannelBusSends.h"
#include "ui/channels/session/FileOperationMonitor.h"
#include "ui/channels/session/Session.h"
#include "ui/channels/snapshots/GpioSnapshotBehaviourTypeClass.h"
#include "ui/channels/snapshots/Snapshot.h"
#include "ui/channels/snapshots/SnapshotModel.h"
#include "ui/io/GlobalTapTempoControl.h"
#include "ui/io/KeyboardHelpModel.h"
#include "ui/io/RtaSpectrumAnalyserModel.h"
#include "ui/io/automixer/AutomixerModel.h"
#include "ui/io/automixer/ChannelAutoMixer.h"
#include "ui/io/iotree/Card.h"
#include "ui/io/iotree/CardModel.h"
#include "ui/io/iotree/CardTypeClass.h"
#include "ui/io/iotree/DeviceTypeClass.h"
#include "ui/io/iotree/FilteredPortModel.h"
#include "ui/io/iotree/Headphones.h"
#include "ui/io/iotree/IIODevice.h"
#include "ui/io/iotree/IODeviceModel.h"
#include "ui/io/iotree/Port.h"
#include "ui/io/iotree/PortModel.h"
#include "ui/io/notifications/Notification.h"
#include "ui/io/notifications/NotificationCenter.h"
#include "ui/io/notifications/Notifications.h"
#include "ui/io/routing/RippleRouteData.h"
#include "ui/io/routing/RouteListModel.h"
#include "ui/io/routing/RouteModel.h"
#include "ui/io/routing/RouteSelectionTypeClass.h"
#include "ui/io/routing/RoutingHelper.h"
#include "ui/io/settings/ConsoleSettingsBase.h"
#include "ui/io/settings/DesktopSettings.h"
#include "ui/io/settings/IConsoleSettings.h"
#include "ui/io/settings/MeterPreferences.h"
#include "ui/io/settings/Preferences.h"
#include "ui/io/sockets/AbstractSocket.h"
#include "ui/io/sockets/AudioReceiver.h"
#include "ui/io/sockets/AudioSource.h"
#include "ui/io/sockets/ReceiverSocket.h"
#include "ui/io/sockets/ReceiverSocketModel.h"
#include "ui/io/sockets/SenderSocket.h"
#include "ui/io/sockets/SenderSocketModel.h"
#include "ui/io/sockets/SenderSocketProxy.h"
#include "ui/io/sockets/SocketModeClass.h"
#include "ui/io/sockets/SocketStore.h"
#include "ui/io/sockets/SocketTypeClass.h"
#include "ui/io/theme/UnitFormatter.h"
#include "ui/io/wrexa/KlangIpConfiguration.h"
#include "ui/io/wrexa/RackModel.h"
#include "ui/io/wrexa/WrexaCard.h"
#include "ui/io/wrexa/WrexaController.h"

#include "app/services/BrowserFileOperations.h"
#include "app/services/ConsoleStatus.h"
#include "app/services/ElapsedTimer.h"
#include "app/services/FileSystemMonitor.h"
#include "app/services/FileUtil.h"
#include "app/services/LanguageModel.h"
#include "app/services/LicenceReader.h"
#include "app/services/SystemControl.h"
#include "app/services/UserStorage.h"
#include "app/services/painted/ConnectorCurve.h"
#include "app/services/painted/EqPassbandItem.h"
#include "app/services/painted/GEQItem.h"
#include "app/services/painted/MeterOrientation.h"
#include "app/services/painted/ParametricEqItem.h"
#include "app/services/painted/QuickDynamicEqMeter.h"
#include "app/services/painted/QuickGainIndicator.h"
#include "app/services/painted/QuickGainReductionMeter.h"
#include "app/services/painted/QuickMeter.h"
#include "app/services/painted/QuickPanIndicator.h"
#include "app/services/painted/QuickUnitLabel.h"
#include "app/services/painted/ReducedOutputMeter.h"
#include "app/services/painted/ReverbDiagram.h"
#include "app/services/painted/Spectrogram.h"
#include "app/services/rotaries/QQuickRotaryEvent.h"
#include "app/services/rotaries/TQuickRotariesAttached.h"
#include "assembly/CoreMetaTypes.h"
#include "model/meters/FaderResponseCurve.h"
#include "model/meters/MeterResponseCurve.h"
#include "recall/snapshots/SnapshotManager.h"
#include "ui/channels/OrvennaTypes.h"
#include "ui/channels/meters/IMeter.h"

#include <QAbstractItemModel>
#include <QtQml>

namespace QmlRegistration {

namespace {

// The constant has the same name as the Orvenna namespace. Before "::" the compiler looks only for
// namespaces and types, so Orvenna::UI still reaches the namespace, while a bare Orvenna below is
// this string.
constexpr const char *Orvenna = "orvenna";
// These strings are the module names in QML import statements, as in "import Orvenna.Util 1.0".
// Changing one breaks each file that imports the module, and the C++ compiler will not notice.
constexpr const char *Util = "Orvenna.Util";
constexpr const char *Components = "Orvenna.Components";
constexpr const char *ResponseCurves = "Orvenna.ResponseCurves";
// Two kinds of entry share this module: singletons with an object behind them, from registerTypes,
// and plain enum holders from registerUncreatableTypes.
constexpr const char *Ranges = "Orvenna.Ranges";
constexpr const char *FX = "Orvenna.FX";
constexpr const char *Extensions = "Orvenna.Extensions";
// Used for a single class, GlobalTapTempoControl, so a file needs this import only for that one.
constexpr const char *Worksurface = "worksurface";

// A new object of its class for each engine, which owns it.
template <typename Singleton> void registerSingleton(const char *module, const char *name)
{
    // The lambda captures nothing and can therefore serve as the plain callback Qt accepts. Qt
    // calls it when an engine first uses the name, not at registration. The class needs a
    // constructor that can be called without arguments.
    qmlRegisterSingletonType<Singleton>(module, 1, 0, name,
                                        [](QQmlEngine *, QJSEngine *) -> QObject * { return new Singleton; });
}

// QML can still use such a type for its enumerators and as the type of a property or an object it
// receives; only creating one is refused, with the reason as the error text.
template <typename Type> void registerUncreatable(const char *module, const char *name, const QString &reason)
{
    qmlRegisterUncreatableType<Type>(module, 1, 0, name, reason);
}

// An enum holder without a QObject of its own.
void registerEnums(const QMetaObject &enums, const char *module, const char *name, const QString &reason)
{
    // Needs just the static meta-object, so namespaces and classes that are not QObjects can be
    // registered too. QML then reads the enumerators through the name, as in "MeterRange.Key" for
    // an enumerator Key.
    qmlRegisterUncreatableMetaObject(enums, module, 1, 0, name, reason);
}

// "Cannot create <name> from QML".
QString cannotCreate(const char *name)
{
    // The name is read as Latin-1, which is enough for the plain class names passed in here.
    return QStringLiteral("Cannot create %1 from QML").arg(QLatin1String(name));
}

// "Cannot create <name> object from QML".
QString cannotCreateObject(const char *name)
{
    // The argument goes in as it stands, blanks and punctuation included: "Preset" gives "Cannot
    // create Preset object from QML".
    return QStringLiteral("Cannot create %1 object from QML").arg(QLatin1String(name));
}

// The program root's centre, which every engine shares; a new one when there is no root.
QObject *makeNotificationCenter(QQmlEngine *, QJSEngine *)
{
    // The root is looked up when an engine first asks for the centre, so registration itself may
    // come before the root is built.
    const auto record = UserInterface::DependencyResolver::globalInstance();
    // Without a root there are no settings to pass, so the centre gets null for them. The engine
    // that asked owns this one, and another engine would get its own.
    if (!record.resolver)
        return new Orvenna::UI::NotificationCenter(nullptr);
    // The resolver makes the centre at the first request and returns the same one afterwards,
    // whether QML or C++ asks first.
    QObject *const centre = record.resolver->notificationCenter(record.application);
    // An engine deletes a singleton object it was given unless told otherwise. Without this line
    // the first engine to end would take the centre away from the resolver and from the other
    // engines.
    QQmlEngine::setObjectOwnership(centre, QQmlEngine::CppOwnership);
    return centre;
}

} // namespace

// Registers what QML may create on its own. Objects made this way belong to the QML side and are
// separate from those the resolver makes.
void registerTypes()
{
    // Comes first, so the core value types are known to the meta-object system before classes that
    // may use them in properties or signals are registered.
    OrvennaCore::registerCoreMetaTypes();

    // Only its attached properties are made, by any item that names them.
    qmlRegisterUncreatableType<TQuickRotariesAttached>(Orvenna, 1, 0, "Rotaries",
                                                       QStringLiteral("Rotaries are attached properties"));
    // From here on, each class given to qmlRegisterType must have a default constructor, because
    // QML creates the object without arguments and sets its properties afterwards.
    qmlRegisterType<UserInterface::ChannelModel>(Orvenna, 1, 0, "ChannelModel");
    // The model can be created in QML, but its entries cannot: Macro is registered as uncreatable
    // further down.
    qmlRegisterType<UserInterface::MacroModel>(Orvenna, 1, 0, "MacroModel");
    qmlRegisterType<UserInterface::SystemControl>(Orvenna, 1, 0, "SystemControl");
    // A monitor created in QML is a separate object from the one Program owns and publishes as
    // "storageModel".
    qmlRegisterType<FileSystemMonitor>(Util, 1, 0, "FileSystemMonitor");
    qmlRegisterType<FileUtil>(Util, 1, 0, "FileUtil");
    qmlRegisterType<UserInterface::ElapsedTimer>(Util, 1, 0, "ElapsedTimer");
    qmlRegisterType<LicenceReader>(Util, 1, 0, "LicenceReader");
    qmlRegisterType<BrowserFileOperations>(Util, 1, 0, "BrowserFileOperations");
    qmlRegisterType<UserInterface::EqGraphModel>(Orvenna, 1, 0, "EqGraphModel");
    // For many of the painted items the QML name differs from the class name, so a search for
    // EqGraph in the C++ code leads only here. The string is what QML files depend on; the class
    // can be renamed freely.
    qmlRegisterType<UserInterface::ParametricEqItem>(Components, 1, 0, "EqGraph");
    qmlRegisterType<UserInterface::EqPassbandItem>(Components, 1, 0, "PassbandGraph");
    qmlRegisterType<UserInterface::GEQItem>(Components, 1, 0, "GEQItem");
    // This is the drawn item. The class UserInterface::Meter, which C++ supplies, goes by
    // "MonoMeter" in the other module, so a file that imports both modules can tell them apart.
    qmlRegisterType<UserInterface::QuickMeter>(Components, 1, 0, "Meter");
    qmlRegisterType<UserInterface::Spectrogram>(Components, 1, 0, "Spectrogram");
    qmlRegisterType<UserInterface::ReverbDiagram>(Components, 1, 0, "ReverbDiagram");
    qmlRegisterType<UserInterface::ConnectorCurve>(Components, 1, 0, "ConnectorCurve");
    // The QML name drops the "Quick" prefix, as do those of the dynamic equaliser meter, the unit
    // label and the two indicators below.
    qmlRegisterType<UserInterface::QuickGainReductionMeter>(Components, 1, 0, "GainReductionMeter");
    qmlRegisterType<UserInterface::ReducedOutputMeter>(Components, 1, 0, "ReducedOutputMeter");
    qmlRegisterType<UserInterface::QuickDynamicEqMeter>(Components, 1, 0, "DynamicEqMeter");
    qmlRegisterType<UserInterface::QuickUnitLabel>(Components, 1, 0, "UnitLabel");
    qmlRegisterType<UserInterface::QuickGainIndicator>(Components, 1, 0, "GainIndicator");
    qmlRegisterType<UserInterface::QuickPanIndicator>(Components, 1, 0, "PanIndicator");
    qmlRegisterType<Orvenna::UI::UnitFormatter>(Components, 1, 0, "UnitFormatter");
    qmlRegisterType<UserInterface::RouteModel>(Orvenna, 1, 0, "RouteModel");
    // Registered under a longer name than its class. MatrixSelectionList, in the second function,
    // is a different type and cannot be created in QML.
    qmlRegisterType<UserInterface::MatrixSelectionModel>(Orvenna, 1, 0, "MatrixSendSelectionModel");
    // The effect type list and its filtered companion are the only entries in this module; the
    // effects themselves are in the main one.
    qmlRegisterType<UserInterface::EffectTypeModel>(FX, 1, 0, "EffectTypeModel");
    qmlRegisterType<UserInterface::FilteredEffectTypeModel>(FX, 1, 0, "FilteredEffectTypeModel");
    // QML can create the filtered model, whereas the PortModel has to come from C++, where it is
    // registered as uncreatable.
    qmlRegisterType<UserInterface::FilteredPortModel>(Orvenna, 1, 0, "FilteredPortModel");
    qmlRegisterType<Orvenna::UI::RippleRouteData>(Orvenna, 1, 0, "RippleRouteData");
    // The only entry in the extensions module, so a file that lists plug-ins has to import that
    // module as well.
    qmlRegisterType<Orvenna::UI::PluginListModel>(Extensions, 1, 0, "PluginListModel");
    // Only the model is open to QML. The ChannelCopyScope is refused with a message of its own in
    // the second function.
    qmlRegisterType<Orvenna::UI::ChannelCopyScopeModel>(Orvenna, 1, 0, "ChannelCopyScopeModel");

    // Each engine builds its own curve object at the first use and deletes it at its end, so
    // nothing stored in one reaches another engine.
    registerSingleton<Common::FaderResponseCurve>(ResponseCurves, "FaderResponseCurve");
    registerSingleton<Common::MeterResponseCurve>(ResponseCurves, "MeterResponseCurve");
    // The five names in this run stand for real objects, one per engine. Names such as MeterRange
    // and GainRange, registered in the second function, offer enumerators only and have no object
    // behind them.
    registerSingleton<GateRange>(Ranges, "GateRange");
    registerSingleton<DelayRange>(Ranges, "DelayRange");
    registerSingleton<CompressorRange>(Ranges, "CompressorRange");
    registerSingleton<MeterTimings>(Ranges, "MeterTimings");
    registerSingleton<EqRange>(Ranges, "EqRange");
    // Ordinary creatable types despite their place after the singletons: each use in QML makes a
    // new monitor.
    qmlRegisterType<Orvenna::UI::FileOperationMonitor>(Orvenna, 1, 0, "FileOperationMonitor");
    qmlRegisterType<Orvenna::UI::ChannelCopyMonitor>(Orvenna, 1, 0, "ChannelCopyMonitor");
}

// Registers the types whose objects C++ makes and hands to QML, mostly through the context
// properties set in Program::applyContextProperties. Three singletons are registered here too:
// RoutingUtils, NotificationCenter and KeyboardHelpModel. The remaining calls make enumerations
// and pointer types known by name at run time.
void registerUncreatableTypes()
{
    // These holders are passed by their static meta-object, so no instance of them is ever made
    // for QML.
    registerEnums(MeterRange::staticMetaObject, Ranges, "MeterRange", cannotCreateObject("MeterRange"));
    registerEnums(FaderRange::staticMetaObject, Ranges, "FaderRange", cannotCreateObject("FaderRange"));
    registerEnums(GainRange::staticMetaObject, Ranges, "GainRange", cannotCreateObject("GainRange,"));
    registerEnums(GraphicEQRange::staticMetaObject, Ranges, "GraphicEQRange",
                  cannotCreateObject("GraphicEQRange,"));
    registerEnums(TubeRange::staticMetaObject, Ranges, "TubeRange", cannotCreateObject("TubeRange,"));
    registerEnums(LedRange::staticMetaObject, Ranges, "LedRange", cannotCreateObject("LedRange"));
    registerEnums(EffectRange::staticMetaObject, Ranges, "EffectRange", cannotCreateObject("EffectRange"));

    // The type name is "Orvenna" with a capital, since QML requires one for types, while the
    // module is "orvenna" in lower case. Enumerators are therefore written with the type name in
    // front, after importing the module.
    registerEnums(OrvennaTypes::staticMetaObject, Orvenna, "Orvenna", cannotCreateObject("Orvenna"));
    // Invokables such as BusChannel::setAllSendPositions take it by name.
    qRegisterMetaType<OrvennaTypes::SendPosition>("OrvennaTypes::SendPosition");
    // The two blanks after "create" are the texts QML files have always been shown.
    registerEnums(OverviewMode::staticMetaObject, Orvenna, "OverviewMode",
                  cannotCreateObject(" OverviewMode"));
    registerEnums(Unit::staticMetaObject, Orvenna, "Unit", cannotCreateObject(" Unit"));
    registerEnums(MeterOrientation::staticMetaObject, Orvenna, "MeterOrientation",
                  cannotCreateObject("MeterOrientation"));
    registerEnums(GEQSelectionAction::staticMetaObject, Orvenna, "GEQSelectionAction",
                  cannotCreateObject("GEQSelectionAction"));
    // QML knows this holder by a shorter name than C++ does, and the error text uses the QML name,
    // which is the one its reader has written.
    registerEnums(UserInterface::ControlGroupControlMode::staticMetaObject, Orvenna, "ControlGroupMode",
                  cannotCreateObject("ControlGroupMode"));
    registerEnums(RouteSelection::staticMetaObject, Orvenna, "RouteSelection",
                  cannotCreateObject("RouteSelection"));
    // A second holder beside RouteSelection, with its own enumeration. The "Class" ending is
    // dropped for QML, as it is for the socket, card and device types further down.
    registerEnums(Orvenna::UI::RouteSelectionTypeClass::staticMetaObject, Orvenna, "RouteSelectionType",
                  cannotCreateObject("RouteSelectionType"));
    // Registering the holder gives QML the enumerators. This extra call makes the enum usable as
    // an argument in queued signals and in calls by name, under exactly this text.
    qRegisterMetaType<Orvenna::UI::RouteSelectionTypeClass::RouteSelectionType>(
        "Orvenna::UI::RouteSelectionTypeClass::RouteSelectionType");
    registerEnums(InsertType::staticMetaObject, Orvenna, "InsertType", cannotCreateObject("InsertType"));
    registerEnums(StripBlockType::staticMetaObject, Orvenna, "StripBlockType",
                  cannotCreateObject("StripBlockType"));
    registerUncreatable<Orvenna::UI::RoutingModel>(Orvenna, "RoutingModel", cannotCreate("RoutingModel"));
    registerUncreatable<Orvenna::UI::OverwritingRouteModel>(
        Orvenna, "OverwritingRouteModel", QStringLiteral("Cannot create OverwriteModel from QML"));
    // Does not go through registerSingleton, because the helper's constructor is given the engine
    // that asks. Each engine thus gets a helper of its own, and QML files call it RoutingUtils.
    qmlRegisterSingletonType<Orvenna::UI::RoutingHelper>(
        Orvenna, 1, 0, "RoutingUtils",
        [](QQmlEngine *engine, QJSEngine *) -> QObject * { return new Orvenna::UI::RoutingHelper(engine); });
    // The object itself reaches QML as the context property "consoleStatus"; this entry makes its
    // type known.
    registerUncreatable<Orvenna::UI::ConsoleStatus>(Orvenna, "ConsoleStatus", cannotCreate("ConsoleStatus"));
    registerUncreatable<Orvenna::UI::Preset>(Orvenna, "Preset", cannotCreateObject("Preset"));
    registerUncreatable<Orvenna::UI::PresetGroup>(Orvenna, "PresetGroup", cannotCreate("PresetGroup"));
    // The enum belongs to Preset, but registering the class does not by itself make the enum
    // available under this name, so it is registered separately.
    qRegisterMetaType<Orvenna::UI::Preset::PresetCreationScope>("Orvenna::UI::Preset::PresetCreationScope");
    // Program takes the preferences, the automixer and the active solo channel out of the session
    // and publishes them under names of their own.
    registerUncreatable<UserInterface::Session>(Orvenna, "Session", cannotCreate("Session"));
    registerUncreatable<UserInterface::Snapshot>(Orvenna, "Snapshot", cannotCreate("Snapshot"));
    registerUncreatable<UserInterface::SnapshotModel>(Orvenna, "SnapshotModel",
                                                      cannotCreate("SnapshotModel"));
    registerUncreatable<UserInterface::GraphicEqModel>(
        Orvenna, "GraphicEqModel", QStringLiteral("Cannot create GraphicsEqModel from QML"));
    // The interface is registered without its leading I, while the band interface below keeps it.
    // QML files have to follow the strings, not a general rule.
    registerUncreatable<UserInterface::IGraphicEqItem>(
        Orvenna, "GraphicEqItem", QStringLiteral("Cannot create GraphicsEqItem from QML"));
    registerUncreatable<UserInterface::IGraphicEqBand>(
        Orvenna, "IGraphicEqBand", QStringLiteral("Cannot create GraphicEqBAnd from QML"));
    registerUncreatable<UserInterface::GraphicEqBandModel>(Orvenna, "GraphicEqBandModel",
                                                           cannotCreate("GraphicEqBandModel"));
    // The general channel type and its special kinds each get a name, so a QML property can be
    // declared with exactly the kind it needs.
    registerUncreatable<UserInterface::Channel>(Orvenna, "Channel", cannotCreate("Channel"));
    registerUncreatable<UserInterface::BusChannel>(Orvenna, "BusChannel", cannotCreate("BusChannel"));
    registerUncreatable<UserInterface::ControlGroupChannel>(Orvenna, "ControlGroupChannel",
                                                            cannotCreate("ControlGroupChannel"));
    // The active solo channel is published as "soloChannel", and
    // DependencyResolver::uiSoloChannels picks out objects of this class.
    registerUncreatable<UserInterface::SoloChannel>(Orvenna, "SoloChannel",
                                                    cannotCreateObject("SoloChannel"));
    registerUncreatable<UserInterface::Input>(Orvenna, "Input", cannotCreate("Input"));
    registerUncreatable<UserInterface::Valvix>(Orvenna, "Valvix", cannotCreate("Valvix"));
    // The console's left and right analysers are of this class; Program hands both to the
    // RtaSpectrumAnalyserModel.
    registerUncreatable<UserInterface::SpectrumAnalyzer>(Orvenna, "SpectrumAnalyzer",
                                                         cannotCreate("SpectrumAnalyzer"));
    registerUncreatable<UserInterface::Output>(Orvenna, "Output", cannotCreate("Output"));
    registerUncreatable<UserInterface::Equaliser>(Orvenna, "Equaliser", cannotCreate("Equaliser"));
    registerUncreatable<UserInterface::Passband>(Orvenna, "Passband", cannotCreate("Passband"));
    registerUncreatable<UserInterface::EqualiserBands>(
        Orvenna, "EqualiserBands", QStringLiteral("Cannot create EqualiserBands list from QML"));
    registerUncreatable<UserInterface::EqualiserBand>(Orvenna, "EqualiserBand",
                                                      cannotCreate("EqualiserBand"));
    registerUncreatable<UserInterface::Pan>(Orvenna, "Pan", cannotCreate("Pan"));
    registerUncreatable<UserInterface::GroupMembersModel>(Orvenna, "GroupMembersModel",
                                                          cannotCreate("GroupMembersModel"));
    registerUncreatable<UserInterface::ChannelBusSends>(Orvenna, "ChannelBusSends",
                                                        cannotCreate("ChannelBusSends"));
    registerUncreatable<UserInterface::FilteredChannelBusSends>(Orvenna, "FilteredChannelBusSends",
                                                                cannotCreate("FilteredChannelBusSends"));
    registerUncreatable<UserInterface::ChannelBusSend>(Orvenna, "ChannelBusSend",
                                                       cannotCreate("ChannelBusSend"));
    // There is one set of banks per console. The channel assigner and the bank manager both work
    // on it, so a second set made in QML would be known to neither.
    registerUncreatable<UserInterface::ConsoleBanks>(Orvenna, "ConsoleBanks", cannotCreate("ConsoleBanks"));
    registerUncreatable<UserInterface::ChannelBank>(Orvenna, "ChannelBank", cannotCreate("ChannelBank"));
    registerUncreatable<UserInterface::ChannelList>(Orvenna, "ChannelList", cannotCreate("ChannelList"));
    registerUncreatable<UserInterface::PortModel>(Orvenna, "PortModel", cannotCreate("PortModel"));
    registerUncreatable<UserInterface::CardModel>(Orvenna, "CardModel", cannotCreate("CardModel"));
    // Registered so that QML can hold a meter through its interface, whether the object behind it
    // is mono or stereo.
    registerUncreatable<UserInterface::IMeter>(Orvenna, "IMeter",
                                               QStringLiteral("Cannot create Meter from QML"));
    // Called MonoMeter because "Meter" is already the painted item's name in the components
    // module.
    registerUncreatable<UserInterface::Meter>(Orvenna, "MonoMeter",
                                              QStringLiteral("Cannot create Meter from QML"));
    registerUncreatable<UserInterface::StereoMeter>(Orvenna, "StereoMeterClass",
                                                    QStringLiteral("Cannot create Stereo Meter from QML"));
    registerUncreatable<UserInterface::Headphones>(Orvenna, "Headphones", cannotCreate("Headphones"));
    registerUncreatable<UserInterface::Dynamics>(Orvenna, "Dynamics",
                                                 QStringLiteral("Cannot create dynamics from QML"));
    registerUncreatable<UserInterface::MultiDynamics>(Orvenna, "MultiDynamics",
                                                      QStringLiteral("Cannot create multidynamics from QML"));
    registerUncreatable<UserInterface::KeyedDynamics>(Orvenna, "KeyedDynamics",
                                                      QStringLiteral("Cannot create keyeddynamics from QML"));
    registerUncreatable<UserInterface::DynamicsProcessor>(
        Orvenna, "DynamicsProcessor", QStringLiteral("Cannot create dynamics processor from QML"));
    registerUncreatable<UserInterface::AudioReceiver>(
        Orvenna, "AudioReceiver", QStringLiteral("Cannot create audio receiver from QML"));
    registerUncreatable<UserInterface::AudioSource>(Orvenna, "AudioSource",
                                                    QStringLiteral("Cannot create audio source from QML"));
    registerUncreatable<UserInterface::Insert>(Orvenna, "Insert", cannotCreate("Insert"));
    registerUncreatable<UserInterface::Port>(Orvenna, "Port", QStringLiteral("Cannot create port from QML"));
    // QML sees only the interface, named without its leading I; which class implements a device
    // stays a C++ matter.
    registerUncreatable<UserInterface::IIODevice>(Orvenna, "IODevice", cannotCreate("IODevice"));
    registerUncreatable<UserInterface::Card>(Orvenna, "Card", cannotCreate("Card"));
    registerUncreatable<UserInterface::IODeviceModel>(Orvenna, "IODeviceModel",
                                                      cannotCreate("IODeviceModel"));
    registerUncreatable<UserInterface::ReceiverSocketModel>(Orvenna, "ReceiverSocketModel",
                                                            cannotCreate("ReceiverSocketModel"));
    registerUncreatable<UserInterface::SenderSocketModel>(Orvenna, "SenderSocketModel",
                                                          cannotCreate("SenderSocketModel"));
    // The sockets are made by the socket factory, which works with the one socket store, so a
    // socket created in QML would be outside both.
    registerUncreatable<UserInterface::SenderSocket>(Orvenna, "SenderSocket", cannotCreate("SenderSocket"));
    registerUncreatable<UserInterface::ReceiverSocket>(Orvenna, "ReceiverSocket",
                                                       cannotCreate("ReceiverSocket"));
    registerUncreatable<UserInterface::AbstractSocket>(Orvenna, "AbstractSocket",
                                                       cannotCreate("AbstractSocket"));
    registerUncreatable<UserInterface::SenderSocketProxy>(Orvenna, "SenderSocketProxy",
                                                          cannotCreate("SenderSocketProxy"));
    // The single store comes from DependencyResolver::socketStore and is published as
    // "socketStorage".
    registerUncreatable<UserInterface::SocketStore>(Orvenna, "SocketStore", cannotCreate("SocketStore"));
    // Properties whose class their header only declares (a route model's socketStore, the card-slot
    // front end's rack model) reach QML through their registered pointer types.
    qRegisterMetaType<UserInterface::ISocketStore *>();
    qRegisterMetaType<Orvenna::UI::RackModel *>();
    // EffectModelFactory and EffectFactory make the model and its effects in C++, with receivers
    // and sources attached, which QML could not supply.
    registerUncreatable<UserInterface::EffectModel>(Orvenna, "EffectModel", cannotCreate("EffectModel"));
    registerUncreatable<UserInterface::Effect>(Orvenna, "Effect", cannotCreate("Effect"));
    registerUncreatable<UserInterface::AbstractFx>(Orvenna, "AbstractFx", cannotCreate("AbstractFx"));
    registerUncreatable<UserInterface::ReverbFx>(Orvenna, "ReverbFx", cannotCreate("ReverbFx"));
    registerUncreatable<UserInterface::DelayFx>(Orvenna, "DelayFx", cannotCreate("DelayFx"));
    registerUncreatable<UserInterface::EnhancerFx>(Orvenna, "EnhancerFx", cannotCreate("EnhancerFx"));
    // The object comes from the session and is published as "preferences".
    registerUncreatable<UserInterface::Preferences>(Orvenna, "Preferences", cannotCreate("Preferences"));
    registerUncreatable<Orvenna::UI::MeterPreferences>(Orvenna, "MeterPreferences",
                                                       cannotCreate("MeterPreferences"));
    registerUncreatable<UserInterface::SoloMembersModel>(Orvenna, "SoloMembersModel",
                                                         cannotCreate("SoloMembersModel"));
    // These scopes come from shared factories: the channel scope factory serves the channels and
    // also the global scopes.
    registerUncreatable<UserInterface::ChannelScope>(Orvenna, "ChannelScope", cannotCreate("ChannelScope"));
    registerUncreatable<UserInterface::GlobalScope>(Orvenna, "GlobalScope", cannotCreate("GlobalScope"));
    registerUncreatable<UserInterface::ISocketProperitesScope>(Orvenna, "SocketProperitesScope",
                                                               cannotCreate("SocketProperitesScope"));
    registerUncreatable<Orvenna::UI::ChannelAutoMixer>(
        Orvenna, "ChannelAutoMixer", QStringLiteral("Cannot create ChannelAutomixer from QML"));
    registerEnums(AutomixerType::staticMetaObject, Orvenna, "AutomixerType", cannotCreate("AutomixerType"));
    // Published as "automixer"; it is taken from the session, not made by the program.
    registerUncreatable<Orvenna::UI::AutomixerModel>(Orvenna, "AutomixerModel",
                                                     cannotCreate("AutomixerModel"));
    // The object comes from the resolver and is published as "wrexaController".
    registerUncreatable<Orvenna::UI::WrexaController>(Orvenna, "WrexaController",
                                                      cannotCreate("WrexaController"));
    // Program makes this model in applyContextProperties from the two analysers, and publishes it
    // as "rtaSpectrumModel".
    registerUncreatable<Orvenna::UI::RtaSpectrumAnalyserModel>(Orvenna, "RtaSpectrumAnalyserModel",
                                                               cannotCreate("RtaSpectrumAnalyserModel"));
    registerUncreatable<Orvenna::UI::WrexaCard>(Orvenna, "WrexaCard", cannotCreate("WrexaCard"));
    registerUncreatable<Orvenna::UI::KlangIpConfiguration>(Orvenna, "KlangIpConfiguration",
                                                           cannotCreate("KlangIpConfiguration"));
    // The registered text leaves out the enclosing class, so it is a shorter spelling than the C++
    // name. Signals and calls that spell the type this way are matched by text, and the two must
    // stay the same.
    qRegisterMetaType<Orvenna::UI::GpioSnapshotBehaviourTypeClass::GpiSnapshotTrigger>(
        "Orvenna::UI::GpiSnapshotTrigger");
    // Uses the same shortened form, for the Gpo side.
    qRegisterMetaType<Orvenna::UI::GpioSnapshotBehaviourTypeClass::GpoSnapshotTrigger>(
        "Orvenna::UI::GpoSnapshotTrigger");
    // Holds both trigger enumerations above. QML reaches the enumerators of either through this
    // one name.
    registerEnums(Orvenna::UI::GpioSnapshotBehaviourTypeClass::staticMetaObject, Orvenna,
                  "GpioSnapshotTrigger", cannotCreateObject("GpioSnapshotTrigger"));
    // The matrix types form a chain built in createUiFactories: the input model holds inputs, each
    // input gets a send model, and that model holds the sends. QML walks down it and creates none
    // of the links.
    registerUncreatable<UserInterface::MatrixInputModel>(Orvenna, "MatrixInputModel",
                                                         cannotCreate("MatrixInputModel"));
    registerUncreatable<UserInterface::MatrixInput>(Orvenna, "MatrixInput", cannotCreate("MatrixInput"));
    registerUncreatable<UserInterface::MatrixBusSendModel>(Orvenna, "MatrixBusSendModel",
                                                           cannotCreate("MatrixBusSendModel"));
    // The sends are registered by their interface, so their implementing class can change without
    // touching QML files.
    registerUncreatable<UserInterface::IMatrixBusSend>(
        Orvenna, "IMatrixBusSend", QStringLiteral("Cannot create MatrixBusSend from QML"));
    registerUncreatable<UserInterface::MatrixSelectionList>(Orvenna, "MatrixSelectionList",
                                                            cannotCreate("MatrixSelectionList"));
    registerUncreatable<UserInterface::Macro>(Orvenna, "Macro",
                                              QStringLiteral("Can not create Macro type from QML"));
    // Makes the enum itself usable in queued signals and calls by name; the holder registered a
    // few lines below gives QML its enumerators.
    qRegisterMetaType<UserInterface::DeviceTypeClass::DeviceType>(
        "UserInterface::DeviceTypeClass::DeviceType");
    // This holder and those down to OverviewDragType bring their own error texts instead of the
    // common ones from the helpers.
    registerEnums(UserInterface::SocketTypeClass::staticMetaObject, Orvenna, "SocketType",
                  QStringLiteral("Socket type can't be created."));
    registerEnums(UserInterface::CardTypeClass::staticMetaObject, Orvenna, "CardType",
                  QStringLiteral("Card type can't be created."));
    registerEnums(UserInterface::DeviceTypeClass::staticMetaObject, Orvenna, "DeviceType",
                  QStringLiteral("Device type can't be created."));
    registerEnums(UserInterface::SocketModeClass::staticMetaObject, Orvenna, "SocketMode",
                  QStringLiteral("SocketMode type can't be created."));
    registerEnums(UserInterface::OverviewDragType::staticMetaObject, Orvenna, "OverviewDragType",
                  QStringLiteral("DragType can't be created in QML."));
    // A core class is exposed directly here, with no UI wrapper around it. It is published as
    // "snapshotManager", and the program waits on the same object for a running recall at quit.
    registerUncreatable<OrvennaCore::SnapshotManager>(
        Orvenna, "SnapshotManager", QStringLiteral("Snapshot Manager can't be created in QML."));
    // The view state is shared by its users, so QML has to take the one published as
    // "UIViewState"; a second object would not follow it.
    registerUncreatable<Orvenna::UI::UiSharedViewState>(
        Orvenna, "UiSharedViewState", QStringLiteral("Shared UI view state can't be created in QML."));
    registerUncreatable<LanguageModel>(Orvenna, "LanguageModel", cannotCreate("LanguageModel"));
    // The settings' enumerations (console types, fader modes) for QML.
    registerEnums(Orvenna::UI::IConsoleSettings::staticMetaObject, Orvenna, "ConsoleSettings",
                  cannotCreate("ConsoleSettings"));
    registerUncreatable<Orvenna::UI::ConsoleSettingsBase>(Orvenna, "ConsoleSettingsBase",
                                                          cannotCreate("ConsoleSettingsBase"));
    // The one settings object comes from DependencyResolver::desktopSettings and is published as
    // "settings".
    registerUncreatable<Orvenna::UI::DesktopSettings>(Orvenna, "DesktopSettings",
                                                      cannotCreate("DesktopSettings"));
    // Uses its own callback, since registerSingleton would give each engine a separate centre and
    // the messages from the database worker would reach only the resolver's.
    qmlRegisterSingletonType<Orvenna::UI::NotificationCenter>(Orvenna, 1, 0, "NotificationCenter",
                                                              &makeNotificationCenter);
    // This is the list that receives the database worker's signals about failing and recovered
    // session writes, connected in DependencyResolver::notificationCenter.
    registerUncreatable<Orvenna::UI::Notifications>(
        Orvenna, "Notifications", QStringLiteral("Cannot create Notifications type from QML"));
    registerUncreatable<Orvenna::UI::Notification>(
        Orvenna, "Notification", QStringLiteral("Cannot create Notification type from QML"));
    registerUncreatable<Orvenna::UI::ChannelCopyScope>(
        Orvenna, "ChannelCopyScope", QStringLiteral("ChannelCopyScope can't be created from qml!"));
    // One object per engine, made with the default constructor at the first use, so engines do not
    // share its state.
    registerSingleton<Orvenna::UI::KeyboardHelpModel>(Orvenna, "KeyboardHelpModel");
    // Such events are made in C++ and handed to QML handlers; the entry lets QML know their type
    // without making any.
    registerUncreatable<QQuickRotaryEvent>(Orvenna, "QQuickRotaryEvent",
                                           QStringLiteral("Cannot create events from QML"));
    registerUncreatable<UserInterface::GlobalTapTempoControl>(Worksurface, "GlobalTapTempoControl",
                                                              cannotCreate("GlobalTapTempoControl"));
    // Qt's abstract model class gets a name here so that a QML property can be declared with it
    // and accept models of different classes.
    registerUncreatable<QAbstractItemModel>(Components, "QAbstractItemModel", QStringLiteral("xxx"));
    // Another interface that appears in QML without its leading I.
    registerUncreatable<UserInterface::IGang>(Orvenna, "Gang", cannotCreate("Gang"));
    // Placed in the utility module next to FileSystemMonitor, but unlike that class it cannot be
    // created from QML.
    registerUncreatable<UserStorage>(Util, "UserStorage", cannotCreate("UserStorage"));
}

} // namespace QmlRegistration
