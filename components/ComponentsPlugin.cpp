/*
 * Registers the plug-in's QML types under the URI it is given, spread over three major versions:
 * 1.0 holds the view enums and View, 2.0 the view enums, ControlDirection and the QML files of the
 * table, 3.0 the C++ items with MeterStyle, Unit and MeterOrientation. In Qt 5 an import of one
 * major version does not bring in the types of another, so a type wanted under two versions is
 * registered once for each.
 */
#include "components/ComponentsPlugin.h"

#include "components/EnumHolders.h"
#include "components/QuickGainIndicator.h"
#include "components/QuickMeter.h"
#include "components/QuickUnitLabel.h"

#include <QtQml>

namespace {

// The QML components of the module, each compiled into the plug-in at its resource path.
struct ComponentFile
{
    const char *name;
    const char *url;
};

// The loop in registerTypes offers these under 2.0, so a new entry needs no other change there.
// Registration stores the URL without opening the file: a wrong path shows up only when a QML
// document uses the type.
constexpr ComponentFile componentFiles[] = {
    {"View", "qrc:/View.qml"},
    {"Action", "qrc:/Action.qml"},
    {"Dialog", "qrc:/Dialog_2_0.qml"},
    {"ConfirmDialog", "qrc:/ConfirmDialog_2_0.qml"},
    {"InputDialog", "qrc:/InputDialog.qml"},
    {"IPAddressDialog", "qrc:/IPAddressDialog_2_0.qml"},
    {"PortNumberDialog", "qrc:/PortNumberDialog_2_0.qml"},
    {"NewConnectionDialog", "qrc:/qml/NewConnectionDialog.qml"},
    {"ColorButton", "qrc:/ColorButton_2_0.qml"},
    {"ColorButtonBackground", "qrc:/ColorButtonBackground_2_0.qml"},
    {"CommonText", "qrc:/CommonText_2_0.qml"},
    {"IconTextButton", "qrc:/IconTextButton_2_0.qml"},
    {"InputLabel", "qrc:/InputLabel.qml"},
    {"MenuHeader", "qrc:/MenuHeader_2_0.qml"},
    {"MenuItem", "qrc:/MenuItem_2_0.qml"},
    {"SurfaceMasterMeter", "qrc:/SurfaceMasterMeter.qml"},
};

} // namespace

void ComponentsPlugin::registerTypes(const char *uri)
{
    // An uncreatable type lets QML read the enumerators, as in ViewMode.Dialog, while an attempt
    // to instantiate it is an error with the last argument as its message.
    qmlRegisterUncreatableMetaObject(ViewMode::staticMetaObject, uri, 1, 0, "ViewMode", QString());
    qmlRegisterUncreatableMetaObject(ViewStatus::staticMetaObject, uri, 1, 0, "ViewStatus", QString());
    qmlRegisterUncreatableMetaObject(ViewMode::staticMetaObject, uri, 2, 0, "ViewMode", QString());
    qmlRegisterUncreatableMetaObject(ViewStatus::staticMetaObject, uri, 2, 0, "ViewStatus", QString());
    qmlRegisterUncreatableMetaObject(ControlDirection::staticMetaObject, uri, 2, 0, "ControlDirection",
                                     QString());
    qmlRegisterUncreatableMetaObject(Tervane::MeterStyle::staticMetaObject, uri, 3, 0, "MeterStyle",
                                     QStringLiteral("Cannot create MeterStyle in QML"));
    qmlRegisterUncreatableMetaObject(Tervane::Unit::staticMetaObject, uri, 3, 0, "Unit",
                                     QStringLiteral("Cannot create Unit in QML"));
    qmlRegisterUncreatableMetaObject(Tervane::MeterOrientation::staticMetaObject, uri, 3, 0,
                                     "MeterOrientation",
                                     QStringLiteral("Cannot create MeterOrientation in QML"));
    qmlRegisterType<Tervane::QuickUnitLabel>(uri, 3, 0, "UnitLabel");
    qmlRegisterType<Tervane::QuickMeter>(uri, 3, 0, "Meter");
    qmlRegisterType<Tervane::QuickGainReductionMeter>(uri, 3, 0, "GainReductionMeter");
    qmlRegisterType<Tervane::QuickGainIndicator>(uri, 3, 0, "GainIndicator");

    // Beside the view enums, View is offered under 1.0 too.
    qmlRegisterType(QUrl(QStringLiteral("qrc:/View.qml")), uri, 1, 0, "View");
    for (const ComponentFile &file : componentFiles)
        qmlRegisterType(QUrl(QString::fromLatin1(file.url)), uri, 2, 0, file.name);
}
