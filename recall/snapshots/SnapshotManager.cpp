/*
 * Runs snapshot recalls on a pool thread and carries out the creating, saving, deleting and
 * multi-editing around them. load prepares a recall on the calling thread and starts runLoad,
 * which drives the data loader and reports back through a SnapshotLoadState. m_lastLoad holds the
 * latest task; creation, deletion and the multi-edit calls wait for it before they change
 * anything. A multi-edit lasts as long as the object in m_multiEdit, whose destructor finishes it.
 * The selected snapshot is the one last handed to load, while the current number comes from the
 * session's own snapshot.
 */
#include "recall/snapshots/SnapshotManager.h"

#include "assembly/session/ICrossfadeManager.h"
#include "assembly/session/ISession.h"
#include "assembly/snapshots/ISnapshot.h"
#include "assembly/snapshots/ISnapshotCreator.h"
#include "assembly/snapshots/ISnapshotDataLoader.h"
#include "assembly/snapshots/ISnapshotDataProviderFactory.h"
#include "model/CoreLog.h"
#include "model/IConsoleState.h"
#include "model/ISnapshotContext.h"
#include "model/QueuedCallBatch.h"
#include "model/records/ISnapshotData.h"
#include "model/records/ISnapshotDataList.h"
#include "model/records/ISnapshotDataProvider.h"
#include "model/repositories/ISnapshotAwareRepository.h"
#include "model/repositories/ISnapshotRepository.h"
#include "recall/snapshots/ISnapshotLoadObserver.h"
#include "recall/snapshots/MultiEditSnapshotModel.h"
#include "recall/snapshots/SnapshotLoadState.h"
#include "recall/snapshots/SnapshotState.h"
#include "recall/snapshots/SnapshotUndoStack.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <exception>

