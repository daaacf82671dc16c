#pragma once

#include "assembly/console/ConsoleSettings.h"
#include "cardslot/IWrexaLogger.h"
#include "io/cardslots/WrexaSocketFactory.h"
#include "model/meters/MeterFactory.h"
#include "model/meters/MeterStore.h"
#include "tests/support/ModelTestDoubles.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// A card-slot log line as the logger received it.
struct LoggedLine
{
    int level;
    int slotNumber;
    std::string text;
};

// Lets every level through and keeps each line, from any thread.
class RecordingWrexaLogger : public Tervane::Wrexa::IWrexaLogger
{
public:
    bool isEnabled(int) const override { return true; }
    void log(int level, uint8_t slotNumber, const std::string &text) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.push_back({level, slotNumber, text});
    }

    std::vector<LoggedLine> lines() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lines;
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const auto &line : lines())
            result.push_back(line.text);
        return result;
    }
    int count(const std::string &text) const
    {
        int found = 0;
        for (const auto &line : lines())
            found += line.text == text ? 1 : 0;
        return found;
    }
    bool has(int level, const std::string &text) const
    {
        for (const auto &line : lines()) {
            if (line.level == level && line.text == text)
                return true;
        }
        return false;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_lines.clear();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<LoggedLine> m_lines;
};

// Developer mode, so that the stored card-slot logging level applies.
class DeveloperConsoleInfo : public DesktopConsoleInfo
{
public:
    bool inDeveloperMode() const override { return true; }
};

// The core console settings stored under a temporary folder, and HOME pointing into it.
class CardSlotEnvironment
{
public:
    CardSlotEnvironment() : m_oldHome(qgetenv("HOME"))
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_folder.path());
        qputenv("HOME", m_folder.path().toLocal8Bit());
        settings = std::make_shared<Orvenna::Core::ConsoleSettings>(std::make_shared<DeveloperConsoleInfo>());
        settings->load();
    }
    ~CardSlotEnvironment() { qputenv("HOME", m_oldHome); }

    QString home() const { return m_folder.path(); }

    std::shared_ptr<Orvenna::Core::ConsoleSettings> settings;
    // The card-slot sockets as the program makes them, without registry, recall scope or route reports.
    std::shared_ptr<Orvenna::Core::WrexaSocketFactory> sockets =
        std::make_shared<Orvenna::Core::WrexaSocketFactory>(
            nullptr, nullptr,
            std::make_shared<OrvennaCore::MeterFactory>(std::make_shared<Orvenna::Core::MeterStore>(), true),
            nullptr, nullptr);

private:
    QTemporaryDir m_folder;
    QByteArray m_oldHome;
};
