/*
 * Runs a channel copy or preset load and notes which channels hit a console limit. The target is
 * remembered only while the call runs; the recorder, reached through copyLimitReporter(), turns
 * each core report into an entry in one of three name lists plus a signal. The lists grow over
 * successive runs until clearAllFaults() empties them.
 */
#include "ui/channels/scopes/ChannelCopyMonitor.h"

#include "ui/channels/channels/Channel.h"

namespace Orvenna::UI {

// The core's limit reports arrive here; their names would clash with the monitor's QML signals.
class ChannelCopyMonitor::LimitRecorder : public Orvenna::Core::ICopyLimitReporter
{
public:
    explicit LimitRecorder(ChannelCopyMonitor *monitor) : m_monitor(monitor) {}

    void valvixLimitReached() override
    {
        m_monitor->record(m_monitor->m_failedValvixs, &ChannelCopyMonitor::valvixLimitReached);
    }
    void multiBandDynamicsLimitReached() override
    {
        m_monitor->record(m_monitor->m_failedMultibandCompressors,
                          &ChannelCopyMonitor::multibandCompressorLimitReached);
    }
    void dynamicEqualiserLimitReached() override
    {
        m_monitor->record(m_monitor->m_failedDynamicEqualisers,
                          &ChannelCopyMonitor::dynamicEqualiserLimitReached);
    }

private:
    ChannelCopyMonitor *const m_monitor;
};

ChannelCopyMonitor::ChannelCopyMonitor(QObject *parent)
    : QObject(parent), m_recorder(std::make_unique<LimitRecorder>(this))
{}

// Defaulted here because LimitRecorder is incomplete in the header, where the unique_ptr could not
// delete it.
ChannelCopyMonitor::~ChannelCopyMonitor() = default;

void ChannelCopyMonitor::copy(UserInterface::Channel *from, UserInterface::Channel *to,
                              ChannelCopyScopeModel *scope)
{
    if (!to)
        return;
    m_target = to;
    to->copy(from, scope, this);
    // Closes the recording window: a report arriving after this finds no target and is dropped.
    m_target = nullptr;
}

void ChannelCopyMonitor::loadPreset(Preset *preset, UserInterface::Channel *to, ChannelCopyScopeModel *scope)
{
    if (!to)
        return;
    m_target = to;
    to->load(preset, scope, this);
    m_target = nullptr;
}

void ChannelCopyMonitor::clearAllFaults()
{
    m_failedValvixs.clear();
    m_failedMultibandCompressors.clear();
    m_failedDynamicEqualisers.clear();
}

Orvenna::Core::ICopyLimitReporter *ChannelCopyMonitor::copyLimitReporter() const
{
    return m_recorder.get();
}

void ChannelCopyMonitor::record(QStringList &names, void (ChannelCopyMonitor::*signal)())
{
    if (!m_target)
        return;
    const QString name = m_target->name();
    // Two reports of one kind for the same channel name leave one entry but emit the signal twice.
    if (!names.contains(name))
        names.append(name);
    emit(this->*signal)();
}

} // namespace Orvenna::UI
