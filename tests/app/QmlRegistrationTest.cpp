/*
 * Small QML texts, compiled in memory, check what the program's QML modules offer: limits, enum
 * numbers and singletons that can be read, and types that QML may or may not create. build() turns
 * a text into an object or error texts, and valueOf() puts one expression into such a text and
 * hands back its result. The tests are mainly tables run through one of the two, each with its own
 * engine. Nothing here registers a type, so the registrations must be in place before an engine
 * resolves an import. Built objects go before the engine that made them, an order to keep when a
 * test is changed.
 */
#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include <gmock/gmock.h>

#include <string>

namespace {

// Builds the object of a QML text; the component's error texts when it cannot.
struct Built
{
    // Null when the text did not compile or the type refused to be created. The caller owns it,
    // and being a unique_ptr it makes Built movable but not copyable.
    std::unique_ptr<QObject> object;
    // Holds each error together with its place in the text, so tests look for a part of it instead
    // of comparing the whole string. It is empty when there was no error.
    QString errors;
};

// Compiles and creates in one step, with no event loop, because the text is handed over directly
// and not loaded from a URL. The result must not outlive the engine, so declare the engine first.
Built build(QQmlEngine &engine, const QString &qml)
{
    QQmlComponent component(&engine);
    // The empty URL leaves no base for relative paths, so the text can reach types only through
    // module imports, not through files lying beside it.
    component.setData(qml.toUtf8(), QUrl());
    Built built;
    // create() gives ownership to its caller and returns null if the component has errors. The
    // object does not need the component afterwards, so it may outlive this function.
    built.object.reset(component.create());
    // Read after create(), since a type that refuses creation can report its reason at that step;
    // read earlier, the string would miss it.
    built.errors = component.errorString();
    return built;
}

// Evaluates the expression as the initial binding of a property. "GateRange.MinHoldTime", for
// example, becomes QtObject { property var value: GateRange.MinHoldTime } below the imports. An
// expression that ends in undefined still gives an object, and its result then converts to 0,
// false, an empty string or null at the caller.
QVariant valueOf(QQmlEngine &engine, const QString &imports, const QString &expression)
{
    // The line break in front of the QtQml import is needed because the callers' import strings
    // end without one. QtQml brings in QtObject, the plainest type that can carry a property.
    const Built built =
        build(engine, imports + "\nimport QtQml 2.15\nQtObject { property var value: " + expression + " }");
    // EXPECT and not ASSERT: this function returns a value, which a fatal assertion does not
    // allow, and the remaining rows of a table still run after one failure.
    EXPECT_TRUE(built.object) << built.errors.toStdString();
    // The value is taken out before the built object is destroyed on return. A QObject pointer
    // inside it stays usable only if something else owns that object, as the engine does for a
    // singleton.
    return built.object ? built.object->property("value") : QVariant();
}

// All three modules are imported together so that one table can mix their names, such as
// Orvenna.StripTypeSolo from the first and GainRange.Range from the second. The last line has no
// line break; valueOf() adds it.
const QString Imports = QStringLiteral("import orvenna 1.0\nimport Orvenna.Ranges 1.0\n"
                                       "import Orvenna.ResponseCurves 1.0");

// The comparison is exact, with no tolerance. A JavaScript number is a double, so 0.005f read
// through QML is the widened float, which differs from the double 0.005; toFloat() narrows it
// again and gives back the very same 0.005f.
TEST(QmlRegistration, RangeSingletonsReadTheirLimitsAsSinglePrecision)
{
    QQmlEngine engine;
    const std::pair<const char *, float> limits[] = {
        {"MeterTimings.MaxPeakHoldTime", 10.0f},  {"CompressorRange.MinReleaseTime", 0.005f},
        {"GateRange.MinHoldTime", 0.002f},        {"EqRange.MaxBandGain", 18.0f},
        {"DelayRange.InputDelayMaxTime", 0.682f}, {"DelayRange.InputDelayMinTime", 0.0f},
        {"MeterTimings.MaxIntervalTime", 0.1f},   {"MeterTimings.MinReleaseTime", 0.1f},
        {"EqRange.MinBandGain", -18.0f}};
    // Each row compiles its own component on the shared engine, so one wrong name fails alone, and
    // the streamed expression tells which row it was.
    for (const auto &[expression, expected] : limits)
        EXPECT_EQ(valueOf(engine, Imports, expression).toFloat(), expected) << expression;
}

// The expected numbers are written out and not taken from the C++ enums, so a value that shifts
// there fails here. If Orvenna.StripTypeSolo moved from 9 to 10, its row would fail even though
// every C++ user of the name still compiled.
TEST(QmlRegistration, EnumHoldersGiveTheirValues)
{
    QQmlEngine engine;
    // Two names of one holder may share a number, as ConsoleSettings.Free and
    // ConsoleSettings.TervaneQesk both do with 1. Several holders, such as Orvenna and
    // OverviewMode, are also in the table of types QML may not create: reading their values needs
    // no object.
    const std::pair<const char *, int> values[] = {{"Orvenna.StripTypeSolo", 9},
                                                   {"Orvenna.Bus_PreMute", 2},
                                                   {"Orvenna.StripTypeAll", 10},
                                                   {"Orvenna.StripTypeEmpty", 1},
                                                   {"OverviewMode.EditBanks", 4},
                                                   {"OverviewDragType.BankItem", 0},
                                                   {"OverviewDragType.SpillSetItem", 1},
                                                   {"ControlGroupMode.MuteGroup", 1},
                                                   {"ConsoleSettings.Free", 1},
                                                   {"ConsoleSettings.TervaneQesk", 1},
                                                   {"StripBlockType.OutputBlock", 7},
                                                   {"Unit.Metres", 4},
                                                   {"EqRange.VisualMaxFrequency", 50000},
                                                   {"GainRange.MinValue", -150},
                                                   {"GainRange.Range", 160},
                                                   {"MeterRange.Range", 120},
                                                   {"MeterOrientation.InvertedHorizontal", 3},
                                                   {"AutomixerType.Wrexa2", 2},
                                                   {"InsertType.RecordingInsert", 2},
                                                   {"GEQSelectionAction.GangAction", 2},
                                                   {"RouteSelection.SelectReceiver", 1},
                                                   {"FaderRange.MaxValue", 511},
                                                   {"GraphicEQRange.MinGain", -12},
                                                   {"TubeRange.MaxDriveValue", 50},
                                                   {"LedRange.Range", 255},
                                                   {"EffectRange.MinEarlyReflections", -150}};
    for (const auto &[expression, expected] : values)
        EXPECT_EQ(valueOf(engine, Imports, expression).toInt(), expected) << expression;
}

// Within one engine, two uses of a name must reach the same object; in another engine, the name
// must reach a different one. State kept in such a singleton is therefore shared by all the QML of
// one engine but not across engines.
TEST(QmlRegistration, SingletonsAreOneObjectPerEngine)
{
    QQmlEngine first;
    // Calls a method of a singleton, where the other tables only read values, and so shows that an
    // expression can invoke it as well.
    EXPECT_EQ(valueOf(first, Imports, "FaderResponseCurve.reverseConversion(0)").toFloat(), 400.0f);
    for (const char *singleton : {"FaderResponseCurve", "MeterResponseCurve", "GateRange", "EqRange"}) {
        const QString name = QString::fromLatin1(singleton);
        // For objects, === compares identity and not content. A name that does not resolve raises
        // a ReferenceError instead of comparing undefined with itself, so the result reads as
        // false and the check fails.
        EXPECT_TRUE(valueOf(first, Imports, name + " === " + name).toBool()) << singleton;
        // A fresh engine for each name. It must still be alive at the comparison below: once an
        // engine and its singletons are gone, a new object could get the same address and look
        // like the old one.
        QQmlEngine second;
        // If the name gave no object in either engine, both pointers would be null and thus equal,
        // so this check fails in that case too.
        EXPECT_NE(valueOf(first, Imports, name).value<QObject *>(),
                  valueOf(second, Imports, name).value<QObject *>())
            << singleton;
    }
}

// Only the orvenna module is imported here, so these names must resolve without the range and
// curve modules that the other value tests add.
TEST(QmlRegistration, TheProgramsOwnSingletonsAnswer)
{
    QQmlEngine engine;
    const QString orvenna = QStringLiteral("import orvenna 1.0");
    EXPECT_EQ(valueOf(engine, orvenna, "KeyboardHelpModel.ctrlModifierName").toString(), "ctrl");
    EXPECT_EQ(valueOf(engine, orvenna, "KeyboardHelpModel.altModifierName").toString(), "alt");
    EXPECT_TRUE(valueOf(engine, orvenna, "KeyboardHelpModel === KeyboardHelpModel").toBool());
    // No member of RoutingUtils is read. The identity check is enough to show that the name
    // resolves and gives one object.
    EXPECT_TRUE(valueOf(engine, orvenna, "RoutingUtils === RoutingUtils").toBool());
    // Without a root the centre runs over no settings.
    EXPECT_TRUE(valueOf(engine, orvenna, "NotificationCenter").value<QObject *>());
}

// A null object alone would prove little, since a misspelt type or an unknown module gives null as
// well. The reason text is what shows that the type is known to QML and refuses creation on
// purpose.
TEST(QmlRegistration, UncreatableTypesRefuseWithTheirReasons)
{
    QQmlEngine engine;
    // The reasons must match the registered texts letter for letter, including the two spaces in
    // the OverviewMode row and the spelling GraphicsEqModel in the GraphicEqModel row. Whoever
    // rewords a reason at its registration has to change its row here.
    const struct
    {
        // Import name of the module, used with version 1.0 for every row. It is case-sensitive:
        // "orvenna" is one module, while "Orvenna.Ranges" and "Orvenna.Util" are others.
        const char *module;
        const char *name;
        const char *reason;
    } types[] = {
        {"orvenna", "Orvenna", "Cannot create Orvenna object from QML"},
        {"orvenna", "OverviewMode", "Cannot create  OverviewMode object from QML"},
        {"orvenna", "Unit", "Cannot create  Unit object from QML"},
        {"orvenna", "MeterOrientation", "Cannot create MeterOrientation object from QML"},
        {"orvenna", "GEQSelectionAction", "Cannot create GEQSelectionAction object from QML"},
        {"orvenna", "RouteSelection", "Cannot create RouteSelection object from QML"},
        {"orvenna", "ControlGroupMode", "Cannot create ControlGroupMode object from QML"},
        {"orvenna", "ConsoleSettings", "Cannot create ConsoleSettings from QML"},
        {"orvenna", "RouteSelectionType", "Cannot create RouteSelectionType object from QML"},
        {"orvenna", "RoutingModel", "Cannot create RoutingModel from QML"},
        {"orvenna", "OverwritingRouteModel", "Cannot create OverwriteModel from QML"},
        {"orvenna", "PortModel", "Cannot create PortModel from QML"},
        {"orvenna", "CardModel", "Cannot create CardModel from QML"},
        {"orvenna", "Headphones", "Cannot create Headphones from QML"},
        {"orvenna", "Port", "Cannot create port from QML"},
        {"orvenna", "IODevice", "Cannot create IODevice from QML"},
        {"orvenna", "Card", "Cannot create Card from QML"},
        {"orvenna", "IODeviceModel", "Cannot create IODeviceModel from QML"},
        {"orvenna", "WrexaController", "Cannot create WrexaController from QML"},
        {"orvenna", "WrexaCard", "Cannot create WrexaCard from QML"},
        {"orvenna", "KlangIpConfiguration", "Cannot create KlangIpConfiguration from QML"},
        {"orvenna", "MatrixInputModel", "Cannot create MatrixInputModel from QML"},
        {"orvenna", "MatrixInput", "Cannot create MatrixInput from QML"},
        {"orvenna", "MatrixBusSendModel", "Cannot create MatrixBusSendModel from QML"},
        {"orvenna", "IMatrixBusSend", "Cannot create MatrixBusSend from QML"},
        {"orvenna", "MatrixSelectionList", "Cannot create MatrixSelectionList from QML"},
        {"orvenna", "CardType", "Card type can't be created."},
        {"orvenna", "DeviceType", "Device type can't be created."},
        {"orvenna", "InsertType", "Cannot create InsertType object from QML"},
        {"orvenna", "StripBlockType", "Cannot create StripBlockType object from QML"},
        {"orvenna", "ConsoleStatus", "Cannot create ConsoleStatus from QML"},
        {"orvenna", "IMeter", "Cannot create Meter from QML"},
        {"orvenna", "AutomixerType", "Cannot create AutomixerType from QML"},
        {"orvenna", "SnapshotManager", "Snapshot Manager can't be created in QML."},
        {"orvenna", "LanguageModel", "Cannot create LanguageModel from QML"},
        {"orvenna", "QQuickRotaryEvent", "Cannot create events from QML"},
        {"Orvenna.Components", "QAbstractItemModel", "xxx"},
        {"Orvenna.Util", "UserStorage", "Cannot create UserStorage from QML"},
        {"Orvenna.Ranges", "MeterRange", "Cannot create MeterRange object from QML"},
        {"Orvenna.Ranges", "FaderRange", "Cannot create FaderRange object from QML"},
        {"Orvenna.Ranges", "GainRange", "Cannot create GainRange, object from QML"},
        {"Orvenna.Ranges", "GraphicEQRange", "Cannot create GraphicEQRange, object from QML"},
        {"Orvenna.Ranges", "TubeRange", "Cannot create TubeRange, object from QML"},
        {"Orvenna.Ranges", "LedRange", "Cannot create LedRange object from QML"},
        {"Orvenna.Ranges", "EffectRange", "Cannot create EffectRange object from QML"},
        {"orvenna", "PresetGroup", "Cannot create PresetGroup from QML"},
        {"orvenna", "Session", "Cannot create Session from QML"},
        {"orvenna", "Snapshot", "Cannot create Snapshot from QML"},
        {"orvenna", "SnapshotModel", "Cannot create SnapshotModel from QML"},
        {"orvenna", "GraphicEqBandModel", "Cannot create GraphicEqBandModel from QML"},
        {"orvenna", "Channel", "Cannot create Channel from QML"},
        {"orvenna", "BusChannel", "Cannot create BusChannel from QML"},
        {"orvenna", "ControlGroupChannel", "Cannot create ControlGroupChannel from QML"},
        {"orvenna", "Input", "Cannot create Input from QML"},
        {"orvenna", "Valvix", "Cannot create Valvix from QML"},
        {"orvenna", "SpectrumAnalyzer", "Cannot create SpectrumAnalyzer from QML"},
        {"orvenna", "Output", "Cannot create Output from QML"},
        {"orvenna", "Equaliser", "Cannot create Equaliser from QML"},
        {"orvenna", "Passband", "Cannot create Passband from QML"},
        {"orvenna", "EqualiserBand", "Cannot create EqualiserBand from QML"},
        {"orvenna", "Pan", "Cannot create Pan from QML"},
        {"orvenna", "GroupMembersModel", "Cannot create GroupMembersModel from QML"},
        {"orvenna", "ChannelBusSends", "Cannot create ChannelBusSends from QML"},
        {"orvenna", "FilteredChannelBusSends", "Cannot create FilteredChannelBusSends from QML"},
        {"orvenna", "ChannelBusSend", "Cannot create ChannelBusSend from QML"},
        {"orvenna", "ConsoleBanks", "Cannot create ConsoleBanks from QML"},
        {"orvenna", "ChannelBank", "Cannot create ChannelBank from QML"},
        {"orvenna", "ChannelList", "Cannot create ChannelList from QML"},
        {"orvenna", "ReceiverSocketModel", "Cannot create ReceiverSocketModel from QML"},
        {"orvenna", "SenderSocketModel", "Cannot create SenderSocketModel from QML"},
        {"orvenna", "SenderSocket", "Cannot create SenderSocket from QML"},
        {"orvenna", "ReceiverSocket", "Cannot create ReceiverSocket from QML"},
        {"orvenna", "AbstractSocket", "Cannot create AbstractSocket from QML"},
        {"orvenna", "SenderSocketProxy", "Cannot create SenderSocketProxy from QML"},
        {"orvenna", "SocketStore", "Cannot create SocketStore from QML"},
        {"orvenna", "EffectModel", "Cannot create EffectModel from QML"},
        {"orvenna", "Effect", "Cannot create Effect from QML"},
        {"orvenna", "AbstractFx", "Cannot create AbstractFx from QML"},
        {"orvenna", "ReverbFx", "Cannot create ReverbFx from QML"},
        {"orvenna", "DelayFx", "Cannot create DelayFx from QML"},
        {"orvenna", "EnhancerFx", "Cannot create EnhancerFx from QML"},
        {"orvenna", "Preferences", "Cannot create Preferences from QML"},
        {"orvenna", "MeterPreferences", "Cannot create MeterPreferences from QML"},
        {"orvenna", "SoloMembersModel", "Cannot create SoloMembersModel from QML"},
        {"orvenna", "ChannelScope", "Cannot create ChannelScope from QML"},
        {"orvenna", "GlobalScope", "Cannot create GlobalScope from QML"},
        {"orvenna", "SocketProperitesScope", "Cannot create SocketProperitesScope from QML"},
        {"orvenna", "AutomixerModel", "Cannot create AutomixerModel from QML"},
        {"orvenna", "RtaSpectrumAnalyserModel", "Cannot create RtaSpectrumAnalyserModel from QML"},
        {"orvenna", "ConsoleSettingsBase", "Cannot create ConsoleSettingsBase from QML"},
        {"orvenna", "DesktopSettings", "Cannot create DesktopSettings from QML"},
        {"orvenna", "Gang", "Cannot create Gang from QML"},
        {"orvenna", "Preset", "Cannot create Preset object from QML"},
        {"orvenna", "SoloChannel", "Cannot create SoloChannel object from QML"},
        {"orvenna", "GpioSnapshotTrigger", "Cannot create GpioSnapshotTrigger object from QML"},
        {"orvenna", "GraphicEqModel", "Cannot create GraphicsEqModel from QML"},
        {"orvenna", "GraphicEqItem", "Cannot create GraphicsEqItem from QML"},
        {"orvenna", "IGraphicEqBand", "Cannot create GraphicEqBAnd from QML"},
        {"orvenna", "EqualiserBands", "Cannot create EqualiserBands list from QML"},
        {"orvenna", "MonoMeter", "Cannot create Meter from QML"},
        {"orvenna", "StereoMeterClass", "Cannot create Stereo Meter from QML"},
        {"orvenna", "Dynamics", "Cannot create dynamics from QML"},
        {"orvenna", "MultiDynamics", "Cannot create multidynamics from QML"},
        {"orvenna", "KeyedDynamics", "Cannot create keyeddynamics from QML"},
        {"orvenna", "DynamicsProcessor", "Cannot create dynamics processor from QML"},
        {"orvenna", "AudioReceiver", "Cannot create audio receiver from QML"},
        {"orvenna", "AudioSource", "Cannot create audio source from QML"},
        {"orvenna", "ChannelAutoMixer", "Cannot create ChannelAutomixer from QML"},
        {"orvenna", "Macro", "Can not create Macro type from QML"},
        {"orvenna", "SocketType", "Socket type can't be created."},
        {"orvenna", "SocketMode", "SocketMode type can't be created."},
        {"orvenna", "OverviewDragType", "DragType can't be created in QML."},
        {"orvenna", "UiSharedViewState", "Shared UI view state can't be created in QML."},
        {"orvenna", "Notifications", "Cannot create Notifications type from QML"},
        {"orvenna", "Notification", "Cannot create Notification type from QML"},
        {"orvenna", "ChannelCopyScope", "ChannelCopyScope can't be created from qml!"},
        {"worksurface", "GlobalTapTempoControl", "Cannot create GlobalTapTempoControl from QML"},
    };
    for (const auto &type : types) {
        // The row for Unit becomes "import orvenna 1.0" and, on the next line, "Unit {}". Giving
        // both arguments to one arg() call fills the two places in a single pass.
        const Built built = build(engine, QStringLiteral("import %1 1.0\n%2 {}").arg(type.module, type.name));
        EXPECT_FALSE(built.object) << type.name;
        // Searches for a part, because the error string also carries the place of the error in
        // front of the reason.
        EXPECT_THAT(built.errors.toStdString(), testing::HasSubstr(type.reason)) << type.name;
    }
}

// Each type is made with an empty body: no property set, no parent and no window. A type listed
// here must therefore keep working from its defaults alone; giving it a required property, for
// instance, would make its row fail.
TEST(QmlRegistration, CreatableTypesAreMadeByQml)
{
    QQmlEngine engine;
    const std::pair<const char *, const char *> types[] = {{"orvenna", "SystemControl"},
                                                           {"Orvenna.Util", "FileSystemMonitor"},
                                                           {"Orvenna.Util", "FileUtil"},
                                                           {"Orvenna.Util", "ElapsedTimer"},
                                                           {"Orvenna.Util", "LicenceReader"},
                                                           {"Orvenna.Util", "BrowserFileOperations"},
                                                           {"Orvenna.Components", "Meter"},
                                                           {"Orvenna.Components", "GEQItem"},
                                                           {"Orvenna.Components", "EqGraph"},
                                                           {"Orvenna.Components", "PassbandGraph"},
                                                           {"Orvenna.Components", "Spectrogram"},
                                                           {"Orvenna.Components", "ReverbDiagram"},
                                                           {"Orvenna.Components", "ConnectorCurve"},
                                                           {"Orvenna.Components", "GainReductionMeter"},
                                                           {"Orvenna.Components", "ReducedOutputMeter"},
                                                           {"Orvenna.Components", "DynamicEqMeter"},
                                                           {"Orvenna.Components", "UnitLabel"},
                                                           {"Orvenna.Components", "GainIndicator"},
                                                           {"Orvenna.Components", "PanIndicator"},
                                                           {"Orvenna.Components", "UnitFormatter"},
                                                           {"orvenna", "ChannelModel"},
                                                           {"orvenna", "MacroModel"},
                                                           {"orvenna", "EqGraphModel"},
                                                           {"orvenna", "ChannelCopyScopeModel"},
                                                           {"orvenna", "FileOperationMonitor"},
                                                           {"orvenna", "ChannelCopyMonitor"},
                                                           {"orvenna", "RouteModel"},
                                                           {"orvenna", "MatrixSendSelectionModel"},
                                                           {"orvenna", "FilteredPortModel"},
                                                           {"orvenna", "RippleRouteData"},
                                                           {"Orvenna.FX", "EffectTypeModel"},
                                                           {"Orvenna.FX", "FilteredEffectTypeModel"},
                                                           {"Orvenna.Extensions", "PluginListModel"}};
    for (const auto &[module, name] : types) {
        // The text imports nothing but the type's own module, so the type must be creatable
        // without QtQuick or another module being imported beside it. The object is destroyed at
        // the end of each round, which runs its destructor while the engine still lives.
        const Built built = build(engine, QStringLiteral("import %1 1.0\n%2 {}").arg(module, name));
        // The error texts are streamed as well, since a null object alone would not tell a missing
        // module from a type that cannot be created.
        EXPECT_TRUE(built.object) << name << ": " << built.errors.toStdString();
    }
}

} // namespace
