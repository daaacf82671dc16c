/*
 * Runs a channel copy or preset load and collects the names of target channels that hit a limit on
 * the way. copy() and loadPreset() both go through runOnTarget(), which looks up the channel's
 * invokable and calls it directly. During that call m_target is set, and limit reports arriving at
 * the LimitRecorder end in record(), which notes the target's name and emits the matching signal.
 * The lists grow over several operations until clearAllFaults().
 */
#include "ChannelCopyMonitor.h"

#include "Channel.h"
#include "ChannelCopyScopeModel.h"
#include "Preset.h"

#include <QMetaMethod>
#include <QtDebug>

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
    // Not owned: the monitor owns the recorder, so the pointer outlives its use here.
    ChannelCopyMonitor *const m_monitor;
};

ChannelCopyMonitor::ChannelCopyMonitor(QObject *parent)
    : QObject(parent), m_recorder(std::make_unique<LimitRecorder>(this))
{}

// Defined here because deleting the unique_ptr needs the complete LimitRecorder, which the header
// does not have.
ChannelCopyMonitor::~ChannelCopyMonitor() = default;

void ChannelCopyMonitor::copy(UserInterface::Channel *from, UserInterface::Channel *to,
                              ChannelCopyScopeModel *scope)
{
    // The meta-call wants the address of each argument, so the address of the local pointer is
    // passed; it stays valid because the call is finished before this returns.
    runOnTarget(to, "copy", "Channel*", &from, scope);
}

void ChannelCopyMonitor::loadPreset(Preset *preset, UserInterface::Channel *to, ChannelCopyScopeModel *scope)
{
    runOnTarget(to, "load", "Preset*", &preset, scope);
}

void ChannelCopyMonitor::clearAllFaults()
{
    m_failedValvixs.clear();
    m_failedMultibandCompressors.clear();
    m_failedDynamicEqualisers.clear();
}

// The monitor keeps ownership; the pointer is good only as long as the monitor lives.
Orvenna::Core::ICopyLimitReporter *ChannelCopyMonitor::copyLimitReporter() const
{
    return m_recorder.get();
}

namespace {

bool namesType(const QByteArray &typeName, const QByteArray &className)
{
    // The meta-object keeps type names as declared, so Channel* and UserInterface::Channel* both
    // have to match. The "::" keeps out names that merely end alike, such as SubChannel*.
    return typeName == className || typeName.endsWith("::" + className);
}

} // namespace

// The channel's copy and load (source, scope model, monitor) are QML invokables; they are called
// through the meta-object, as QML calls them, so the monitor does not depend on their declaration.
void ChannelCopyMonitor::runOnTarget(UserInterface::Channel *to, const char *operation,
                                     const char *sourceType, void *source, ChannelCopyScopeModel *scope)
{
    if (!to)
        return;
    const QMetaObject *meta = to->metaObject();
    QMetaMethod method;
    // From the most derived class down, as a virtual call would choose.
    for (int index = meta->methodCount() - 1; index >= 0 && !method.isValid(); --index) {
        const QMetaMethod candidate = meta->method(index);
        const QList<QByteArray> types = candidate.parameterTypes();
        // The count is tested before at() is used, which must not be called out of range.
        if (candidate.name() == operation && types.size() == 3 && namesType(types.at(0), sourceType) &&
            namesType(types.at(1), "ChannelCopyScopeModel*") && namesType(types.at(2), "ChannelCopyMonitor*"))
            method = candidate;
    }
    if (!method.isValid()) {
        qWarning() << Q_FUNC_INFO << "The channel has no" << operation << "operation";
        return;
    }
    ChannelCopyMonitor *self = this;
    const QList<QByteArray> types = method.parameterTypes();
    // Set only for the length of the call. The direct connection makes invoke() return after the
    // operation is done, so reports made during it find the target.
    m_target = to;
    // The type names come from the method found, because invoke() compares them with the declared
    // spelling.
    method.invoke(to, Qt::DirectConnection, QGenericArgument(types.at(0).constData(), source),
                  QGenericArgument(types.at(1).constData(), &scope),
                  QGenericArgument(types.at(2).constData(), &self));
    m_target = nullptr;
}

void ChannelCopyMonitor::record(QStringList &names, void (ChannelCopyMonitor::*signal)())
{
    // A report outside a running operation has no channel to blame and is dropped without a
    // signal.
    if (!m_target)
        return;
    const QString name = m_target->name();
    // A channel is listed once for each kind of limit, but the signal goes out for each report.
    if (!names.contains(name))
        names.append(name);
    emit(this->*signal)();
}

} // namespace Orvenna::UI