namespace OrvennaCore {

namespace {

// The number the session-wide snapshot context takes; user snapshots stay below it.
constexpr int reservedSnapshotNumber = 65534;

// Call only inside a catch block: it rethrows the exception being handled to find its type, and a
// bare throw with none active ends the program.
QString currentExceptionText()
{
    try {
        throw;
    } catch (const std::exception &exception) {
        return QString::fromLocal8Bit(exception.what());
    } catch (...) {
        return QStringLiteral("unknown exception");
    }
}

template <typename T> bool appendOnce(std::vector<std::shared_ptr<T>> &list, std::shared_ptr<T> item)
{
    if (!item || std::find(list.begin(), list.end(), item) != list.end())
        return false;
    list.push_back(std::move(item));
    return true;
}

// The repositories report no change to the snapshots while it lives: a recall writes the live
// values of the fields it never recalls into the loaded snapshot's records, and those writes of
// its own leave the snapshot as saved as its load made it.
class ChangeReportsPaused
{
public:
    ChangeReportsPaused(const std::vector<std::shared_ptr<ISnapshotAwareRepository>> &repositories,
                        ISnapshotChangeListerner *listener)
        : m_repositories(repositories), m_listener(listener)
    {
        for (const auto &repository : m_repositories)
            repository->setSession(nullptr);
    }
    // Reports resume here even when the load throws, since runLoad keeps the object on its stack.
    ~ChangeReportsPaused()
    {
        for (const auto &repository : m_repositories)
            repository->setSession(m_listener);
    }
    // A copy's destructor would turn the reports back on while the recall is still writing.
    ChangeReportsPaused(const ChangeReportsPaused &) = delete;
    ChangeReportsPaused &operator=(const ChangeReportsPaused &) = delete;

private:
    const std::vector<std::shared_ptr<ISnapshotAwareRepository>> &m_repositories;
    ISnapshotChangeListerner *m_listener;
};

} // namespace

// Ending a multi-edit means destroying this object. finishMultiEdit does its saving first, and
// autosave is released after that. Either pointer may be null, and then its step is skipped.
SnapshotManager::MultiEditSession::~MultiEditSession()
{
    if (manager)
        manager->finishMultiEdit(saveChanges);
    if (session)
        session->setAutosaveTemporaryDisabled(false);
}

SnapshotManager::SnapshotManager(std::shared_ptr<ISnapshotRepository> snapshotRepository,
                                 std::shared_ptr<ISnapshotDataLoader> dataLoader, ISession *session,
                                 ISnapshotDataProviderFactory *providerFactory,
                                 std::shared_ptr<ISnapshotCreator> creator, SnapshotState *snapshotState,
                                 std::shared_ptr<Orvenna::Core::ICrossfadeManager> crossfadeManager,
                                 QObject *parent)
    : ISnapshotManager(parent), m_snapshotRepository(std::move(snapshotRepository)),
      m_dataLoader(std::move(dataLoader)), m_session(session), m_providerFactory(providerFactory),
      m_creator(std::move(creator)), m_snapshotState(snapshotState),
      m_crossfadeManager(std::move(crossfadeManager)), m_multiEditModel(new MultiEditSnapshotModel(this)),
      m_undoStack(new SnapshotUndoStack(this))
{
    if (m_session) {
        connect(m_session, &ISession::autoSaveOnChanged, this, &SnapshotManager::setAutosaveState);
        if (ISnapshot *current = m_session->sessionSnapshot())
            connect(current, &ISnapshot::numberChanged, this, &SnapshotManager::currentSnapshotChanged);
    }
    connect(m_multiEditModel, &MultiEditSnapshotModel::dataChanged, this,
            &SnapshotManager::multiEditSnapshotModelChanged);
    if (auto *crossfades = m_crossfadeManager.get()) {
        connect(this, &SnapshotManager::snapshotLoadStarted, crossfades,
                [crossfades] { crossfades->start(); });
        connect(this, &SnapshotManager::snapshotLoaded, crossfades,
                [crossfades] { crossfades->stopWhenIdle(); });
    }
}

SnapshotManager::~SnapshotManager()
{
    if (m_multiEdit) {
        // With both pointers cleared, the member's destructor neither calls back into a manager
        // being destroyed nor touches the session, and nothing is saved.
        m_multiEdit->manager = nullptr;
        m_multiEdit->session = nullptr;
    }
    m_repositories.clear();
    // The running task uses this object, so it must end before the members go.
    m_lastLoad.waitForFinished();
}

ISnapshotDataList *SnapshotManager::dataList() const
{
    return m_session ? m_session->snapshotDataList() : nullptr;
}

ISnapshotContext *SnapshotManager::find(int number) const
{
    ISnapshotDataList *list = dataList();
    return list ? list->find(number) : nullptr;
}

int SnapshotManager::snapshotCount() const
{
    ISnapshotDataList *list = dataList();
    return list ? list->count() : 0;
}

// Gives 0 when there is no session or no current snapshot.
int SnapshotManager::currentSnapshotNumber() const
{
    ISnapshot *current = m_session ? m_session->sessionSnapshot() : nullptr;
    return current ? current->number() : 0;
}

QString SnapshotManager::snapshotName(ushort number) const
{
    ISnapshotContext *context = find(number);
    const auto record = context ? context->data().lock() : nullptr;
    return record ? record->name() : QString();
}

void SnapshotManager::setLoading(bool loading)
{
    // exchange gives the old value in the same step, so the signal comes only on a real change
    // although load and the pool thread both set the flag.
    if (m_loading.exchange(loading) != loading)
        emit loadingChanged();
}

// Does nothing for an unknown number. The order below matters: a multi-edit ends while its
// snapshot is still selected, the old recall is cancelled and waited for, and only then does the
// selection move and the new task start. The caller blocks for the old recall but not for the new
// one.
void SnapshotManager::load(ushort number, bool keepValues, std::shared_ptr<void> keepAlive)
{
    ISnapshotContext *context = find(number);
    if (!context)
        return;
    endActiveMultiEdit();
    if (ISnapshotContext *selected = m_snapshotState->selectedSnapshot())
        selected->cancelLoad();
    // Waiting even without a selection keeps a recall started after reset from overlapping an older one.
    waitForLoadFinished();
    setLoading(false);
    setLoading(true);
    m_snapshotState->setSelectedSnapshot(context);
    // Only a session load hands over something to keep alive. Its recall finds the records as the
    // session stored them, unsaved edits included, and keeps their unsaved flag with them.
    const bool keepUnsavedFlag = keepValues || keepAlive != nullptr;
    // The task holds its own copy of keepAlive, unused in the body, so what it points to lives
    // until the recall is over.
    m_lastLoad = QtConcurrent::run(QThreadPool::globalInstance(),
                                   [this, context, keepValues, keepUnsavedFlag, keepAlive] {
                                       runLoad(context, keepValues, keepUnsavedFlag);
                                   });
}

// Runs on a pool thread, one recall at a time because load waits for the task before. Begun steps
// are recorded in flags, so that a failure part-way closes just what was opened. snapshotLoadEnded
// goes out after a failure as well as after a success.
void SnapshotManager::runLoad(ISnapshotContext *context, bool keepValues, bool keepUnsavedFlag)
{
    Orvenna::Core::SnapshotLoadState loadState(this, context->name());
    const ushort number = context->number();
    IConsoleState *consoleState = m_session->consoleState();
    bool consoleStateLoading = false;
    bool contextLoading = false;
    try {
        const Orvenna::Core::DataLoadContext loadContext{context->id(), keepValues, true};
        // Reset before the start signal, because that signal makes the manager start the
        // crossfades.
        if (m_crossfadeManager)
            m_crossfadeManager->reset();
        emit loadState.snapshotLoadStarted(number);
        for (const auto &observer : m_loadObservers)
            observer->snapshotLoadStarting();
        if (consoleState) {
            consoleState->beginSnapshotLoad();
            consoleStateLoading = true;
        }
        context->beginLoad(keepUnsavedFlag);
        contextLoading = true;
        // The session's snapshot takes the record being recalled. currentSnapshotNumber reads that
        // snapshot, so the next and previous signals have to come after this.
        if (ISnapshot *current = m_session->sessionSnapshot())
            current->setData(context->data());
        {
            // The inner scope ends the batch and then turns the change reports back on, both
            // before endLoad, as locals are destroyed in reverse order.
            const ChangeReportsPaused ownWrites(m_repositories, dataList());
            // The recall's changes reach the GUI thread in a few deliveries, not one wake-up each.
            const Orvenna::Core::QueuedCallBatch::Pass changes;
            m_dataLoader->load(*m_session, *context, loadContext);
        }
        // Cleared before the call, so that an endLoad that throws is not called a second time in
        // the handler.
        contextLoading = false;
        context->endLoad();
        emit loadState.hasNextSnapshotChanged();
        emit loadState.hasPreviousSnapshotChanged();
        // A recall that steps through the history must not add itself to it.
        if (!m_undoOrRedoInProgress)
            m_undoStack->onSnapshotFired(context);
    } catch (...) {
        // Nothing may escape: QtConcurrent would keep the exception and throw it again from a
        // later waitForFinished.
        qCCritical(coreLog) << "Snapshot load of" << number << "failed:" << currentExceptionText();
        if (contextLoading)
            context->endLoad();
    }
    // Cleared before the loading flag drops: stepThroughHistory goes ahead once loading is false
    // and sets this flag for its own recall, which a later clearing here would wipe.
    m_undoOrRedoInProgress = false;
    setLoading(false);
    if (consoleStateLoading)
        consoleState->endSnapshotLoad();
    emit loadState.snapshotLoadEnded(number);
}

// A session load serves queued events (a GPI trigger, a plug-in) while its console is half made;
// the load's own recall goes through load.
bool SnapshotManager::recallAllowed() const
{
    if (!m_session->isSessionLoading())
        return true;
    qCWarning(coreLog) << "Snapshot recall refused: a session load is under way.";
    return false;
}

void SnapshotManager::loadSnapshot(ushort snapshot_number)
{
    if (recallAllowed())
        load(snapshot_number, false, {});
}

// Without a current snapshot this asks for number 1; after the last one load finds nothing and
// returns.
void SnapshotManager::loadNextSnapshot()
{
    if (recallAllowed())
        load(ushort(currentSnapshotNumber() + 1), false, {});
}

void SnapshotManager::loadPreviousSnapshot()
{
    if (!recallAllowed())
        return;
    const int current = currentSnapshotNumber();
    // With no current snapshot, 0 - 1 would wrap to 65535 as a ushort.
    if (current != 0)
        load(ushort(current - 1), false, {});
}

void SnapshotManager::saveSnapshot(int number, bool emitSingleSavedSignal)
{
    if (ISnapshotContext *context = find(number))
        saveContext(*context, emitSingleSavedSignal);
}

// The context saves first and the repositories are told after. The signal with the name is
// optional, while snapshotUpdated goes out for each save.
void SnapshotManager::saveContext(ISnapshotContext &context, bool emitSingleSavedSignal)
{
    const quint64 id = context.id();
    context.save();
    for (const auto &repository : m_repositories)
        repository->snapshotSaved(id);
    if (emitSingleSavedSignal) {
        if (const auto record = context.data().lock())
            emit snapshotSaved(record->name());
    }
    emit snapshotUpdated(context.number());
}

void SnapshotManager::updateSnapshot(ushort snapshot_number)
{
    saveSnapshot(snapshot_number, true);
}

void SnapshotManager::renameSnapshot(ushort snapshot_number, const QString &new_name)
{
    ISnapshotContext *context = find(snapshot_number);
    const auto record = context ? context->data().lock() : nullptr;
    if (!record || record->name() == new_name)
        return;
    record->setName(new_name);
    emit snapshotRenamed(record->number());
}

void SnapshotManager::deleteSnapshot(ushort number)
{
    // The snapshot being recalled, the recalled one and those a multi-edit holds stay.
    waitForLoadFinished();
    ISnapshotContext *context = find(number);
    if (!context || number == currentSnapshotNumber() || context == m_snapshotState->selectedSnapshot() ||
        m_multiEditModel->contexts().contains(context))
        return;
    // Read now, because removing the snapshot from the list destroys the context while the
    // repositories still need the id.
    const quint64 id = context->id();
    QElapsedTimer timer;
    timer.start();
    // Called directly, so that it runs while the context still exists; a queued call would come
    // after the removal.
    QMetaObject::invokeMethod(context->contextObject(), "deletingSnapshot", Qt::DirectConnection);
    m_undoStack->onDeletingSnapshot(context);
    if (m_snapshotRepository)
        m_snapshotRepository->remove(id);
    // Removal renumbers what follows: after deleting 3 of 5, the former 4 is 3. The number in
    // snapshotDeleted is therefore the one from before the removal.
    dataList()->remove(number);
    for (const auto &repository : m_repositories)
        repository->snapshotDeleted(id);
    emit hasNextSnapshotChanged();
    emit hasPreviousSnapshotChanged();
    emit snapshotDeleted(number);
    qCDebug(coreLog) << "Snapshot deleting took" << timer.elapsed() << "ms";
}

int SnapshotManager::createSnapshot(int after_snapshot_number)
{
    return create(after_snapshot_number, true);
}

int SnapshotManager::createSnapshotWithoutRecall(int afterSnapshotNumber)
{
    return create(afterSnapshotNumber, false);
}

// Returns the new number, or -1 when nothing was made. With recall set, the recall is only started
// here and may still be running on return.
int SnapshotManager::create(int after_snapshot_number, bool recall)
{
    waitForLoadFinished();
    QElapsedTimer timer;
    timer.start();
    ISnapshotDataList *list = dataList();
    if (!list || !m_creator || !m_providerFactory)
        return -1;
    // Every creation raises the highest number by one, wherever the new snapshot goes.
    const int highestAfter = list->nextFreeNumber();
    // A new highest number of 65533 is still allowed; 65534 is refused before anything has been
    // moved.
    if (highestAfter >= reservedSnapshotNumber)
        return -1;
    int number = highestAfter;
    // With five snapshots highestAfter is 6: after 2 gives 3 and moves 3, 4 and 5 up, after 0
    // gives 1, while -1 or 9 leaves 6 and appends.
    if (after_snapshot_number >= 0 && number >= after_snapshot_number + 1)
        number = after_snapshot_number + 1;
    list->makeRoom(number);

    ISnapshotContext *selected = m_snapshotState->selectedSnapshot();
    const auto provider =
        selected ? m_providerFactory->createCopyProvider(selected) : m_providerFactory->defaultProvider();
    auto context = provider ? m_creator->create(quint16(number), *provider) : nullptr;
    if (!context) {
        closeRoom(number);
        return -1;
    }
    list->add(std::move(context));
    emit hasNextSnapshotChanged();
    emit hasPreviousSnapshotChanged();
    emit snapshotCreated(number);
    if (recall)
        load(ushort(number), false, {});
    qCDebug(coreLog) << "Snapshot creation took" << timer.elapsed() << "ms";
    return number;
}

void SnapshotManager::closeRoom(int number)
{
    // Goes upwards, so each number is free before it is taken: with room open at 3, 4 becomes 3,
    // then 5 becomes 4. It ends at the first number not found, which is at once when the new
    // snapshot would have been last.
    for (int moved = number + 1; ISnapshotContext *context = find(moved); ++moved) {
        if (const auto record = context->data().lock())
            record->setNumber(quint16(moved - 1));
    }
}

void SnapshotManager::undoSnapshotLoad()
{
    stepThroughHistory(&SnapshotUndoStack::canUndoSnapshot, &SnapshotUndoStack::undo);
}

void SnapshotManager::redoSnapshotLoad()
{
    stepThroughHistory(&SnapshotUndoStack::canRedoSnapshot, &SnapshotUndoStack::redo);
}

// The direction comes in as two member functions of the undo stack: one asks whether a step is
// possible, the other takes it and returns the number to recall. Nothing happens while a recall is
// running.
void SnapshotManager::stepThroughHistory(bool (SnapshotUndoStack::*canStep)() const,
                                         int (SnapshotUndoStack::*step)())
{
    if (m_loading || !(m_undoStack->*canStep)())
        return;
    const int number = (m_undoStack->*step)();
    if (!find(number))
        return;
    m_undoOrRedoInProgress = true;
    load(ushort(number), true, {});
}

void SnapshotManager::reset()
{
    waitForLoadFinished();
    // With model and selection emptied first, ending the multi-edit below finds no contexts to
    // save and makes no endMultiEdit call to the loader.
    m_multiEditModel->clear();
    m_snapshotState->clearSnapshotSelection();
    m_undoStack->clear();
    endActiveMultiEdit();
}

void SnapshotManager::addSnapshotAwareRepository(std::shared_ptr<ISnapshotAwareRepository> repository)
{
    // Taken before the move, which leaves repository empty; the list then keeps the object alive.
    ISnapshotAwareRepository *added = repository.get();
    if (appendOnce(m_repositories, std::move(repository)))
        added->setSession(dataList());
}

void SnapshotManager::addSnapshotLoadObserver(std::shared_ptr<Orvenna::Core::ISnapshotLoadObserver> observer)
{
    appendOnce(m_loadObservers, std::move(observer));
}

// Returns at once when no recall was ever started. It must not be reached from the recall's own
// thread, which would then wait for itself.
void SnapshotManager::waitForLoadFinished()
{
    m_lastLoad.waitForFinished();
}

void SnapshotManager::beginMultiEdit()
{
    waitForLoadFinished();
    // The old multi-edit ends before the new one disables autosave; ended later, its destructor
    // would release autosave again.
    endActiveMultiEdit();
    std::unique_ptr<MultiEditSession> multiEdit(new MultiEditSession{this, m_session});
    if (m_session)
        m_session->setAutosaveTemporaryDisabled(true);
    m_multiEdit = std::move(multiEdit);
    emit multiEditActiveChanged();
    m_dataLoader->beginMultiEdit();
    if (ISnapshotContext *selected = m_snapshotState->selectedSnapshot())
        m_multiEditModel->add(selected);
}

void SnapshotManager::endMultiEdit(bool save_changes)
{
    if (!m_multiEdit)
        return;
    waitForLoadFinished();
    m_multiEdit->saveChanges = save_changes;
    endActiveMultiEdit();
}

void SnapshotManager::endActiveMultiEdit()
{
    // reset empties the pointer before it runs the destructor, so multiEditActive is already false
    // when finishMultiEdit emits multiEditActiveChanged. Without a multi-edit it does nothing.
    m_multiEdit.reset();
}

void SnapshotManager::finishMultiEdit(bool saveChanges)
{
    if (saveChanges) {
        // A copy, because the model is cleared below and the count is still needed for the signal.
        const QList<ISnapshotContext *> contexts = m_multiEditModel->contexts();
        for (ISnapshotContext *context : contexts)
            saveContext(*context, true);
        emit multipleSnapshotsSaved(contexts.size());
    }
    m_multiEditModel->clear();
    if (ISnapshotContext *selected = m_snapshotState->selectedSnapshot())
        m_dataLoader->endMultiEdit(selected->id(), saveChanges);
    emit multiEditActiveChanged();
}

void SnapshotManager::addSnapshotToMultiEdit(int number)
{
    changeMultiEdit(number, &MultiEditSnapshotModel::add, &ISnapshotDataLoader::addToMultiEdit);
}

void SnapshotManager::removeSnapshotFromMultiEdit(int number)
{
    changeMultiEdit(number, &MultiEditSnapshotModel::remove, &ISnapshotDataLoader::removeFromMultiEdit);
}

// Adding and removing differ only in the two member functions passed in. The model goes first, and
// when it reports no change the loader is not called.
void SnapshotManager::changeMultiEdit(int number, bool (MultiEditSnapshotModel::*change)(ISnapshotContext *),
                                      void (ISnapshotDataLoader::*apply)(quint64))
{
    if (!m_multiEdit)
        return;
    waitForLoadFinished();
    ISnapshotContext *context = find(number);
    if (!context || !(m_multiEditModel->*change)(context))
        return;
    context->beginLoad(false);
    ((*m_dataLoader).*apply)(context->id());
    context->endLoad();
}

void SnapshotManager::addAllSnapshotsToMultiEdit()
{
    // Relies on numbers running without gaps from 1 to the count. Outside a multi-edit each call
    // returns at once.
    for (int number = 1; number <= snapshotCount(); ++number)
        addSnapshotToMultiEdit(number);
}

bool SnapshotManager::hasNextSnapshot() const
{
    return find(currentSnapshotNumber() + 1) != nullptr;
}

bool SnapshotManager::hasPreviousSnapshot() const
{
    // Without a current snapshot this looks for -1, and from snapshot 1 it looks for 0.
    return find(currentSnapshotNumber() - 1) != nullptr;
}

bool SnapshotManager::loading() const
{
    return m_loading;
}

bool SnapshotManager::editCurrent() const
{
    return m_editCurrent;
}

void SnapshotManager::setEditCurrent(bool editCurrent)
{
    if (m_editCurrent == editCurrent)
        return;
    m_editCurrent = editCurrent;
    emit editCurrentChanged();
}

QObject *SnapshotManager::multiEditSnapshotModel() const
{
    return m_multiEditModel;
}

QObject *SnapshotManager::snapshotUndoStack() const
{
    return m_undoStack;
}

bool SnapshotManager::multiEditActive() const
{
    return m_multiEdit != nullptr;
}

void SnapshotManager::setAutosaveState(bool set_on)
{
    for (const auto &repository : m_repositories)
        repository->setAutoSave(set_on);
}

} // namespace OrvennaCore
