/*
 * Declares the extension plug-in whose registerTypes the QML engine calls when the module is
 * imported.
 */
#pragma once

#include <QQmlExtensionPlugin>

class ComponentsPlugin : public QQmlExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "Tervane.Components")
public:
    explicit ComponentsPlugin(QObject *parent = nullptr) : QQmlExtensionPlugin(parent) {}
    void registerTypes(const char *uri) override;
};
