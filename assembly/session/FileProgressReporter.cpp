/*
 * Turns counts into whole percentages for a notifier it borrows, which must outlive the reporter
 * because the destructor still calls it.
 */
#include "assembly/session/FileProgressReporter.h"

#include "model/IFileProgressNotifier.h"

namespace Orvenna::Core {

FileProgressReporter::FileProgressReporter(IFileProgressNotifier *notifier) : m_notifier(notifier)
{
    if (m_notifier)
        m_notifier->started();
}

FileProgressReporter::~FileProgressReporter()
{
    if (m_notifier)
        m_notifier->finished();
}

void FileProgressReporter::setTotal(int total)
{
    m_total = total;
}

void FileProgressReporter::report(int count)
{
    // Passing this test implies a positive total, so the division cannot hit zero.
    if (!m_notifier || count < 0 || count >= m_total)
        return;
    // Truncates: 2 of 3 gives 66.
    m_notifier->progress(static_cast<int>(static_cast<float>(count) / static_cast<float>(m_total) * 100.0f));
}

} // namespace Orvenna::Core
