/*
 * Small implementations of three model interfaces: console information with fixed answers, a meter
 * that stays at zero, and a reporter that counts. They work independently of each other, and only
 * the reporter changes state after construction.
 */
#pragma once

#include "assembly/console/IConsoleInfo.h"
#include "model/copy/ICopyLimitReporter.h"
#include "model/meters/IMeter.h"

#include <QString>

// The console information of this program: a Zorlo offline editor outside developer mode.
class DesktopConsoleInfo : public Orvenna::Core::IConsoleInfo
{
public:
    bool isQeskConsole() const override { return false; }
    QString consoleName() const override { return QStringLiteral("Zorlo Desktop Software"); }
    quint32 consoleId() const override { return 0xDE5700; }
    bool inDeveloperMode() const override { return false; }
    bool isOfflineEditor() const override { return true; }
};

// A meter that ignores every reading.
class TestMeter : public OrvennaCore::IMeter
{
public:
    // Meters built without an argument share id 1; pass different ids where meters are told apart
    // by id.
    explicit TestMeter(quint64 id = 1) : m_id(id) {}
    quint64 id() const override { return m_id; }
    quint16 state() const override { return 0; }
    uchar value() const override { return 0; }
    void setValue(uchar) override {}
    uchar peak() const override { return 0; }
    void setPeak(uchar) override {}
    void setState(quint16) override {}
    void setValueAndPeak(uchar, uchar) override {}
    void refresh() override {}
    void setLevel(quint32) override {}

private:
    quint64 m_id;
};

// Counts the limits a copy ran into, per kind.
class CountingReporter : public Orvenna::Core::ICopyLimitReporter
{
public:
    // The counts add up over the reporter's lifetime: two copies that each reach this limit once
    // leave 2. Use a new reporter, or set the fields back to 0, to count one copy alone.
    int valvix = 0;
    int multiBand = 0;
    int dynamicEqualiser = 0;
    void valvixLimitReached() override { ++valvix; }
    void multiBandDynamicsLimitReached() override { ++multiBand; }
    void dynamicEqualiserLimitReached() override { ++dynamicEqualiser; }
};
