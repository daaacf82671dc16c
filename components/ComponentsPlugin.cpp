#include "ComponentsPlugin.h"

#include "EnumHolders.h"
#include "QuickGainIndicator.h"
#include "QuickMeter.h"
#include "QuickUnitLabel.h"

#include <QtQml>

void ComponentsPlugin::registerTypes(const char *uri)
{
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
}
