#pragma once

// Stand-ins of the stored snapshot records and of a snapshot-aware repository, kept to the
// contracts the recall objects rely on.

#include "model/records/ISnapshotData.h"
#include "model/repositories/ISnapshotAwareRepository.h"

#include <QString>

#include <atomic>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace RecallTest {

// A record of table Snapshot: setters announce a change with dataChanged; the unsaved flag is
// announced on every call.
class SnapshotRecord : public OrvennaCore::ISnapshotData
{
public:
    SnapshotRecord(quint64 id, quint16 number, QString name = {})
        : m_id(id), m_number(number), m_name(std::move(name))
    {}

    quint64 id() const override { return m_id; }
    quint16 number() const override { return m_number; }
    void setNumber(quint16 number) override { store(m_number, number); }
    QString name() const override { return m_name; }
    void setName(const QString &name) override { store(m_name, name); }
    QString note() const override { return m_note; }
    void setNote(const QString &note) override { store(m_note, note); }
    bool hasUnsavedChanges() const override { return m_unsaved; }
    void setHasUnsavedChanges(bool unsaved) override
    {
        store(m_unsaved, unsaved);
        emit hasUnsavedChangesChanged(unsaved);
    }
    quint8 gpoSnapshotBehaviour() const override { return m_gpo; }
    void setGpoSnapshotBehaviour(quint8 behaviour) override { store(m_gpo, behaviour); }

private:
    template <typename T> void store(T &member, const T &value)
    {
        if (member == value)
            return;
        member = value;
        emit dataChanged();
    }

    const quint64 m_id;
    quint16 m_number;
    QString m_name;
    QString m_note;
    bool m_unsaved = false;
    quint8 m_gpo = 0;
};

// A repository whose reads finish on a thread of their own, after a short delay so that a waiter
// really waits; a read can be made to throw.
class ThreadedRepository : public OrvennaCore::ISnapshotAwareRepository
{
public:
    ~ThreadedRepository() override
    {
        for (auto &thread : m_threads)
            thread.join();
    }

    std::function<void(quint64 snapshotId)> failure;

    std::future<void> load(quint64 snapshotId) override
    {
        m_asked.push_back(snapshotId);
        return read(snapshotId);
    }
    std::future<void> preload() override
    {
        m_asked.push_back(0);
        return read(0);
    }
    void snapshotSaved(quint64) override {}
    void snapshotDeleted(quint64) override {}
    void setAutoSave(bool) override {}
    void setSession(OrvennaCore::ISnapshotChangeListerner *) override {}

    std::vector<quint64> asked() const { return m_asked; }
    int finished() const { return m_finished; }

private:
    std::future<void> read(quint64 snapshotId)
    {
        // The promise stays here until its thread is joined: the read's result, a thrown exception
        // among them, then never ends on the read's thread while the reader still looks at it.
        m_promises.push_back(std::make_unique<std::promise<void>>());
        std::promise<void> *const promise = m_promises.back().get();
        auto future = promise->get_future();
        m_threads.emplace_back([this, promise, snapshotId] {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            try {
                if (failure)
                    failure(snapshotId);
                ++m_finished;
                promise->set_value();
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
        return future;
    }

    std::vector<quint64> m_asked;
    std::atomic<int> m_finished{0};
    std::vector<std::unique_ptr<std::promise<void>>> m_promises;
    std::vector<std::thread> m_threads;
};

// Collects the log lines of one scope.
class LogCapture
{
public:
    LogCapture()
    {
        sink() = &m_lines;
        m_previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &text) {
                std::lock_guard<std::mutex> lock(mutex());
                sink()->push_back({type, text});
            });
    }
    ~LogCapture()
    {
        qInstallMessageHandler(m_previous);
        sink() = nullptr;
    }

    struct Line
    {
        QtMsgType type;
        QString text;
    };
    std::vector<Line> lines() const
    {
        std::lock_guard<std::mutex> lock(mutex());
        return m_lines;
    }

private:
    static std::vector<Line> *&sink()
    {
        static std::vector<Line> *current = nullptr;
        return current;
    }
    static std::mutex &mutex()
    {
        static std::mutex m;
        return m;
    }

    std::vector<Line> m_lines;
    QtMessageHandler m_previous = nullptr;
};

} // namespace RecallTest
