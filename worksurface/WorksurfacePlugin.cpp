#include "WorksurfacePlugin.h"

#include "SurfaceSettings.h"
#include "WorksurfaceFunctions.h"
#include "elements/ElementBindings.h"
#include "elements/FaderBinding.h"
#include "elements/GlobalSurfaceBinding.h"
#include "elements/ResponseCurve.h"
#include "elements/SoftwareControls.h"
#include "sections/SectionInfoModel.h"

#include <QtQml>

namespace {

template <typename Type> void registerUncreatable(const char *uri, const char *name)
{
    qmlRegisterUncreatableType<Type>(uri, 1, 0, name, QStringLiteral("Can't create %1 from qml").arg(name));
}

} // namespace

void WorksurfacePlugin::registerTypes(const char *uri)
{
    qmlRegisterSingletonType<WorksurfaceFunctions>(uri, 1, 0, "Surface",
                                                   &WorksurfaceFunctions::singletonProvider);
    qmlRegisterSingletonType<ResponseCurve>(uri, 1, 0, "ResponseCurve", &ResponseCurve::singletonProvider);
    qmlRegisterType<GlobalSurfaceBinding>(uri, 1, 0, "GlobalSurfaceBinding");
    qmlRegisterType<ButtonBinding>(uri, 1, 0, "ButtonBinding");
    qmlRegisterType<FaderBinding>(uri, 1, 0, "FaderBinding");
    qmlRegisterType<RotaryBinding>(uri, 1, 0, "RotaryBinding");
    qmlRegisterType<LedBinding>(uri, 1, 0, "LedBinding");
    qmlRegisterType<PotBinding>(uri, 1, 0, "PotBinding");
    qmlRegisterType<MeterBinding>(uri, 1, 0, "MeterBinding");
    qmlRegisterType<RgbLedBinding>(uri, 1, 0, "RgbLedBinding");
    qmlRegisterType<SectionControl>(uri, 1, 0, "SectionControl");
    qmlRegisterType<ButtonControl>(uri, 1, 0, "ButtonControl");
    qmlRegisterType<FaderControl>(uri, 1, 0, "FaderControl");
    qmlRegisterType<RotaryControl>(uri, 1, 0, "RotaryControl");
    qmlRegisterType<PotControl>(uri, 1, 0, "PotControl");
    qmlRegisterType<RgbLedControl>(uri, 1, 0, "RgbLedControl");
    qmlRegisterType<MeterControl>(uri, 1, 0, "MeterControl");
    registerUncreatable<FlashInfo>(uri, "FlashInfo");
    registerUncreatable<FaderSettings>(uri, "FaderSettings");
    registerUncreatable<RestMode>(uri, "RestMode");
    registerUncreatable<FaderLockInfo>(uri, "FaderLockInfo");
    registerUncreatable<SurfaceSettings>(uri, "SurfaceSettings");
    registerUncreatable<SurfaceConnection>(uri, "SurfaceConnection");
    registerUncreatable<SectionInfoModel>(uri, "SectionInfoModel");
}
