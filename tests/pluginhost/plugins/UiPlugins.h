/*
 * Builds a UI plug-in library that notes the host's calls and can send data to the core side. A
 * factory owns the record and creates the plug-in, which keeps a reference to that record and must
 * therefore not outlive the factory. The plug-in holds a view model with a weak link to the
 * console, the path by which a test sends data out; data coming in ends in the record.
 * ENGINE_PLUGIN decides which factory interface the library offers.
 */
#pragma once

// UI test plug-ins: each library builds this file with its own PLUGIN_ID, PLUGIN_NAME and, for an
// engine plug-in, ENGINE_PLUGIN.

#include "TestPluginRecord.h"

#include "interface/IConsoleUiPlugin.h"

#include <QObject>

namespace TestPlugins {

// The plug-in's view model: lets a test send data to the core plug-in of the same id.
class UiViewModel : public QObject
{
    Q_OBJECT
public:
    explicit UiViewModel(std::weak_ptr<Orvenna::UI::IConsoleUiInterface> console)
        : m_console(std::move(console))
    {}
    Q_INVOKABLE void send(const QByteArray &data)
    {
        // Without a live console the data is dropped silently.
        if (auto console = m_console.lock())
            console->sendDataToCorePlugin(PLUGIN_ID, data);
    }

private:
    std::weak_ptr<Orvenna::UI::IConsoleUiInterface> m_console;
};

// One object is both the plug-in and its own view state listener, so calls through either
// interface land in the same record.
class UiPlugin : public Orvenna::UI::IEngineUiPlugin, public Orvenna::UI::IUiViewStateListener
{
public:
    UiPlugin(std::weak_ptr<Orvenna::UI::IConsoleUiInterface> console, Record &record)
        : m_model(std::move(console)), m_record(record)
    {}

    QString name() const override { return QStringLiteral(PLUGIN_NAME); }
    QString description() const override { return QStringLiteral(PLUGIN_NAME " view"); }
    QColor color() const override { return QColor(Qt::red); }
    QString viewHeader() const override { return QStringLiteral(PLUGIN_NAME " header"); }
    QString viewUrl() const override { return QStringLiteral("qrc:/" PLUGIN_NAME ".qml"); }
    QString iconUrl() const override { return QStringLiteral("img/" PLUGIN_NAME); }
    // Points at a member, so the plug-in keeps ownership: the caller must neither delete it nor
    // use it after the plug-in is gone.
    QObject *viewModel() override { return &m_model; }
    Orvenna::UI::IUiViewStateListener *viewStateListener() override { return this; }
    void receiveData(const QByteArray &data) override
    {
        m_record.note(QStringLiteral("receiveData ") + QString::fromLatin1(data));
    }
    void setEngineManager(EMS::IEngineManager *manager) override
    {
        // Only whether the pointer is null gets noted; the manager is neither kept nor used.
        m_record.note(QStringLiteral("setEngineManager %1").arg(manager ? "set" : "null"));
    }
    void overviewEditFinished() override { m_record.note(QStringLiteral("overviewEditFinished")); }
    void selectedSnapshotChanged(ushort snapshot) override
    {
        m_record.note(QStringLiteral("selectedSnapshotChanged %1").arg(snapshot));
    }

private:
    UiViewModel m_model;
    Record &m_record;
};

// Both builds carry the same IID and the same Q_INTERFACES entry, so the engine factory interface
// has to derive from the plain one.
class UiPluginFactory : public QObject,
#ifdef ENGINE_PLUGIN
                        public Orvenna::UI::IEngineUiPluginFactory
#else
                        public Orvenna::UI::IConsoleUIPluginFactory
#endif
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrvennaConsoleUIPluginFactory_iid)
    Q_INTERFACES(Orvenna::UI::IConsoleUIPluginFactory)
public:
    QString interfaceVersion() const override { return QStringLiteral("1.0"); }
    ushort pluginId() const override { return PLUGIN_ID; }
    std::shared_ptr<Orvenna::UI::IConsoleUiPlugin>
    createPlugin(const QString &directory, std::shared_ptr<Orvenna::UI::IConsoleUiInterface> console) override
    {
        m_record.note(QStringLiteral("createPlugin ") + directory);
        // Both create methods return the same class, so only the noted call name tells which one
        // the host used.
        return std::make_shared<UiPlugin>(console, m_record);
    }
#ifdef ENGINE_PLUGIN
    std::shared_ptr<Orvenna::UI::IEngineUiPlugin>
    createEnginePlugin(const QString &directory,
                       std::shared_ptr<Orvenna::UI::IConsoleUiInterface> console) override
    {
        m_record.note(QStringLiteral("createEnginePlugin ") + directory);
        return std::make_shared<UiPlugin>(console, m_record);
    }
#endif

    Q_INVOKABLE QStringList calls() const
    {
        return m_record.calls();
    }

private:
    Record m_record;
};

} // namespace TestPlugins
