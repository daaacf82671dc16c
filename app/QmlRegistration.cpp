#include "QmlRegistration.h"

#include "Ranges.h"
#include "ShellEnums.h"

#include "app/services/ConnectorCurve.h"
#include "app/services/ConsoleStatus.h"
#include "app/services/ElapsedTimer.h"
#include "app/services/EqPassbandItem.h"
#include "app/services/FileSystemMonitor.h"
#include "app/services/FileUtil.h"
#include "app/services/GEQItem.h"
#include "app/services/LanguageModel.h"
#include "app/services/MeterOrientation.h"
#include "app/services/ParametricEqItem.h"
#include "app/services/QQuickRotaryEvent.h"
#include "app/services/QuickDynamicEqMeter.h"
#include "app/services/QuickGainIndicator.h"
#include "app/services/QuickGainReductionMeter.h"
#include "app/services/QuickMeter.h"
#include "app/services/QuickPanIndicator.h"
#include "app/services/QuickUnitLabel.h"
#include "app/services/ReducedOutputMeter.h"
#include "app/services/ReverbDiagram.h"
#include "app/services/Spectrogram.h"
#include "app/services/SystemControl.h"
#include "app/services/TQuickRotariesAttached.h"
#include "app/services/UserStorage.h"
#include "assembly/CoreMetaTypes.h"
#include "model/FaderResponseCurve.h"
#include "model/MeterResponseCurve.h"
#include "recall/SnapshotManager.h"
#include "ui/channels/IMeter.h"
#include "ui/channels/OrvennaTypes.h"

#include <QAbstractItemModel>
#include <QtQml>

