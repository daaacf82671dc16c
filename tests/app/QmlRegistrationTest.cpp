#include <QQmlComponent>
#include <QQmlEngine>
#include <memory>

#include <gmock/gmock.h>

#include <string>

namespace {

// Builds the object of a QML text; the component's error texts when it cannot.
struct Built
{
    std::unique_ptr<QObject> object;
    QString errors;
};

Built build(QQmlEngine &engine, const QString &qml)
{
    QQmlComponent component(&engine);
    component.setData(qml.toUtf8(), QUrl());
    Built built;
    built.object.reset(component.create());
    built.errors = component.errorString();
    return built;
}

QVariant valueOf(QQmlEngine &engine, const QString &imports, const QString &expression)
{
    const Built built =
        build(engine, imports + "\nimport QtQml 2.15\nQtObject { property var value: " + expression + " }");
    EXPECT_TRUE(built.object) << built.errors.toStdString();
    return built.object ? built.object->property("value") : QVariant();
}

const QString Imports = QStringLiteral("import orvenna 1.0\nimport Orvenna.Ranges 1.0\n"
                                       "import Orvenna.ResponseCurves 1.0");

TEST(QmlRegistration, RangeSingletonsReadTheirLimitsAsSinglePrecision)
{
    QQmlEngine engine;
    const std::pair<const char *, float> limits[] = {
        {"MeterTimings.MaxPeakHoldTime", 10.0f},  {"CompressorRange.MinReleaseTime", 0.005f},
        {"GateRange.MinHoldTime", 0.002f},        {"EqRange.MaxBandGain", 18.0f},
        {"DelayRange.InputDelayMaxTime", 0.682f}, {"DelayRange.InputDelayMinTime", 0.0f},
        {"MeterTimings.MaxIntervalTime", 0.1f},   {"MeterTimings.MinReleaseTime", 0.1f},
        {"EqRange.MinBandGain", -18.0f}};
    for (const auto &[expression, expected] : limits)
        EXPECT_EQ(valueOf(engine, Imports, expression).toFloat(), expected) << expression;
}

TEST(QmlRegistration, EnumHoldersGiveTheirValues)
{
    QQmlEngine engine;
    const std::pair<const char *, int> values[] = {{"Orvenna.StripTypeSolo", 9},
                                                   {"Orvenna.Bus_PreMute", 2},
                                                   {"Orvenna.StripTypeAll", 10},
                                                   {"Orvenna.StripTypeEmpty", 1},
                                                   {"OverviewMode.EditBanks", 4},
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

TEST(QmlRegistration, SingletonsAreOneObjectPerEngine)
{
    QQmlEngine first;
    EXPECT_EQ(valueOf(first, Imports, "FaderResponseCurve.reverseConversion(0)").toFloat(), 400.0f);
    for (const char *singleton : {"FaderResponseCurve", "MeterResponseCurve", "GateRange", "EqRange"}) {
        const QString name = QString::fromLatin1(singleton);
        EXPECT_TRUE(valueOf(first, Imports, name + " === " + name).toBool()) << singleton;
        QQmlEngine second;
        EXPECT_NE(valueOf(first, Imports, name).value<QObject *>(),
                  valueOf(second, Imports, name).value<QObject *>())
            << singleton;
    }
}

TEST(QmlRegistration, UncreatableTypesRefuseWithTheirReasons)
{
    QQmlEngine engine;
    const struct
    {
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
    };
    for (const auto &type : types) {
        const Built built = build(engine, QStringLiteral("import %1 1.0\n%2 {}").arg(type.module, type.name));
        EXPECT_FALSE(built.object) << type.name;
        EXPECT_THAT(built.errors.toStdString(), testing::HasSubstr(type.reason)) << type.name;
    }
}

TEST(QmlRegistration, CreatableTypesAreMadeByQml)
{
    QQmlEngine engine;
    const std::pair<const char *, const char *> types[] = {{"orvenna", "SystemControl"},
                                                           {"Orvenna.Util", "FileSystemMonitor"},
                                                           {"Orvenna.Util", "FileUtil"},
                                                           {"Orvenna.Util", "ElapsedTimer"},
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
                                                           {"Orvenna.Components", "PanIndicator"}};
    for (const auto &[module, name] : types) {
        const Built built = build(engine, QStringLiteral("import %1 1.0\n%2 {}").arg(module, name));
        EXPECT_TRUE(built.object) << name << ": " << built.errors.toStdString();
    }
}

} // namespace
