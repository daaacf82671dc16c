#pragma once

#include <QQmlExtensionPlugin>

class WorksurfacePlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Tervane.Worksurface")
public:
    explicit WorksurfacePlugin(QObject *parent = nullptr) : QQmlExtensionPlugin(parent) {}
    void registerTypes(const char *uri) override;
};