namespace QmlRegistration {

namespace {

constexpr const char *Orvenna = "orvenna";
constexpr const char *Util = "Orvenna.Util";
constexpr const char *Components = "Orvenna.Components";
constexpr const char *ResponseCurves = "Orvenna.ResponseCurves";
constexpr const char *Ranges = "Orvenna.Ranges";

// A new object of its class for each engine, which owns it.
template <typename Singleton> void registerSingleton(const char *module, const char *name)
{
    qmlRegisterSingletonType<Singleton>(module, 1, 0, name,
                                        [](QQmlEngine *, QJSEngine *) -> QObject * { return new Singleton; });
}

template <typename Type> void registerUncreatable(const char *module, const char *name, const QString &reason)
{
    qmlRegisterUncreatableType<Type>(module, 1, 0, name, reason);
}

// An enum holder without a QObject of its own.
void registerEnums(const QMetaObject &enums, const char *module, const char *name, const QString &reason)
{
    qmlRegisterUncreatableMetaObject(enums, module, 1, 0, name, reason);
}

// "Cannot create <name> from QML".
QString cannotCreate(const char *name)
{
    return QStringLiteral("Cannot create %1 from QML").arg(QLatin1String(name));
}

// "Cannot create <name> object from QML".
QString cannotCreateObject(const char *name)
{
    return QStringLiteral("Cannot create %1 object from QML").arg(QLatin1String(name));
}

} // namespace

void registerTypes()
{
    OrvennaCore::registerCoreMetaTypes();

    // Only its attached properties are made, by any item that names them.
    qmlRegisterUncreatableType<TQuickRotariesAttached>(Orvenna, 1, 0, "Rotaries",
                                                       QStringLiteral("Rotaries are attached properties"));
    qmlRegisterType<UserInterface::SystemControl>(Orvenna, 1, 0, "SystemControl");
    qmlRegisterType<FileSystemMonitor>(Util, 1, 0, "FileSystemMonitor");
    qmlRegisterType<FileUtil>(Util, 1, 0, "FileUtil");
    qmlRegisterType<UserInterface::ElapsedTimer>(Util, 1, 0, "ElapsedTimer");
    qmlRegisterType<UserInterface::ParametricEqItem>(Components, 1, 0, "EqGraph");
    qmlRegisterType<UserInterface::EqPassbandItem>(Components, 1, 0, "PassbandGraph");
    qmlRegisterType<UserInterface::GEQItem>(Components, 1, 0, "GEQItem");
    qmlRegisterType<UserInterface::QuickMeter>(Components, 1, 0, "Meter");
    qmlRegisterType<UserInterface::Spectrogram>(Components, 1, 0, "Spectrogram");
    qmlRegisterType<UserInterface::ReverbDiagram>(Components, 1, 0, "ReverbDiagram");
    qmlRegisterType<UserInterface::ConnectorCurve>(Components, 1, 0, "ConnectorCurve");
    qmlRegisterType<UserInterface::QuickGainReductionMeter>(Components, 1, 0, "GainReductionMeter");
    qmlRegisterType<UserInterface::ReducedOutputMeter>(Components, 1, 0, "ReducedOutputMeter");
    qmlRegisterType<UserInterface::QuickDynamicEqMeter>(Components, 1, 0, "DynamicEqMeter");
    qmlRegisterType<UserInterface::QuickUnitLabel>(Components, 1, 0, "UnitLabel");
    qmlRegisterType<UserInterface::QuickGainIndicator>(Components, 1, 0, "GainIndicator");
    qmlRegisterType<UserInterface::QuickPanIndicator>(Components, 1, 0, "PanIndicator");

    registerSingleton<Common::FaderResponseCurve>(ResponseCurves, "FaderResponseCurve");
    registerSingleton<Common::MeterResponseCurve>(ResponseCurves, "MeterResponseCurve");
    registerSingleton<GateRange>(Ranges, "GateRange");
    registerSingleton<DelayRange>(Ranges, "DelayRange");
    registerSingleton<CompressorRange>(Ranges, "CompressorRange");
    registerSingleton<MeterTimings>(Ranges, "MeterTimings");
    registerSingleton<EqRange>(Ranges, "EqRange");
}

void registerUncreatableTypes()
{
    registerEnums(MeterRange::staticMetaObject, Ranges, "MeterRange", cannotCreateObject("MeterRange"));
    registerEnums(FaderRange::staticMetaObject, Ranges, "FaderRange", cannotCreateObject("FaderRange"));
    registerEnums(GainRange::staticMetaObject, Ranges, "GainRange", cannotCreateObject("GainRange,"));
    registerEnums(GraphicEQRange::staticMetaObject, Ranges, "GraphicEQRange",
                  cannotCreateObject("GraphicEQRange,"));
    registerEnums(TubeRange::staticMetaObject, Ranges, "TubeRange", cannotCreateObject("TubeRange,"));
    registerEnums(LedRange::staticMetaObject, Ranges, "LedRange", cannotCreateObject("LedRange"));
    registerEnums(EffectRange::staticMetaObject, Ranges, "EffectRange", cannotCreateObject("EffectRange"));

    registerEnums(OrvennaTypes::staticMetaObject, Orvenna, "Orvenna", cannotCreateObject("Orvenna"));
    // The two blanks after "create" are the texts QML files have always been shown.
    registerEnums(OverviewMode::staticMetaObject, Orvenna, "OverviewMode",
                  cannotCreateObject(" OverviewMode"));
    registerEnums(Unit::staticMetaObject, Orvenna, "Unit", cannotCreateObject(" Unit"));
    registerEnums(MeterOrientation::staticMetaObject, Orvenna, "MeterOrientation",
                  cannotCreateObject("MeterOrientation"));
    registerEnums(GEQSelectionAction::staticMetaObject, Orvenna, "GEQSelectionAction",
                  cannotCreateObject("GEQSelectionAction"));
    registerEnums(RouteSelection::staticMetaObject, Orvenna, "RouteSelection",
                  cannotCreateObject("RouteSelection"));
    registerEnums(InsertType::staticMetaObject, Orvenna, "InsertType", cannotCreateObject("InsertType"));
    registerEnums(StripBlockType::staticMetaObject, Orvenna, "StripBlockType",
                  cannotCreateObject("StripBlockType"));
    registerUncreatable<Orvenna::UI::ConsoleStatus>(Orvenna, "ConsoleStatus", cannotCreate("ConsoleStatus"));
    registerUncreatable<UserInterface::IMeter>(Orvenna, "IMeter",
                                               QStringLiteral("Cannot create Meter from QML"));
    registerEnums(AutomixerType::staticMetaObject, Orvenna, "AutomixerType", cannotCreate("AutomixerType"));
    registerUncreatable<OrvennaCore::SnapshotManager>(
        Orvenna, "SnapshotManager", QStringLiteral("Snapshot Manager can't be created in QML."));
    registerUncreatable<LanguageModel>(Orvenna, "LanguageModel", cannotCreate("LanguageModel"));
    registerUncreatable<QQuickRotaryEvent>(Orvenna, "QQuickRotaryEvent",
                                           QStringLiteral("Cannot create events from QML"));
    registerUncreatable<QAbstractItemModel>(Components, "QAbstractItemModel", QStringLiteral("xxx"));
    registerUncreatable<UserStorage>(Util, "UserStorage", cannotCreate("UserStorage"));
}

} // namespace QmlRegistration
