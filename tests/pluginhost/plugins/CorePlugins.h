/*
 * Builds a core plug-in library that notes the calls the host makes, so tests can check which
 * calls came and on which thread. The factory owns the record and gives its plug-in a reference to
 * it, so the factory has to outlive the plug-in. Tests read and clear the record through the
 * factory's invokable methods.
 */
#pragma once

// Core test plug-ins: each library builds this file with its own PLUGIN_ID and PLUGIN_NAME.

#include "TestPluginRecord.h"

#include "interface/IConsolePlugin.h"

#include <QObject>

#include <atomic>

namespace TestPlugins {

// Records its calls; answers data from its UI plug-in with "echo:" and the data.
class CorePlugin : public Orvenna::IConsolePlugin
{
public:
    CorePlugin(ushort id, QString name, std::weak_ptr<Orvenna::IConsoleInterface> console, Record &record)
        : m_id(id), m_name(std::move(name)), m_console(std::move(console)), m_record(record)
    {}

    QString name() const override { return m_name; }
    QString description() const override { return m_name + QStringLiteral(" test plug-in"); }
    QString version() const override { return QStringLiteral("1.0"); }
    bool isEnabled() const override { return m_enabled.load(); }
    void setEnabled(bool enabled) override
    {
        m_record.note(QStringLiteral("setEnabled %1").arg(enabled));
        m_enabled.store(enabled);
    }
    void start() override { m_record.note(QStringLiteral("start")); }
    void stop() override { m_record.note(QStringLiteral("stop")); }
    void receiveData(const QByteArray &data) override
    {
        m_record.note(QStringLiteral("receiveData ") + QString::fromLatin1(data));
        // Locking keeps the console alive for the length of the send; if it is already gone, the
        // data is noted but not echoed. Data "abc" goes back as "echo:abc".
        if (auto console = m_console.lock())
            console->sendDataFromPlugin(m_id, QByteArrayLiteral("echo:") + data);
    }

private:
    const ushort m_id;
    const QString m_name;
    const std::weak_ptr<Orvenna::IConsoleInterface> m_console;
    Record &m_record;
    // Atomic because setEnabled and isEnabled may be called on different threads.
    std::atomic<bool> m_enabled{true};
};

class CorePluginFactory : public QObject, public Orvenna::IConsolePluginFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID OrvennaConsolePluginFactory_iid)
    Q_INTERFACES(Orvenna::IConsolePluginFactory)
public:
    QString interfaceVersion() const override { return QStringLiteral("1.0"); }
    ushort pluginId() const override { return PLUGIN_ID; }
    std::shared_ptr<Orvenna::IConsolePlugin>
    createPlugin(std::shared_ptr<Orvenna::IConsoleInterface> console) override
    {
        m_record.note(QStringLiteral("createPlugin"));
        // A library built with id 0 loads and notes the call but gives no plug-in, which lets a
        // test see how the host takes a null result.
        if (PLUGIN_ID == 0)
            return nullptr;
        return std::make_shared<CorePlugin>(PLUGIN_ID, QStringLiteral(PLUGIN_NAME), console, m_record);
    }

    Q_INVOKABLE QStringList calls() const { return m_record.calls(); }
    Q_INVOKABLE void clearCalls() { m_record.clear(); }

private:
    Record m_record;
};

} // namespace TestPlugins
