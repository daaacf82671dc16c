#pragma once

#include "model/copy/ICopyLimitReporter.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <memory>

namespace UserInterface {
class Channel;
}

namespace Orvenna::UI {

class ChannelCopyScopeModel;
class Preset;

// Runs one channel copy or preset load and collects the channels on which a console limit
// stopped part of it.
class ChannelCopyMonitor : public QObject
{
    Q_OBJECT

public:
    explicit ChannelCopyMonitor(QObject *parent = nullptr);
    ~ChannelCopyMonitor() override;

    Q_INVOKABLE void copy(UserInterface::Channel *from, UserInterface::Channel *to,
                          Orvenna::UI::ChannelCopyScopeModel *scope);
    Q_INVOKABLE void loadPreset(Orvenna::UI::Preset *preset, UserInterface::Channel *to,
                                Orvenna::UI::ChannelCopyScopeModel *scope);
    Q_INVOKABLE bool hasFailedValvixs() const { return !m_failedValvixs.isEmpty(); }
    Q_INVOKABLE bool hasFailedMultibandCompressors() const { return !m_failedMultibandCompressors.isEmpty(); }
    Q_INVOKABLE bool hasFailedDynamicEqualisers() const { return !m_failedDynamicEqualisers.isEmpty(); }
    Q_INVOKABLE QStringList failedValvixs() const { return m_failedValvixs; }
    Q_INVOKABLE QStringList failedMultibandCompressors() const { return m_failedMultibandCompressors; }
    Q_INVOKABLE QStringList failedDynamicEqualisers() const { return m_failedDynamicEqualisers; }
    // Without signals.
    Q_INVOKABLE void clearAllFaults();

    // Handed to the core copy; reports outside a copy or a load are ignored.
    Orvenna::Core::ICopyLimitReporter *copyLimitReporter() const;

signals:
    void valvixLimitReached();
    void multibandCompressorLimitReached();
    void dynamicEqualiserLimitReached();

private:
    class LimitRecorder;

    void record(QStringList &names, void (ChannelCopyMonitor::*signal)());

    std::unique_ptr<LimitRecorder> m_recorder;
    QPointer<UserInterface::Channel> m_target;
    QStringList m_failedValvixs;
    QStringList m_failedMultibandCompressors;
    QStringList m_failedDynamicEqualisers;
};

} // namespace Orvenna::UI
