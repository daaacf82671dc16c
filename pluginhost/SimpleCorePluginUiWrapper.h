#pragma once

#include "pluginhost/SimpleViewModel.h"
#include "pluginhost/interface/IConsoleUiPlugin.h"

namespace Orvenna::UI {

// The face in the user interface of a core plug-in without a UI plug-in: an enable switch.
class SimpleCorePluginUiWrapper : public IConsoleUiPlugin
{
public:
    // host owns the wrapper.
    SimpleCorePluginUiWrapper(ushort pluginId, QString name, QString description, QString viewHeader,
                              IConsoleUiInterface *host);

    QString name() const override;
    QString description() const override;
    QColor color() const override;
    QString viewHeader() const override;
    QString viewUrl() const override;
    QString iconUrl() const override;
    // The wrapper's own model, the same on every call.
    QObject *viewModel() override;
    IUiViewStateListener *viewStateListener() override;
    void receiveData(const QByteArray &data) override;

private:
    QString m_name;
    QString m_description;
    QString m_viewHeader;
    SimpleViewModel m_viewModel;
};

} // namespace Orvenna::UI
