#pragma once

#include "database/sqlite/SqLiteBindings.h"
#include "database/worker/QueryType.h"

#include <QtGlobal>

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <string>

namespace Orvenna {
namespace Database {

class DatabaseObserverList;
class IDatabaseObserver;
class SqLiteRow;

// Queries and queued writes of the live session file, all run on the database thread.
class ISessionDatabase
{
public:
    using RowHandler = std::function<void(const SqLiteRow &)>;
    using DoneHandler = std::function<void()>;

    virtual ~ISessionDatabase() = default;

    // Runs the query as a job: onRow for every row, then onDone. Without an open database
    // the future is ready at once and holds SessionFileNotOpenException.
    virtual std::future<void> load(const std::string &sql, const RowHandler &onRow,
                                   const DoneHandler &onDone) = 0;
    // Hands over one write of a registered statement; never waited for, dropped while closed.
    virtual void execute(QueryId queryId, SqLiteBindings bindings) = 0;
    // The same, the values bound by bind on the database thread when it takes the write over,
    // so the caller does not spend the time; key is the id of the row written.
    virtual void executeBinding(QueryId queryId, std::uint64_t key, std::function<SqLiteBindings()> bind)
    {
        Q_UNUSED(key)
        execute(queryId, bind());
    }
    // Null and repeated observers are ignored.
    virtual void addObserver(IDatabaseObserver *observer) = 0;
    // Once this returns the observer is never called again; an observer being called on the
    // database thread is waited for. Unknown observers are ignored.
    virtual void removeObserver(IDatabaseObserver *observer) = 0;
    // The observer list itself, when it may outlive this object: an observer destroyed after
    // the database leaves the list instead. Null when there is none of its own.
    virtual std::shared_ptr<DatabaseObserverList> observerList() { return nullptr; }
};

} // namespace Database
} // namespace Orvenna
