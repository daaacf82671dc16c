#pragma once

namespace Orvenna::Core {

class IFileProgressNotifier;

// Brackets a file operation: started on construction, finished on destruction,
// progress in percent of a total in between. A null notifier is never called.
class FileProgressReporter
{
public:
    explicit FileProgressReporter(IFileProgressNotifier *notifier);
    ~FileProgressReporter();
    FileProgressReporter(const FileProgressReporter &) = delete;
    FileProgressReporter &operator=(const FileProgressReporter &) = delete;

    void setTotal(int total);
    // Sends progress only for 0 <= count < total, so 100 is never sent.
    void report(int count);

private:
    IFileProgressNotifier *m_notifier;
    int m_total = 0;
};

} // namespace Orvenna::Core
