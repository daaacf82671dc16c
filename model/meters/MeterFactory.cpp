/*
 * Builds meters, gives each an id and an address, and enters them in the store under the address
 * hash. The create methods differ only in the word added to the address, the linear flag and how
 * many meters they group; make does the work. The caller owns the result, as the store keeps only
 * a weak reference.
 */
#include "model/meters/MeterFactory.h"

#include "model/CommonHelpers.h"
#include "model/ThreadAwareDelete.h"
#include "model/meters/DesktopMeter.h"
#include "model/meters/IMeterStore.h"
#include "model/meters/LcrMeter.h"
#include "model/meters/LinearMeter.h"
#include "model/meters/Meter.h"
#include "model/meters/StereoMeter.h"

#include <QHash>
#include <QThread>

namespace OrvennaCore {

namespace {

// A meter released on its own thread while no event loop runs there (views and painted items going
// after the program's loop has ended) is deleted at once: a deleteLater then waits for a loop that
// never comes, and the meter would be left at exit. Inside a loop it goes later, as on other threads.
void deleteMeter(QObject *meter)
{
    QThread *const current = QThread::currentThread();
    // Both conditions are needed: a direct delete is only for the meter's own thread, and only
    // when no event loop is running there that could still deliver events to it.
    if (meter->thread() == current && current->loopLevel() == 0)
        delete meter;
    else
        deleteOnItsThread(meter);
}

} // namespace

MeterFactory::MeterFactory(std::shared_ptr<Orvenna::Core::IMeterStore> store, bool desktop)
    : m_store(std::move(store)), m_desktop(desktop)
{}

QString MeterFactory::meterAddress(const QString &ownerAddress, const QString &word)
{
    QString owner = ownerAddress;
    // remove takes out every occurrence, even inside a longer word. Owners whose addresses differ
    // only by these words therefore share a meter address, and the later meter replaces the
    // earlier one in the store.
    owner.remove(QStringLiteral("signal"));
    owner.remove(QStringLiteral("source"));
    return Common::joinPath(owner, word);
}

std::shared_ptr<IMeter> MeterFactory::make(const QString &ownerAddress, const QString &word, bool linear)
{
    // Ids count up from 1, leaving 0 to the null meter; the atomic step keeps them distinct across
    // threads.
    const quint64 id = m_nextId.fetch_add(1);
    const QString address = meterAddress(ownerAddress, word);

    IMeter *meter = nullptr;
    // The desktop flag is tested first, so it overrides linear.
    if (m_desktop)
        meter = new Orvenna::Core::DesktopMeter(id);
    else if (linear)
        meter = new LinearMeter(id);
    else
        meter = new Meter(id);
    // The last reference may be dropped on any thread, so the deleter chooses how the meter is
    // destroyed.
    std::shared_ptr<IMeter> shared(meter, &deleteMeter);

    // Without a store the meter still works but cannot be looked up. The fixed seed 0 lets a
    // lookup compute the same key from the address.
    if (m_store)
        m_store->insert(qHash(address, 0), address, shared);
    return shared;
}

std::shared_ptr<IMeter> MeterFactory::createMeter(const QString &address)
{
    return make(address, QStringLiteral("meter"), false);
}

std::shared_ptr<IMeter> MeterFactory::createLinearMeter(const QString &address)
{
    return make(address, QStringLiteral("meter"), true);
}

std::shared_ptr<IMeter> MeterFactory::nullMeter()
{
    // Concurrent first calls still create one meter. It is a plain Meter even with the desktop
    // flag, and it skips make, so it uses up no id.
    std::call_once(m_nullMeterOnce,
                   [this] { m_nullMeter = std::shared_ptr<IMeter>(new Meter(0), &deleteMeter); });
    return m_nullMeter;
}

std::shared_ptr<IMeter> MeterFactory::createInputMeter(const QString &address)
{
    return make(address, QStringLiteral("inputmeter"), false);
}

std::shared_ptr<IMeter> MeterFactory::createOutputMeter(const QString &address)
{
    return make(address, QStringLiteral("outputmeter"), false);
}

std::shared_ptr<IStereoMeter> MeterFactory::createStereoMeter(const QString &address)
{
    // Separate statements fix the order, so the left meter gets the lower id; the evaluation order
    // of call arguments is not fixed.
    auto left = make(address, QStringLiteral("leftmeter"), false);
    auto right = make(address, QStringLiteral("rightmeter"), false);
    return std::make_shared<StereoMeter>(std::move(left), std::move(right));
}

std::shared_ptr<ILcrMeter> MeterFactory::createLcrMeter(const QString &address)
{
    auto left = make(address, QStringLiteral("leftmeter"), false);
    auto right = make(address, QStringLiteral("rightmeter"), false);
    auto center = make(address, QStringLiteral("centermeter"), false);
    return std::make_shared<LcrMeter>(std::move(left), std::move(right), std::move(center));
}

} // namespace OrvennaCore
